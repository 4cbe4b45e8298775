#pragma once
// A picture (an image file or a sprite frame). Without a size of its own it takes the picture's
// size; with one (setSize) the picture is stretched over it.

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

class ImageView : public Widget {
 public:
  static Ptr<ImageView> create();
  /// Shows `name`; an unknown picture leaves the image empty (the cache warns).
  void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
  /// The name last given to loadTexture (what the image is meant to show).
  const std::string& getPictureName() const { return pictureName_; }
  /// Keeps `size` instead of following the picture's size.
  void setSize(Size size);

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;

 private:
  WidgetPicture picture_;
  std::string pictureName_;
  bool sizeFixed_ = false;
};

}  // namespace engine::ui
