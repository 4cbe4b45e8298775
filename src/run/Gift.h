#pragma once
// An item the runner picks up: a coin, a badge or a power-up. Map items sit in their map's item
// batch; the HUD floats drinks and phones through the world layer itself. Every frame an item
// tests itself against the runner and is eaten on contact; while the runner rushes, map items
// near it are drawn in by the magnet.

#include "engine/scene/Sprite.h"

class Player;

class Gift : public engine::Sprite {
 public:
  /// An item of `type` (1–7, 11–16); null for any other type.
  static engine::Ptr<Gift> create(int type);
  bool initWithType(int type);

  void update(float frameTime) override;
  /// Eats the item: its animation and sound, its effect, and its removal.
  void beEat();
  /// The item's rectangle in the map container's coordinates.
  engine::Rect getRect() const;
  /// A dropped coin's lifetime: it removes itself 6 s from now unless eaten first.
  void flyGodRunAction();

  int getGiftType() const { return giftType; }
  int getScoreValue() const { return scoreValue; }
  bool getIsAttracted() const { return isAttracted; }
  /// Items anywhere under `root` (the world layer: its maps' batches and floating items); with
  /// `onlyAttracted`, those the magnet is drawing in.
  static int countOnStage(const engine::Node& root, bool onlyAttracted = false);
  /// In a map's item batch (only those are drawn in by the magnet).
  bool isMapItem() const;

 private:
  /// x of the map holding this item (0 for a floating item).
  float mapX() const;
  void attractTo(const Player& runner);
  void playEatAnimation();
  void startEffect();

  int giftType = 0;
  int scoreValue = 999;
  bool isAttracted = false;
  engine::Vec2 lastRunnerPos;
};
