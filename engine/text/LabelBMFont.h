#pragma once
// A line or block of UTF-8 text in a bitmap font. "\n" breaks lines; with a width set, lines also
// wrap at the last space that fits (or between any two characters when a word is wider, as CJK
// text needs). Characters the font lacks are left out. Colour and opacity come from the node.

#include <string>
#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/scene/Node.h"
#include "engine/text/BMFont.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };

class LabelBMFont : public Node {
 public:
  /// Null when the font cannot be loaded. `width` > 0 wraps lines at that many points.
  static Ptr<LabelBMFont> create(const std::string& text, const std::string& fntFile,
                                 float width = 0, TextHAlignment alignment = TextHAlignment::Left);

  bool initWithString(const std::string& text, const std::string& fntFile, float width,
                      TextHAlignment alignment);
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setAlignment(TextHAlignment alignment);
  TextHAlignment getAlignment() const { return alignment_; }
  /// The wrapping width in points (0: lines break only at "\n").
  void setWidth(float width);
  float getWidth() const { return width_; }
  /// Number of lines of the laid-out text.
  size_t getLineCount() const { return lineCount_; }
  BMFont* getFont() const { return font_.get(); }

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;

 private:
  struct PlacedGlyph {
    uint32_t code;
    const BMFontGlyph* glyph;
    float x;  // pen position within the line
  };
  struct LaidLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
  };
  std::vector<LaidLine> breakLines(const std::vector<uint32_t>& text) const;
  void layout();

  Ptr<BMFont> font_;
  std::string text_;
  TextHAlignment alignment_ = TextHAlignment::Left;
  float width_ = 0;
  size_t lineCount_ = 0;
  std::vector<QuadBatch> pages_;  // one batch per page image
};

}  // namespace engine
