#pragma once
// The skill board over the ready screen: one of the three ten-level skills (0 power, 1
// performance, 2 coins) with its level, its value now and after the next level, and the level's
// price in coins. It grows in, shrinks out when closed and removes itself.

#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

namespace engine::ui {
class Widget;
}  // namespace engine::ui

class SkillBoard : public engine::ui::TouchGroup {
 public:
  static constexpr int kPositions = 3;
  static constexpr int kMaxLevel = 10;
  static constexpr int kZOrder = 10001;  ///< above the ready screen's resource bar
  static constexpr int kTag = 0x5b0a;

  static engine::Ptr<SkillBoard> create(int position);
  using TouchGroup::init;
  bool init(int position);
  /// Dims the level-up button while the coins do not cover the price (it still answers a tap).
  void update(float frameTime) override;

  /// The stored level of the board's skill.
  int getLevel() const;
  /// Its price in coins at that level (0 for a position outside 0…2; never charged at level 10).
  int getPrice() const;
  /// Raises the level by one unless it is at 10 (no coins taken), then refreshes.
  void levelUp();
  /// Buys the next level when the coins cover it: price and level in one write. False, with
  /// nothing changed, at level 10 or when the coins fall short.
  bool buyLevel();
  void resetUI();
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  int getBoardPosition() const { return position; }
  /// The keyboard's pick.
  const FocusRing& getKeyFocus() const { return keyFocus; }

 private:
  int skillNumber() const;
  std::string valueText(int level) const;

  int position = 0;
  FocusRing keyFocus;
  bool closing = false;
  engine::ui::Widget* board = nullptr;
};
