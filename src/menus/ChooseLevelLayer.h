#pragma once
// The level map of level mode: 25 level buttons along a path over four map pages that scroll
// sideways, with the stars earned in each level, locks on the levels still to come and a marker
// on the level to play next. It cannot be scrolled past the highest unlocked level.

#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
}  // namespace engine::ui
class UIBoard;

class ChooseLevelLayer : public engine::ui::TouchGroup {
 public:
  static constexpr int kPages = 4;

  static engine::Ptr<ChooseLevelLayer> create();
  bool init() override;
  void update(float frameTime) override;

  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// The map page in the middle of the view, 0…3.
  int getCurrentPage() const;
  /// Scrolls to page 0…3 (as far as the scroll limit lets it).
  void showPage(int page);
  engine::ui::ScrollView* getScrollView() const { return scrollView; }
  engine::ui::Button* getLevelButton(int level) const;
  UIBoard* getUIBoard() const { return uiBoard; }
  /// The keyboard's pick.
  const FocusRing& getKeyFocus() const { return keyFocus; }

 private:
  void setUpLevelButton(int level);
  void showStars(int level, int stars);
  void scrollToHighestLevel();
  void placeMarker();
  void addClouds();
  void keepWithinScrollLimit();
  void layPagesEndToEnd();
  void showPageDots();
  void pressLevel(int level);
  void listenForKeys();
  void turnPageByKey(int step);
  /// The level of a level button (0 for any other widget), and the map page it lies on.
  int levelOf(const engine::ui::Widget* button) const;
  int pageOf(const engine::ui::Widget* button) const;
  /// The page under the point `x` of the scrolling list.
  int pageAtListX(float x) const;
  float highestButtonX() const;

  engine::ui::ScrollView* scrollView = nullptr;
  engine::ui::Button* levelButtons[25] = {};
  engine::ui::ImageView* pages[kPages] = {};
  engine::ui::ImageView* pageDots[kPages] = {};
  engine::ui::ImageView* marker = nullptr;
  UIBoard* uiBoard = nullptr;
  bool leaving = false;
  int playableButtons = 0;  ///< levels 1… this one are open to play: the keys walk them
  FocusRing keyFocus;
};
