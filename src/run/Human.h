#pragma once
// Every figure that runs, falls and lands in the world: the player's runner and the furniture,
// chasers and traps. Its visible body is a child (an armature or a sprite); the figure itself is an
// empty sprite whose position is at its feet, so scaling it squashes the body about its feet.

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
  /// Called when a real fall ends on a surface: the body squashes with the weight of the landing
  /// and kicks up dust at its feet.
  virtual void onLoad();
  /// The body rectangle every collision test of the run uses, in map-container coordinates.
  virtual engine::Rect getRect() = 0;

  /// Take-off: the body stretches up for a few frames.
  void stretchForTakeOff();
  /// A death that reads: a puff where it happened, a short shake of the world around it, the
  /// body's trail (a child named "tail", at any depth) stopped and faded.
  void showDeath();

  /// How far the body is squashed this frame: > 0 lower and wider, < 0 taller and narrower.
  float getSquash() const;

 protected:
  float dropSpeed = 0;  ///< points per frame; positive moves down
  bool canAddSpeed = true;

 private:
  /// Squashes by `amount` (a fraction of the height) at the peak of `frames` frames and back.
  void squash(float amount, int frames);
  void stepSquash();
  void kickUpDust(engine::Vec2 at, float scale);

  float squashAmount = 0;
  int squashFrame = 0, squashFrames = 0;
  float restScaleX = 1, restScaleY = 1;
};
