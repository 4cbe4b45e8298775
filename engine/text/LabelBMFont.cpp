/*
 * Breaks decoded text into lines of placed glyphs and turns them into quads, one batch per font
 * page. Text, width and alignment changes all run layout again, which calls breakLines and
 * rebuilds the batches and the content size; draw only submits the result. layout reads font_, so
 * initWithString must have succeeded before any setter is called.
 */
#include "engine/text/LabelBMFont.h"

#include <algorithm>

#include "engine/render/QuadTexCoords.h"
#include "engine/text/Utf8.h"

namespace engine {

Ptr<LabelBMFont> LabelBMFont::create(const std::string& text, const std::string& fntFile,
                                     float width, TextHAlignment alignment) {
  Ptr<LabelBMFont> label(new LabelBMFont());
  return label->initWithString(text, fntFile, width, alignment) ? label : nullptr;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
  if (!init()) return false;
  font_ = BMFont::fromFile(fntFile);
  if (!font_) return false;
  setAnchorPoint({0.5f, 0.5f});
  text_ = text;
  // A negative width becomes 0, which turns wrapping off.
  width_ = std::max(0.0f, width);
  alignment_ = alignment;
  layout();
  return true;
}

void LabelBMFont::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
  alignment_ = alignment;
  layout();
}

void LabelBMFont::setWidth(float width) {
  width_ = std::max(0.0f, width);
  layout();
}

// Places glyphs at a running pen and wraps when one would pass width_. With width 50 and glyphs 10
// wide and 10 apart, "ab cde" overflows at e (50 + 10 > 50): c and d move from 30 and 40 to 0 and
// 10, the first line gets width 20, and e lands at 20.
std::vector<LabelBMFont::LaidLine> LabelBMFont::breakLines(
    const std::vector<uint32_t>& text) const {
  const BMFontData& font = font_->data();
  std::vector<LaidLine> lines(1);
  float pen = 0;
  uint32_t previous = 0;
  for (uint32_t code : text) {
    LaidLine* line = &lines.back();
    if (code == '\n') {
      line->width = pen;
      lines.emplace_back();
      pen = 0;
      previous = 0;
      continue;
    }
    const BMFontGlyph* glyph = font.glyph(code);
    // A missing glyph leaves pen and previous alone, so its neighbours are kerned as if adjacent.
    if (!glyph) continue;
    float x = pen + font.kerning(previous, code);
    // A space never starts a wrap, and an empty line takes its first glyph however wide, so a
    // narrow width still makes progress.
    bool overflows = width_ > 0 && code != ' ' && !line->glyphs.empty() &&
                     x + glyph->xOffset + glyph->rect.size.width > width_;
    if (overflows) {
      LaidLine next;
      auto space = std::find_if(line->glyphs.rbegin(), line->glyphs.rend(),
                                [](const PlacedGlyph& g) { return g.code == ' '; });
      if (space != line->glyphs.rend()) {
        // Carry the word after the last space down to the next line.
        auto wordStart = space.base();
        // When the space is the last glyph there is no word to carry, and shifting by x puts the
        // new glyph at 0.
        float shift = wordStart == line->glyphs.end() ? x : wordStart->x;
        for (auto it = wordStart; it != line->glyphs.end(); ++it) {
          next.glyphs.push_back({it->code, it->glyph, it->x - shift});
        }
        // The line ends where the space began. This must be read before the erase, which removes
        // the space and the carried word.
        line->width = std::prev(wordStart)->x;
        line->glyphs.erase(std::prev(wordStart), line->glyphs.end());
        x -= shift;
      } else {
        line->width = pen;
        x = 0;
      }
      lines.push_back(std::move(next));
      // push_back may move the lines in memory, so the old pointer cannot be used any more.
      line = &lines.back();
    }
    line->glyphs.push_back({code, glyph, x});
    pen = x + glyph->xAdvance;
    previous = code;
  }
  lines.back().width = pen;
  return lines;
}

void LabelBMFont::layout() {
  const BMFontData& font = font_->data();
  std::vector<LaidLine> lines = breakLines(decodeUtf8(text_));
  // breakLines returns at least one line, even for empty text; clearing it gives a line count and
  // height of 0.
  if (text_.empty()) lines.clear();
  lineCount_ = lines.size();
  float widest = 0;
  for (const LaidLine& line : lines) widest = std::max(widest, line.width);
  float contentWidth = width_ > 0 ? width_ : widest;
  float contentHeight = font.lineHeight * float(lines.size());
  setContentSize({contentWidth, contentHeight});

  pages_.assign(font_->pageCount(), QuadBatch());
  const float alignFactor = alignment_ == TextHAlignment::Left     ? 0
                            : alignment_ == TextHAlignment::Center ? 0.5f
                                                                   : 1;
  for (size_t row = 0; row < lines.size(); ++row) {
    float top = contentHeight - font.lineHeight * float(row);
    // In a content width of 200, a line of 120 starts at 0, 40 or 80 for left, center or right.
    float left = (contentWidth - lines[row].width) * alignFactor;
    for (const PlacedGlyph& placed : lines[row].glyphs) {
      const BMFontGlyph& glyph = *placed.glyph;
      Texture* page = font_->page(glyph.page);
      if (!page || glyph.rect.size.width <= 0 || glyph.rect.size.height <= 0) continue;
      Rect quad(left + placed.x + glyph.xOffset, top - glyph.yOffset - glyph.rect.size.height,
                glyph.rect.size.width, glyph.rect.size.height);
      pages_[size_t(glyph.page)].add(quad, quadTexCoords(page->contentSize(), glyph.rect, false));
    }
  }
}

void LabelBMFont::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  for (size_t i = 0; i < pages_.size(); ++i) {
    pages_[i].draw(renderer, font_->page(int(i)), toWorld, tint);
  }
}

}  // namespace engine
