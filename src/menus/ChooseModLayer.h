#pragma once
// The mode menu, the game's hub: level mode and endless mode, and the doors to every other menu.
// The back key offers to leave the game.

#include <string>

#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"
#include "menus/MenuKeys.h"

namespace engine::ui {
class Button;
}
class UIBoard;

class ChooseModLayer : public engine::ui::TouchGroup {
 public:
  static engine::Ptr<ChooseModLayer> create();
  bool init() override;

  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// The button the keyboard has focused: 0 level mode, 1 endless mode, then the doors.
  int getFocus() const { return focusRing.index(); }
  UIBoard* getUIBoard() const { return uiBoard; }

 private:
  void enterMode(engine::ui::Button* button, int mode);
  /// Lays the board behind `button` over the menu; false when that board does not exist yet.
  bool openBoard(const std::string& button);
  void onMenuKey(MenuKey key);

  UIBoard* uiBoard = nullptr;
  engine::ui::Button* modeButtons[2] = {};
  FocusRing focusRing;
};
