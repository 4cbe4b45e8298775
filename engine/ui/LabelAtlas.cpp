/*
 * Wraps an engine character-strip label in a widget and keeps the content size equal to the
 * label's. Text set before setProperty is stored but not shown, and setProperty then replaces it
 * with its own argument.
 */
#include "engine/ui/LabelAtlas.h"

namespace engine::ui {

Ptr<LabelAtlas> LabelAtlas::create() {
  return createWith<LabelAtlas>();
}

void LabelAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, char startChar) {
  text_ = text;
  // Where char is signed, a start character above 127 would be negative; the cast turns -23 into
  // 233.
  label_ = engine::LabelAtlas::create(text, charMapFile, itemWidth, itemHeight,
                                      static_cast<unsigned char>(startChar));
  fitToText();
}

void LabelAtlas::setText(const std::string& text) {
  text_ = text;
  if (label_) label_->setString(text);
  fitToText();
}

void LabelAtlas::fitToText() {
  setContentSize(label_ ? label_->getContentSize() : Size{});
}

void LabelAtlas::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  if (label_) label_->draw(renderer, toWorld, tint);
}

}  // namespace engine::ui
