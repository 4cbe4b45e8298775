#pragma once
// Every figure that runs, falls and lands in the world: the player's runner and the furniture,
// chasers and traps. Its visible body is a child (an armature or a sprite); the figure itself is an
// empty sprite whose position is at its feet.

#include "engine/scene/Sprite.h"

class Human : public engine::Sprite {
 public:
  bool init() override;

  virtual void setDropSpeed(float speed) { dropSpeed = speed; }
  virtual float getDropSpeed() const { return dropSpeed; }
  virtual void setIsCanAddSpeed(bool on) { canAddSpeed = on; }
  /// The figure's position (map-bound figures report it in map-container coordinates).
  virtual engine::Vec2 getStandPosition() { return getPosition(); }
  /// One vertical step per frame.
  virtual void updateDrop(float frameTime) = 0;
  /// Called when a real fall ends on a surface.
  virtual void onLoad() {}
  /// The body rectangle every collision test of the run uses, in map-container coordinates.
  virtual engine::Rect getRect() = 0;

 protected:
  float dropSpeed = 0;  ///< points per frame; positive moves down
  bool canAddSpeed = true;
};
