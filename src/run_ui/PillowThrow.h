#pragma once
// The bonus stage's pillow fight: every tap throws a pillow at the boss for points that grow with
// the pillow level. The pillow bar ("progressBar_power1") fills with the points of the level's
// throws; a full bar pays ten times a throw and raises the level ("label_power_1"), which stays
// for the rest of the run while the bar starts empty at every stage.

#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TouchGroup.h"

class PillowThrow {
 public:
  /// What one throw earns.
  struct Earned {
    int points = 0;   ///< the throw's own points
    int bonus = 0;    ///< the full bar's bonus, 0 when the bar is not full yet
    int percent = 0;  ///< the bar after the throw
  };
  static constexpr int kPillowTag = 122;
  static constexpr int kLandingTag = 123;

  /// Finds the pillow bar and its level in the HUD's layout.
  void findWidgets(engine::ui::TouchGroup& hud);
  /// A bonus stage starts: an empty bar at the level reached so far.
  void startStage();
  /// Counts a throw at the current level and shows the bar.
  Earned count();

  /// A pillow flies from the runner at the boss on `world`; `landed` runs where it hits.
  static void launch(engine::Node& world, std::function<void()> landed);
  /// Where a pillow hits the boss on `world`: a puff, and food that tumbles back to the runner.
  static void land(engine::Node& world);

  int pillowThrows = 0;  ///< throws at the current level
  int pillowLevel = 0;   ///< levels reached this run

 private:
  void showBar(int percent);

  engine::ui::LoadingBar* bar = nullptr;
  engine::ui::LabelAtlas* levelLabel = nullptr;
};
