/*
 * Loads the SDL_mixer shared library at run time and fills a table of its function pointers, built
 * once and shared by every caller.
 */
#include "engine/audio/MixerLibrary.h"

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"

namespace engine {
namespace {

std::optional<MixerLibrary> load() {
  std::string reason;
  MixerLibrary functions;
  void* library = SharedLibrary::open("libSDL2_mixer-2.0.so.0", reason);
  bool complete = library != nullptr;
// After the first failed bind, && skips the remaining ones, so reason still describes that
// failure.
#define FD_MIXER_BIND(name) \
  complete = complete && SharedLibrary::bind(library, #name, functions.name, reason);
  FD_MIXER_FUNCTIONS(FD_MIXER_BIND)
#undef FD_MIXER_BIND
  if (complete) return functions;
  logWarning("audio: no sound mixer: " + reason);
  return std::nullopt;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() {
  // A failure is kept too: later calls return null without trying again.
  static const std::optional<MixerLibrary> loaded = load();
  return loaded ? &*loaded : nullptr;
}

}  // namespace engine
