/*
 * Answers two questions for the window's choice of renderer: whether a GPU can be used, judged
 * from device files alone, and whether software drawing should be asked for.
 */
#include "engine/platform/RenderDriverChoice.h"

#include <string>
#include <system_error>

#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

namespace engine {

bool wantsSoftwareRenderer(const char* hint, bool hasGpu, bool showsPicturesAsTheyAre) {
  const bool named = hint && *hint;  // SDL ignores an empty hint too
  return !named && !hasGpu && showsPicturesAsTheyAre;
}

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

bool mayOpen(const std::filesystem::path& device) {
  // Existing is not enough: the user needs both read and write access.
  return access(device.c_str(), R_OK | W_OK) == 0;
}

}  // namespace

bool hasGpuToDrawWith(const std::filesystem::path& devices) {
  if (mayOpen(devices / "nvidiactl")) return true;
  std::error_code error;
  // With the error code, a missing or unreadable dri directory ends the loop instead of throwing,
  // and counts as no GPU.
  for (std::filesystem::directory_iterator entry(devices / "dri", error), end;
       !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with("renderD") && mayOpen(entry->path()))
      return true;
  }
  return false;
}
#else
bool hasGpuToDrawWith(const std::filesystem::path&) {
  return true;
}
#endif

}  // namespace engine
