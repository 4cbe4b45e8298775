#pragma once
// Text from a character strip (digits, mostly), as a widget: an image of equal cells holding
// consecutive characters from `startChar` on. Its content size is the text's.

#include <string>

#include "engine/text/LabelAtlas.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LabelAtlas : public Widget {
 public:
  static Ptr<LabelAtlas> create();
  /// The strip image (an asset path) and its cell size; the text stays. An image that cannot be
  /// loaded shows nothing.
  void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                   int itemHeight, char startChar);
  void setText(const std::string& text);
  const std::string& getText() const { return text_; }

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;

 private:
  void fitToText();

  std::string text_;
  Ptr<engine::LabelAtlas> label_;
};

}  // namespace engine::ui
