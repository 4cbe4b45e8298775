#pragma once
// The roommate who stands at the right of the screen in the bonus stage and is pelted with
// pillows. Four of them, one per figure, wait hidden in the world of an endless run; each bonus
// stage shows the one whose turn it is. A boss does nothing of its own: it runs in place, facing
// the runner, for as long as it is shown.

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

class Boss : public engine::Node {
 public:
  static constexpr int kFigureCount = 4;
  /// Where the figure stands in the boss node (the world layer's space) and its z there.
  static constexpr float kFigureX = 880, kFigureY = 130;
  static constexpr int kFigureZ = 2;
  static constexpr const char* kMovement = "pao";

  static engine::Ptr<Boss> create();
  /// Builds the figure `index` (0…3); any other index leaves the node empty.
  void createBoss(int index);
  /// The armature name of figure `index`, or null outside 0…3.
  static const char* armatureName(int index);
  /// The figure, or null while the node is empty.
  engine::Armature* getArmature() const { return armature; }

 private:
  engine::Armature* armature = nullptr;  ///< owned as the node's child
};
