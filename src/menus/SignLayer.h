#pragma once
// The daily sign-in board, laid over the mode menu each time the menu is built. It is the day's
// gate: on a new day it resets the daily tasks and stays (modal) until today's reward is claimed;
// when today is already claimed, or the clock went back, it takes itself away on the next frame.

#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

class SignLayer : public engine::ui::TouchGroup {
 public:
  static engine::Ptr<SignLayer> create();
  bool init() override;
  /// The claim button's handler: every press and release sounds, the release claims.
  void sign(engine::Ref* sender, engine::ui::TouchEventType type);
  /// Whether the board stays for a claim (false: it goes away by itself).
  bool isWaitingForClaim() const { return waiting; }

 private:
  /// Shows the cycle, resets the day; false when there is nothing to claim today.
  bool prepareToday();
  void claim();
  void leaveNextFrame();

  engine::ui::Widget* claimButton = nullptr;
  FocusRing claimFocus;  ///< marks the claim button, which Enter / A presses
  bool waiting = false;
};
