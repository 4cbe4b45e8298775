/*
 * Opens shared libraries at run time; RTLD_NOW makes unresolved symbols fail here, not at a later
 * call.
 */
#include "engine/base/SharedLibrary.h"

namespace engine {

void* SharedLibrary::open(const char* soname, std::string& reason) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* error = dlerror();
    reason = error ? error : std::string("cannot load ") + soname;
  }
  return library;
}

}  // namespace engine
