#pragma once
// The frame list of an atlas as TexturePacker writes it: an XML property list (".plist") whose
// "frames" dictionary names each frame and whose "metadata" names the image. Formats 0 to 3 are
// read (2: frame / offset / rotated / sourceColorRect / sourceSize; 3: textureRect /
// textureRotated / spriteOffset / spriteSourceSize / aliases). Parsing needs no texture.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct SpriteSheetFrame {
  std::string name;
  /// Rectangle in the image as stored (pixels, origin top left; rotated: width and height swapped).
  Rect rect;
  /// Stored rotated 90° clockwise.
  bool rotated = false;
  /// Offset of the trimmed centre from the untrimmed centre (points, y up).
  Vec2 offset;
  /// The untrimmed size.
  Size originalSize;
  /// Further names of the same frame (format 3).
  std::vector<std::string> aliases;
};

struct SpriteSheet {
  int format = 0;
  /// The image named by the metadata (realTextureFileName before textureFileName), relative to
  /// the list's folder; empty when the list names none.
  std::string textureFileName;
  std::vector<SpriteSheetFrame> frames;

  /// Parses the text of `path` (named in the one warning given when the text is malformed).
  static std::optional<SpriteSheet> parse(std::string_view text, const std::string& path);
};

}  // namespace engine
