/*
 * Calls SDL_image through function pointers bound at run time. Both public methods fetch the
 * shared result of library() first, and report the stored failure when the functions could not be
 * bound.
 */
#include "engine/assets/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>

#include "engine/base/SharedLibrary.h"

namespace engine {
namespace {

// decltype takes the signatures from the SDL_image header without evaluating the names, so no
// link-time reference to the library arises.
struct Functions {
  decltype(&::IMG_Load_RW) load = nullptr;
  decltype(&::IMG_SavePNG) savePNG = nullptr;
};

struct Loaded {
  std::optional<Functions> functions;
  std::string failure;  ///< why there are none
};

Loaded load() {
  Loaded loaded;
  Functions functions;
  decltype(&::IMG_Init) init = nullptr;
  void* library = SharedLibrary::open("libSDL2_image-2.0.so.0", loaded.failure);
  // The chain stops at the first step that fails, and `functions` stays unset unless all of them
  // succeed, so no caller sees a half-bound table.
  if (library && SharedLibrary::bind(library, "IMG_Init", init, loaded.failure) &&
      SharedLibrary::bind(library, "IMG_Load_RW", functions.load, loaded.failure) &&
      SharedLibrary::bind(library, "IMG_SavePNG", functions.savePNG, loaded.failure)) {
    // The decoders load lazily too; here, once, so that two decoding threads never race them.
    init(IMG_INIT_PNG | IMG_INIT_JPG);
    loaded.functions = functions;
  }
  return loaded;
}

// Loaded by the first caller of any thread; the others wait for it.
const Loaded& library() {
  // A failed load is kept as well, so it is not tried again in this process.
  static const Loaded loaded = load();
  return loaded;
}

}  // namespace

SDL_Surface* ImageLibrary::decode(SDL_RWops* stream, std::string& reason) {
  const Loaded& loaded = library();
  if (!loaded.functions) {
    // SDL_image closes the stream when load is given 1 as its second argument; without the library
    // that falls to this branch.
    if (stream) SDL_RWclose(stream);
    reason = "no picture decoder (" + loaded.failure + ")";
    return nullptr;
  }
  SDL_Surface* picture = stream ? loaded.functions->load(stream, 1) : nullptr;
  if (!picture) reason = std::string("not a picture (") + SDL_GetError() + ")";
  return picture;
}

bool ImageLibrary::savePNG(SDL_Surface* picture, const std::string& path, std::string& reason) {
  const Loaded& loaded = library();
  if (!loaded.functions) {
    reason = "no picture encoder (" + loaded.failure + ")";
    return false;
  }
  // IMG_SavePNG returns 0 on success.
  if (loaded.functions->savePNG(picture, path.c_str()) == 0) return true;
  reason = SDL_GetError();
  return false;
}

}  // namespace engine
