#pragma once
// An AngelCode bitmap font (".fnt", the text format): glyph rectangles on one or more page images,
// line metrics and kerning pairs. Loaded fonts are shared through fromFile.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

struct BMFontGlyph {
  Rect rect;                       ///< on its page, pixels, origin top left
  float xOffset = 0, yOffset = 0;  ///< from the pen to the glyph's top left (y down)
  float xAdvance = 0;
  int page = 0;
};

/// What a ".fnt" file says, without its pictures.
struct BMFontData {
  float lineHeight = 0;
  float base = 0;
  /// Page image names, relative to the font's folder, by page id.
  std::vector<std::string> pages;
  std::unordered_map<uint32_t, BMFontGlyph> glyphs;
  std::unordered_map<uint64_t, float> kernings;

  const BMFontGlyph* glyph(uint32_t codePoint) const;
  float kerning(uint32_t first, uint32_t second) const;

  /// Parses the text of `path` (named in the one warning given when the text is malformed).
  static std::optional<BMFontData> parse(std::string_view text, const std::string& path);
};

class BMFont : public Ref {
 public:
  /// The font at asset path `path` with its pages loaded through the texture cache; shared by
  /// path. Null (one warning) when the file, or a page image, cannot be read.
  static Ptr<BMFont> fromFile(const std::string& path);
  /// Forgets the shared fonts (labels keep theirs).
  static void purgeCache();

  const BMFontData& data() const { return data_; }
  /// The texture of page `page`, or null.
  Texture* page(int page) const;
  size_t pageCount() const { return pages_.size(); }

 private:
  BMFont() = default;
  BMFontData data_;
  std::vector<Ptr<Texture>> pages_;
};

}  // namespace engine
