#pragma once
// The relive board over a fallen runner ("gui/ui_fuhuo.json"): relive ("btn_fuhuo") and run on
// with full stamina, or give up ("btn_close") for the results. Relives are free; "price0" marks
// the first one of the game, "price1" every later one. Return (or a controller's A) relives, the
// back key (or B) gives up.
// The world already stands still (the runner's death stopped it); the board pauses nothing.

#include "engine/ui/TouchGroup.h"

class ReliveBoard : public engine::ui::TouchGroup {
 public:
  static constexpr const char* kLayout = "gui/ui_fuhuo.json";
  static constexpr const char* kButtonSound = "music/jiemiananniu.ogg";

  static engine::Ptr<ReliveBoard> create();
  bool init() override;

  /// Touch handler of "btn_fuhuo" and "btn_close" (touch-ended only); the first answer counts.
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// The relive: runs reliveCallBack, then shrinks the board away and removes it.
  void getCallback();
  /// Marks the first relive as used, resumes the engine and brings the runner back at full
  /// stamina.
  void reliveCallBack();
  /// A button was pressed: the board takes no more answers.
  bool isAnswered() const { return answered; }

 private:
  void giveUp();
  void listenForKeys();

  bool answered = false;
};
