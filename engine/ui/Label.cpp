/*
 * Wraps an engine bitmap-font label in a widget. Text and font name are kept beside the label, so
 * either may be set first, and each change ends in fitToText.
 */
#include "engine/ui/Label.h"

namespace engine::ui {

Ptr<Label> Label::create() {
  return createWith<Label>();
}

Ptr<LabelBMFont> LabelBMFont::create() {
  return createWith<LabelBMFont>();
}

void Label::setText(const std::string& text) {
  text_ = text;
  if (label_) label_->setString(text);
  fitToText();
}

void Label::setFontName(const std::string& fntFile) {
  font_ = fntFile;
  // The engine:: prefix is needed: inside this namespace plain LabelBMFont is the widget subclass.
  label_ = fntFile.empty() ? nullptr : engine::LabelBMFont::create(text_, fntFile);
  fitToText();
}

void Label::fitToText() {
  // Without a label the size drops to zero.
  setContentSize(label_ ? label_->getContentSize() : Size{});
}

void Label::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  if (label_) label_->draw(renderer, toWorld, tint);
}

}  // namespace engine::ui
