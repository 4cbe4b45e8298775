#pragma once
// A thrown object (fork, glue pot, pillow). It lives in the world layer, not in a map, so it
// outlives the map that placed it: it counts the world's scroll until its launch point comes
// within range, shows a blinking warning line at its height with a warning sound, then flies in
// from the right faster than the world. On the runner it breaks harmlessly during a rush and hurts
// a live runner otherwise. Listed in `fireList` from set-up until it leaves the stage; its
// warning line leaves with it (a line with nothing coming would be a false alarm).

#include "engine/scene/Sprite.h"

class Fire : public engine::Sprite {
 public:
  /// A missile of `type` (1 fork, 2 glue, 3 pillow) that warns once `launchDistance` points of
  /// scroll have brought its launch point to 2300; it flies at `height`. Null for other types.
  static engine::Ptr<Fire> create(int type, float launchDistance, float height);
  bool initWithType(int type, float launchDistance, float height);
  void onExit() override;

  void update(float frameTime) override;
  /// The warning is over: fly.
  void startUpdate();
  /// Breaks the missile: a puff where it was, and it is gone.
  void die();
  /// Deflected by the runner's defence: it spins off up and to the right, harmless. Once only:
  /// a missile already spinning away is not turned (nor scored) again.
  void deflect();
  /// The hit rectangle in the map container's coordinates.
  engine::Rect getRect() const;

  int getFireType() const { return fireType; }
  float getLaunchDistance() const { return launchDistance; }
  float getHeight() const { return height; }
  int getPhase() const { return phase; }
  bool getHasWarned() const { return hasWarned; }
  bool getIsBroken() const { return isBroken; }
  bool getIsDeflected() const { return isDeflected; }

 private:
  void showWarning();
  /// Takes the warning line off the screen (the missile is leaving the stage).
  void dropWarningLine();
  void fly();
  /// The puff of a missile broken or knocked aside, where it is now.
  void puffWhereItIs();

  int fireType = 0;
  float launchDistance = 0;
  float height = 0;
  int phase = 0;
  bool hasWarned = false;
  bool isBroken = false;
  bool isDeflected = false;
  bool listed = false;
  engine::Ptr<engine::Sprite> warningLine;  ///< while it blinks
};
