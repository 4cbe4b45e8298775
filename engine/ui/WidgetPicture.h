#pragma once
// The picture a widget shows: an image file or a sprite frame, drawn stretched over a box of the
// widget's choosing (optionally only a horizontal slice of it, for loading bars). Not a node: the
// widget draws it as part of itself, so widgets' children are only what the layout put there.

#include <string>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutData.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

/// Where a picture's name points: an image file (asset path) or a sprite frame of a loaded atlas.
enum class TextureResType { Local, Plist };

class WidgetPicture {
 public:
  /// Loads the picture; an empty name clears it. False (the cache warns) when it cannot be found.
  bool load(const std::string& name, TextureResType type);
  bool load(const PictureSource& source);
  void clear() { sprite_ = nullptr; }
  bool empty() const { return !sprite_; }
  /// The picture's own (untrimmed) size.
  Size size() const;

  /// Draws the picture stretched over `box` (from the local origin of `toWorld`), showing only
  /// the part between the fractions `fromX` and `toX` of its width, unstretched in place.
  void draw(Renderer& renderer, const Affine& toWorld, Size box, Color4B tint, float fromX = 0,
            float toX = 1) const;

 private:
  Ptr<Sprite> sprite_;
};

}  // namespace engine::ui
