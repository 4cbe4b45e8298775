#pragma once
// The ready screen, the last stop before a run: the character that will run (switched by the
// arrows or a swipe over the picture, unlocked here when not owned) and the start button. In
// level mode it shows the level and its three targets; in endless mode the three skills, the
// props and the blessing sold for coins. Starting an endless run costs one energy unit.

#include "engine/scene/Sprite.h"
#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

namespace engine::ui {
class Button;
class LabelAtlas;
class Widget;
}  // namespace engine::ui
class UIBoard;

class MainScene : public engine::ui::TouchGroup {
 public:
  static constexpr int kRoles = 4;
  static constexpr int kSkillButtons = 3;
  static constexpr float kRefreshAfter = 0.2f;

  static engine::Ptr<MainScene> create();
  bool init() override;
  void update(float frameTime) override;

  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  void setPlayerLevel();
  void setPlayerSkill();
  /// Puts the skill board of position 0…2 on top (once).
  void openSkillBoard(int position);
  void setPlayerLock();
  void setLeftArrow();
  void setRightArrow();
  /// Unlocks the shown character (the unlock button's action once the price is covered).
  void BuySuccess();
  /// Switches the start button and the resource bar's buttons on or off.
  void setAllEnable(bool enable);

  UIBoard* getUIBoard() const { return uiBoard; }
  /// A run is being started: the screen takes no more presses.
  bool isLeaving() const { return leaving; }
  engine::Sprite* getRolePicture(int role) const;

 private:
  void setUpLevelMode();
  void setUpEndlessMode();
  void setUpProps();
  void setUpRoles();
  void hook(const std::string& name);
  void act(const std::string& name);
  void pressStart();
  void pressUnlock();
  void buyBlessing();
  void buyProp(int button);
  void showBlessing(int blessing);
  void showRole();
  void switchRole(int step);
  void hint(const char* gbkText);
  void focusKeys();

  float timeSinceSetUp = 0;
  bool leaving = false;
  UIBoard* uiBoard = nullptr;
  engine::ui::Button* startButton = nullptr;
  engine::ui::LabelAtlas* skillLevels[kSkillButtons] = {};
  engine::ui::LabelAtlas* propCounts[4] = {};
  engine::ui::Widget* names[kRoles] = {};
  engine::ui::Button* dots[kRoles] = {};
  engine::Sprite* pictures[kRoles] = {};
  engine::ui::LabelAtlas* roleLevel = nullptr;
  FocusRing keyFocus;
};
