#pragma once
// The score pop-ups: a ribbon with the points just earned that rises a little and shrinks away.
// A pillow's points rise from where the pillow leaves (two ribbons take turns, a third pillow in
// their time shows none); a task's reward and the pillow bar's bonus rise from one big ribbon.

#include "engine/ui/LabelAtlas.h"
#include "engine/ui/TouchGroup.h"

class ScorePopups {
 public:
  enum Kind { kPillow = 0, kTaskReward = 1, kPillowBonus = 2 };
  static constexpr int kPopupCount = 3;

  /// Finds "tips_addScore1…3" and their numbers "tips_addScore_num1…3" in the HUD's layout.
  void findWidgets(engine::ui::TouchGroup& hud);
  /// Shows `value` on the pop-up for `kind`; any other kind shows nothing.
  void show(int kind, int value);

 private:
  /// Which of the pop-ups (0…2) shows `kind` now; -1 for none.
  int popupFor(int kind) const;
  bool isShowing(int popup) const;

  engine::ui::Widget* popups[kPopupCount] = {};
  engine::ui::LabelAtlas* numbers[kPopupCount] = {};
};
