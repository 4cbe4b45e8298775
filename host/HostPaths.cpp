#include "host/HostPaths.h"

#include <system_error>

namespace host {

std::filesystem::path binaryDirectory() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path(error) : exe.parent_path();
}

std::vector<std::filesystem::path> assetCandidates(const std::filesystem::path& binaryDir,
                                                   const std::filesystem::path& installPrefix) {
  // An installed tree may have moved since it was configured (a staging prefix, a relocated
  // package): the share/ beside the binary's bin/ wins over the configured prefix.
  const std::filesystem::path shared = std::filesystem::path("share") / "flatmate-dash" / "assets";
  return {binaryDir / "assets", binaryDir.parent_path() / shared, installPrefix / shared};
}

std::optional<std::filesystem::path> findAssets(
    const std::vector<std::filesystem::path>& candidates) {
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> defaultDataDir(const char* xdgDataHome, const char* home) {
  // The XDG base directory rules ignore relative values.
  if (xdgDataHome && *xdgDataHome == '/')
    return std::filesystem::path(xdgDataHome) / "flatmate-dash";
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "flatmate-dash";
  return std::nullopt;
}

}  // namespace host
