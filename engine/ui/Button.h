#pragma once
// A button: a normal, a pressed and a disabled picture, stretched over the button's content
// rectangle, and an optional title in a bitmap font centred on it. While a touch holds it down it
// shows the pressed picture (or the normal one); dimmed (setBright(false)) it shows the disabled
// picture, or the normal one darkened when it has none. Dimmed buttons still send touch events.
// Without a size of its own the button takes the normal picture's size.

#include <string>

#include "engine/text/LabelBMFont.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

class Button : public Widget {
 public:
  static Ptr<Button> create();
  /// Empty names leave that look unset.
  void loadTextures(const std::string& normal, const std::string& pressed,
                    const std::string& disabled, TextureResType type = TextureResType::Local);
  void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
  /// Keeps `size` instead of following the normal picture's size.
  void setSize(Size size);

  /// The title needs a font first (setTitleFontName); without one the text is kept, not shown.
  void setTitleText(const std::string& text);
  const std::string& getTitleText() const { return title_; }
  void setTitleFontName(const std::string& fntFile);
  void setTitleColor(Color3B color);
  /// While held down the title and the children (captions, glyphs) move down by `points`, with a
  /// pressed picture whose face sinks that far (0, the default: they stay).
  void setPressedSink(float points) { pressedSink_ = points; }
  float getPressedSink() const { return pressedSink_; }
  Affine childrenToNodeTransform() const override;

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;

 private:
  const WidgetPicture& currentPicture() const;
  void fitToNormalPicture();
  void placeTitle();

  WidgetPicture normal_, pressed_, disabled_;
  bool sizeFixed_ = false;
  float pressedSink_ = 0;
  std::string title_;
  std::string titleFont_;
  Color3B titleColor_;
  Ptr<LabelBMFont> titleLabel_;
};

}  // namespace engine::ui
