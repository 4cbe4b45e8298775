#pragma once
// The pause board over a run ("gui/ui_pause.json"): the whole engine stands still while it is
// shown. Continue ("Button1") resumes the run; "Button2" leaves for the ready screen and "Button3"
// for the mode menu, through the loading screen. Return and the back key continue as well.

#include "engine/ui/TouchGroup.h"

class PauseBoard : public engine::ui::TouchGroup {
 public:
  static constexpr const char* kLayout = "gui/ui_pause.json";
  static constexpr const char* kButtonSound = "music/jiemiananniu.ogg";

  /// Loads the layout and pauses the engine (null, and nothing paused, without the layout).
  static engine::Ptr<PauseBoard> create();
  bool init() override;

  /// Touch handler of the three buttons (touch-ended only); one press closes the board.
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// Removes the board from its parent with clean-up.
  void close();

 private:
  void listenForKeys();

  bool closing = false;
};
