/*
 * Draws text as one quad per byte, cut from a grid of equal cells in a texture. create loads the
 * image, initWithString stores the state, and layout rebuilds the quads when the text changes;
 * draw only submits them.
 */
#include "engine/text/LabelAtlas.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/QuadTexCoords.h"

namespace engine {

Ptr<LabelAtlas> LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                                   int itemWidth, int itemHeight, int startCharMap) {
  Ptr<Texture> texture = TextureCache::instance().addImage(charMapFile);
  if (!texture) return nullptr;
  if (itemWidth <= 0 || itemHeight <= 0) {
    logWarning("character strip " + charMapFile + ": cell size is not positive");
    return nullptr;
  }
  Ptr<LabelAtlas> label(new LabelAtlas());
  return label->initWithString(text, texture, itemWidth, itemHeight, startCharMap) ? label
                                                                                   : nullptr;
}

bool LabelAtlas::initWithString(const std::string& text, Ptr<Texture> texture, int itemWidth,
                                int itemHeight, int startCharMap) {
  // The sizes are checked here too, since layout divides by both and this can be called without
  // create.
  if (!texture || itemWidth <= 0 || itemHeight <= 0 || !init()) return false;
  texture_ = std::move(texture);
  itemWidth_ = itemWidth;
  itemHeight_ = itemHeight;
  startChar_ = startCharMap;
  text_ = text;
  layout();
  return true;
}

void LabelAtlas::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layout();
}

void LabelAtlas::layout() {
  quads_.clear();
  const int columns = texture_->pixelsWide() / itemWidth_;
  const int rows = texture_->pixelsHigh() / itemHeight_;
  const float w = float(itemWidth_), h = float(itemHeight_);
  for (size_t i = 0; i < text_.size(); ++i) {
    // With startChar_ 48 and 4 columns, byte 53 gives cell 5: column 1 of row 1. The uint8_t cast
    // keeps bytes above 127 from becoming negative.
    int cell = int(uint8_t(text_[i])) - startChar_;
    // An image narrower than one cell has no columns, and the test prevents a division by zero
    // below. A skipped byte still takes its width, as x comes from i.
    if (cell < 0 || columns == 0 || cell >= columns * rows) continue;
    Rect source(float(cell % columns) * w, float(cell / columns) * h, w, h);
    quads_.add({float(i) * w, 0, w, h}, quadTexCoords(texture_->contentSize(), source, false));
  }
  setContentSize({float(text_.size()) * w, h});
}

void LabelAtlas::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  quads_.draw(renderer, texture_.get(), toWorld, tint);
}

}  // namespace engine
