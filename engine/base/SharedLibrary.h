#pragma once
// Shared libraries opened when first needed instead of linked. Every linked library is mapped and
// relocated before main, with all that it links in turn: the sound mixer brings its codecs and a
// MIDI synthesiser (some twenty libraries), the picture decoders theirs, together about 10 ms of
// every launch, although the title's first frame needs neither (its pictures are baked, a headless
// run plays no sound). Opened here, they cost that only when they are first used.

#include <dlfcn.h>

#include <string>

namespace engine {

class SharedLibrary {
 public:
  /// The handle of the library `soname` (loaded now if it is not yet); null with `reason` when it
  /// cannot be loaded. Libraries stay loaded until the process ends.
  static void* open(const char* soname, std::string& reason);
  /// Points `function` at the library's function `name`; false with `reason` when it has none.
  template <class Function>
  static bool bind(void* library, const char* name, Function*& function, std::string& reason) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    if (!function) reason = std::string("no function ") + name;
    return function != nullptr;
  }
};

}  // namespace engine
