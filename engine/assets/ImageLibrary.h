#pragma once
// SDL_image, loaded with its decoders (PNG, JPEG and the rest) on first use (engine/base/
// SharedLibrary.h says why it is not linked): with baked pictures a launch decodes no PNG or JPEG
// at all, and only screenshots and pictures without a baked form need the library.

#include <string>

struct SDL_Surface;
struct SDL_RWops;

namespace engine {

class ImageLibrary {
 public:
  /// The picture in `stream` (a PNG, JPEG or any kind SDL_image reads), which is closed either
  /// way; null with `reason` when it is not a picture or the library cannot be loaded.
  static SDL_Surface* decode(SDL_RWops* stream, std::string& reason);
  /// Writes `picture` as a PNG file; false with `reason` when it cannot.
  static bool savePNG(SDL_Surface* picture, const std::string& path, std::string& reason);
};

}  // namespace engine
