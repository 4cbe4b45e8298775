#pragma once
// The character screen: one character at a time, large, with its name, a line of character, its
// level and three properties, and its three pieces of equipment. Coins raise the level and the
// equipment of an owned character; a character not owned shows its unlock button instead, and an
// upgrade tapped on it shows the warning to unlock it first.

#include "engine/scene/Sprite.h"
#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

namespace engine::ui {
class Widget;
}  // namespace engine::ui
class UIBoard;

class PlayerScene : public engine::ui::TouchGroup {
 public:
  static constexpr int kRoles = 4;
  static constexpr int kWarningTag = 10078;
  static constexpr float kRefreshAfter = 0.2f;

  static engine::Ptr<PlayerScene> create();
  bool init() override;
  void update(float frameTime) override;

  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// Property t of the shown character at its stored level; of character c at level L.
  static int getPlayerProperty(int t);
  static int getPlayerProperty(int c, int t, int level);
  void setplayerEquipmentInfo(int slot);
  void setplayerValueInfo();
  void setPlayerLock();
  void setUpgradeBtn();
  void setLeftArrow();
  void setRightArrow();
  /// Unlocks the shown character when the diamonds cover it.
  bool BuySuccess();
  /// The warning over the screen (GBK text), red, rising and fading.
  void showWarning(const char* gbkText);
  /// The keyboard's pick.
  const FocusRing& getKeyFocus() const { return keyFocus; }

 private:
  void listenForKeys();
  void act(const std::string& name);
  void switchTo(int role);
  void showRole(int role, bool shown);
  void showLevelCaptions(bool atMax);
  engine::ui::Widget* find(const char* pattern, int number);

  float timeSinceSetUp = 0;
  UIBoard* uiBoard = nullptr;
  engine::Sprite* pictures[kRoles] = {};
  FocusRing keyFocus;  ///< the keyboard's pick among the upgrade, unlock and shop buttons
};
