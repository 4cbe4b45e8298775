#pragma once
// The results' two pop-up panels ("gui/ui_over_win.json") over the results layer: the total score
// first, then the coins earned (skipped when none were), each in front of turning light rays.
// Closing the last one hands back to the results layer (OverLayer::callBack_jinbi).

#include "engine/ui/TouchGroup.h"

class OverWin : public engine::ui::TouchGroup {
 public:
  static constexpr const char* kLayout = "gui/ui_over_win.json";
  /// The panel the layer opens on.
  enum Kind { kScorePanel = 0, kCoinPanel = 1 };

  static engine::Ptr<OverWin> create(int kind);
  using TouchGroup::init;
  bool init(int kind);

  /// Touch handler of "btn_fenshu" and "btn_jinbi" (touch-ended only).
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// The score panel has shrunk away: the coin panel, or the end when no coins were earned.
  void callBack1();

  int getKind() const { return kind; }
  /// The shown panel's button pressed by a key (Return): the same as a tap on it.
  void pressShownButton();

 private:
  /// Grows `panel` in, shows `amount` on `label` and turns `rays`; hooks `button`.
  void openPanel(const char* panel, const char* label, int amount, const char* rays,
                 const char* button);
  void finish();

  int kind = kScorePanel;
  bool scoreClosing = false;  ///< the score panel's button was pressed
  bool finished = false;
};
