#pragma once
// The resource bar across the top of the menu screens: energy units with the countdown to the
// next one, coins and diamonds, the shop shortcuts and the button that leads back from the screen.
// It reads the save every frame, so any amount changed anywhere shows within a frame, and its
// energy query is what regenerates energy while the player is in the menus.

#include "engine/ui/TouchGroup.h"

namespace engine::ui {
class Button;
class ImageView;
class Widget;
class LabelAtlas;
}  // namespace engine::ui

class UIBoard : public engine::ui::TouchGroup {
 public:
  /// Which screen the bar sits on, and so where its return button leads.
  enum Variant {
    kModeMenu = 0,      ///< no return button
    kReadyLevel = 1,    ///< back to the level map
    kReadyEndless = 2,  ///< back to the mode menu
    kRoleScreen = 3,    ///< back to the mode menu
    kSkillScreen = 4,   ///< back to the mode menu
    kLevelMap = 5,      ///< back to the mode menu
  };
  /// The bar sits this high: its layout is the top strip of the screen.
  static constexpr float kBarY = 668;

  static engine::Ptr<UIBoard> create(int variant);
  using TouchGroup::init;
  bool init(int variant);
  void update(float frameTime) override;

  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// Switches the bar's buttons on or off; screens switch them off before they replace
  /// themselves, so that no second release is taken.
  void setAllEnable(bool enable);
  /// Presses `button` as a tap would when it is one of the bar's own (the screens' keys reach the
  /// shop buttons this way); false, doing nothing, for any other.
  bool press(engine::ui::Widget* button);
  /// Leaves the screen the way the return button does (nothing on the mode menu). False when
  /// there is nowhere to go back to or the bar is switched off.
  bool goBack();
  /// Draws the eye to the energy count (a start refused for want of energy).
  void flashEnergy();
  int getVariant() const { return variant; }

 private:
  void refresh();
  void openShopPage(int page);

  int variant = kModeMenu;
  bool enabled = true;
  engine::ui::LabelAtlas* bloodCount = nullptr;
  engine::ui::ImageView* bloodTime = nullptr;
  engine::ui::LabelAtlas* bloodMinutes = nullptr;
  engine::ui::LabelAtlas* bloodSeconds = nullptr;
  engine::ui::LabelAtlas* gold = nullptr;
  engine::ui::LabelAtlas* diamonds = nullptr;
  engine::ui::Button* returnButton = nullptr;
};
