#pragma once
// The invisible sprite over the opening cartoon: a touch inside it skips the cartoon. It never
// claims the touch, so the touch goes on to whatever else is under it.

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Sprite.h"

class TSprite : public engine::Sprite, public engine::TouchDelegate {
 public:
  /// The sprite of the cached frame `frameName`; null when the cache has no such frame.
  static engine::Ptr<TSprite> createWithSpriteFrameName(const std::string& frameName);

  /// The sprite's rectangle in its parent's space, unscaled: its position less the anchor share of
  /// its content size.
  engine::Rect getRect() const;

  /// Registered at priority 0, not swallowing, while on stage.
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(engine::Touch* touch) override;
  engine::Node* touchOrderNode() override { return this; }
};
