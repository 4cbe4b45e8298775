#pragma once
// The skill screen: the eight skills side by side in a list that scrolls sideways, each bought
// level by level for coins (price and level in one write of the save). Its static value and price
// functions are the skill table's public face: the run calls them before any menu exists, so they
// need no screen (see app/SkillTable.h).

#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

namespace engine::ui {
class ScrollView;
}  // namespace engine::ui
class UIBoard;

class TuoluoScene : public engine::ui::TouchGroup {
 public:
  static constexpr int kSkills = 8;
  static constexpr float kScrollWidth = 920;  ///< how far the list scrolls
  static constexpr float kRefreshAfter = 0.2f;
  /// How much of the list keys leave beside the picked skill's button when they scroll to it.
  static constexpr float kKeyScrollMargin = 60;

  static engine::Ptr<TuoluoScene> create();
  bool init() override;
  void update(float frameTime) override;
  /// Refreshes the card of skill s.
  void setLevelInfo(int skill);
  /// Shows each arrow only while the list can scroll its way.
  void setLeftAndRightBtn();
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// Buys the next level of skill s when the coins cover it. False, with nothing changed, at the
  /// skill's maximum or when the coins fall short.
  bool buyLevel(int skill);
  engine::ui::ScrollView* getScrollView() const { return scrollView; }
  /// The keyboard's pick.
  const FocusRing& getKeyFocus() const { return keyFocus; }

  static int getOpenRush(int level);
  static int getDethRush(int level);
  static int getRushTime(int level);
  static int getJump(int level);
  static int getDianjin(int level);
  static int getBiaoxian(int level);
  static int getPower(int level);
  static int getCoin(int level);

  static int getOpenRushCost(int level);
  static int getDethRushCost(int level);
  static int getRushTimeCost(int level);
  static int getJumpCost(int level);
  static int getDianjinCost(int level);
  static int getBiaoxianCost(int level);
  static int getPowerCost(int level);
  static int getCoinCost(int level);

 private:
  engine::ui::Widget* find(const char* pattern, int skill);
  void listenForKeys();
  /// Scrolls the list, if need be, until `button` (one of the skills') is in view.
  void scrollToShow(engine::ui::Widget* button);

  float timeSinceSetUp = 0;
  float startX = 0;  ///< the inner container's x at set-up
  engine::ui::ScrollView* scrollView = nullptr;
  UIBoard* uiBoard = nullptr;
  FocusRing keyFocus;  ///< the keyboard's pick among the upgrade and shop buttons
};
