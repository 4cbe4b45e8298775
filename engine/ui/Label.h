#pragma once
// Text in a bitmap font (".fnt"), as a widget. Its content size is the text's; colour and
// opacity are the widget's. Without a font (or with one that cannot be read) the text is kept and
// nothing is shown.

#include <string>

#include "engine/text/LabelBMFont.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Label : public Widget {
 public:
  static Ptr<Label> create();
  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  /// The ".fnt" file (an asset path) the text is drawn in.
  void setFontName(const std::string& fntFile);
  const std::string& getFontName() const { return font_; }

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;

 private:
  void fitToText();

  std::string text_;
  std::string font_;
  Ptr<engine::LabelBMFont> label_;
};

/// The bitmap-font label of layouts ("LabelBMFont"); the same widget as Label.
class LabelBMFont : public Label {
 public:
  static Ptr<LabelBMFont> create();
  void setFntFile(const std::string& fntFile) { setFontName(fntFile); }
};

}  // namespace engine::ui
