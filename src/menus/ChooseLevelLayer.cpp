/*
 * Runs the level map, a scrolling strip of pages with one button per level. Setup collects the
 * buttons, pages and dots by name, scrolls to the highest open level and adds the marker, clouds,
 * resource bar and key handling. After that, each frame rereads the saved level and refreshes the
 * scroll limit, page positions, button brightness and dots. Touches and keys on a level meet in
 * pressLevel, which stores the choice in Global and opens the ready screen once.
 */
#include "menus/ChooseLevelLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/Global.h"
#include "app/LevelIndex.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "menus/LevelChoice.h"
#include "menus/MenuHint.h"
#include "menus/MenuKeys.h"
#include "menus/UIBoard.h"
#include "texts/HubTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kButtonSound = "music/jiemiananniu.ogg";
constexpr const char* kEmptyStar = "chooseLevel_starBg.png";
// Lets placeMarker find and stop an earlier bob before it starts a new one.
constexpr int kMarkerBobTag = 0xb0b;

// A pattern with a single placeholder ignores b. Names longer than 47 characters are cut to fit
// the buffer.
std::string numbered(const char* pattern, int a, int b = 0) {
  char name[48];
  std::snprintf(name, sizeof name, pattern, a, b);
  return name;
}

/// One cloud drifting across the sky: where it starts and its two legs (seconds, target).
struct Cloud {
  const char* frame;
  float startX, startDrop;  ///< startX in widths: 1 the right edge, 0 the left; drop below the top
  float leg1Seconds, leg2Seconds;
  float leg2Rise;  ///< leg 2 ends this much above the start height
};

constexpr Cloud kClouds[] = {
    {"chooseLevel_cloud1.png", 1, 0, 15, 25, -500},
    {"chooseLevel_cloud2.png", 0, 200, 20, 15, 200},
    {"chooseLevel_cloud2.png", 1, 400, 25, 30, 100},
    {"chooseLevel_cloud1.png", 0, 300, 30, 20, 200},
};

}  // namespace

Ptr<ChooseLevelLayer> ChooseLevelLayer::create() {
  return createWith<ChooseLevelLayer>();
}

bool ChooseLevelLayer::init() {
  if (!TouchGroup::init()) return false;
  Global::instance().isInRun = 0;
  // Has to come before the button setup, the scrolling and the marker, which all use level_index.
  readLevelIndex();
  Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile("gui/ui_chooseLevel.json");
  if (!layout) return false;
  addWidget(layout);
  scrollView = dynamic_cast<ui::ScrollView*>(getWidgetByName("scrollView_main"));
  if (scrollView) scrollView->setInertiaScrollEnabled(false);
  for (int page = 0; page < kPages; ++page) {
    pages[page] = dynamic_cast<ui::ImageView*>(getWidgetByName(numbered("img_ditu_%d", page)));
    pageDots[page] =
        dynamic_cast<ui::ImageView*>(getWidgetByName(numbered("img_pageDot_%d", page)));
  }
  marker = dynamic_cast<ui::ImageView*>(getWidgetByName("img_levelMarker"));
  for (int level = 1; level <= LevelChoice::kLevelButtons; ++level) setUpLevelButton(level);
  layPagesEndToEnd();
  scrollToHighestLevel();
  placeMarker();
  addClouds();

  Ptr<UIBoard> bar = UIBoard::create(UIBoard::kLevelMap);
  uiBoard = bar.get();
  // One above the clouds' 9999, so the clouds drift behind the bar.
  if (bar) addChild(bar, 10000);
  listenForKeys();
  scheduleUpdate();
  return true;
}

// Left and Right turn the pages, the focus going to the page's last level open to play; Up and
// Down walk those levels one by one (the map follows) and the resource bar's shop buttons; Enter /
// A presses, starting on the level to play next; the back key leaves.
void ChooseLevelLayer::listenForKeys() {
  std::vector<ui::Widget*> travel;
  playableButtons = std::min(level_index, LevelChoice::playableLevels());
  // Levels go in first and in order, so level n sits at index n - 1; the focusAt calls here and in
  // turnPageByKey count on that.
  for (int level = 1; level <= playableButtons; ++level) travel.push_back(getLevelButton(level));
  if (uiBoard)
    for (const char* name : {"btn_addBlood", "btn_addGold"})
      travel.push_back(uiBoard->getWidgetByName(name));
  keyFocus.setButtons(travel);
  keyFocus.focusAt(playableButtons - 1);
  listenForMenuKeys(
      this,
      [this](MenuKey key) {
        if (key == MenuKey::Left || key == MenuKey::Right) {
          turnPageByKey(key == MenuKey::Left ? -1 : 1);
          return;
        }
        keyFocus.handleKey(key, [this](ui::Widget* button) {
          // The bar is asked first; only a button it declines is treated as a level.
          if (uiBoard && uiBoard->press(button)) return;
          playSound(kButtonSound);
          pressLevel(levelOf(button));
        });
        // After a walk the map follows the focus. The bar's buttons have level 0 and leave the map
        // where it is.
        if (ui::Widget* button = keyFocus.focused(); button && levelOf(button) > 0)
          showPage(pageOf(button));
      },
      [this] {
        if (uiBoard) uiBoard->goBack();
      });
}

// Moves one page, stopping at the first and last, then searches down from the last playable level
// for a button on that page or an earlier one. On a page with nothing open, the focus therefore
// rests on the last open level before it.
void ChooseLevelLayer::turnPageByKey(int step) {
  const int page = std::clamp(getCurrentPage() + step, 0, kPages - 1);
  showPage(page);
  for (int level = playableButtons; level >= 1; --level)
    if (ui::Button* button = getLevelButton(level); button && pageOf(button) <= page) {
      keyFocus.focusAt(level - 1);
      return;
    }
}

int ChooseLevelLayer::levelOf(const ui::Widget* button) const {
  for (int level = 1; level <= LevelChoice::kLevelButtons; ++level)
    if (levelButtons[level - 1] == button) return level;
  return 0;
}

// Converts the button's centre through world space into the scroll container, so the answer does
// not depend on which node the button hangs under.
int ChooseLevelLayer::pageOf(const ui::Widget* button) const {
  if (!scrollView || !button) return 0;
  const Vec2 centre{button->getContentSize().width / 2, 0};
  return pageAtListX(
      scrollView->getInnerContainer()->convertToNodeSpace(button->convertToWorldSpace(centre)).x);
}

void ChooseLevelLayer::setUpLevelButton(int level) {
  auto* button = dynamic_cast<ui::Button*>(getWidgetByName(numbered("btn_level_%d", level)));
  levelButtons[level - 1] = button;
  if (!button) return;
  // Locked levels get the listener too and are merely dimmed below; pressLevel decides whether a
  // press opens anything.
  button->addTouchEventListener(
      [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  button->setVisible(true);
  const bool unlocked = LevelChoice::isUnlocked(level, level_index);
  button->setBright(unlocked);
  if (!unlocked)
    if (ui::Widget* light = getWidgetByName(numbered("Light%d", level))) light->setVisible(false);
  // A level still locked has earned nothing: its stars show empty. The level that is not offered
  // yet has none.
  if (!LevelChoice::isComingSoon(level))
    showStars(level, unlocked ? LevelChoice::starsOf(level) : 0);
}

// Only the stars from index `stars` upwards change, to the empty picture. With 1 earned, star 0
// keeps the picture the layout gave it.
void ChooseLevelLayer::showStars(int level, int stars) {
  for (int k = LevelChoice::kMaxStars - 1; k >= stars; --k) {
    if (auto* star = dynamic_cast<ui::ImageView*>(getWidgetByName(numbered("Star%d%d", level, k))))
      star->loadTexture(kEmptyStar, ui::TextureResType::Plist);
  }
}

ui::Button* ChooseLevelLayer::getLevelButton(int level) const {
  return level >= 1 && level <= LevelChoice::kLevelButtons ? levelButtons[level - 1] : nullptr;
}

// The saved level can run past the last button, hence the cap. If the button is missing the result
// is 0, which holds the map at its left end in both showPage and keepWithinScrollLimit.
float ChooseLevelLayer::highestButtonX() const {
  const int highest = std::min(level_index, LevelChoice::kLevelButtons);
  ui::Button* button = getLevelButton(highest);
  return button ? button->getPositionX() : 0;
}

void ChooseLevelLayer::scrollToHighestLevel() {
  if (!scrollView) return;
  scrollView->scrollToPercentHorizontal(LevelChoice::scrollPercentFor(highestButtonX()), 0.1f);
}

void ChooseLevelLayer::placeMarker() {
  // Capped by the playable levels, not by the number of buttons as in highestButtonX, so the
  // marker stays on a level that is offered.
  ui::Button* button = getLevelButton(std::min(level_index, LevelChoice::playableLevels()));
  if (!marker || !button) return;
  // A button 100 high puts the marker's low point 84 above the button's position.
  const Vec2 top = button->getPosition() + Vec2{0, button->getContentSize().height * 0.5f + 34};
  marker->stopActionByTag(kMarkerBobTag);
  marker->setPosition(top);
  Ptr<Action> bob = RepeatForever::create(
      Sequence::create(EaseSineInOut::create(MoveTo::create(0.5f, top + Vec2{0, 14})),
                       EaseSineInOut::create(MoveTo::create(0.5f, top))));
  bob->setTag(kMarkerBobTag);
  marker->runAction(bob);
}

void ChooseLevelLayer::addClouds() {
  const Size visible = Director::instance().getVisibleSize();
  for (const Cloud& c : kClouds) {
    Ptr<Sprite> cloud = Sprite::createWithSpriteFrameName(c.frame);
    if (!cloud) continue;
    const Size own = cloud->getContentSize();
    // Half a cloud beyond each edge, so the turns happen out of sight: a view 1280 wide and a
    // cloud 200 wide give 1380 and −100.
    const float right = visible.width + own.width / 2, left = -own.width / 2;
    const float startX = c.startX > 0 ? right : left, otherX = c.startX > 0 ? left : right;
    const float y = visible.height - own.height / 2 - c.startDrop;
    cloud->setPosition(startX, y);
    // Both targets are absolute. The second leg ends at another height, so from the second round
    // on the first leg also climbs or sinks back to y.
    cloud->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(c.leg1Seconds, {otherX, y}),
                         MoveTo::create(c.leg2Seconds, {startX, y + c.leg2Rise}))));
    addChild(cloud, 9999);
  }
}

// Rereading the level each frame lets a change show while the map is open. Only the brightness and
// scroll limit follow it; the stars, the marker and the key travel list keep what init gave them.
void ChooseLevelLayer::update(float) {
  readLevelIndex();
  keepWithinScrollLimit();
  layPagesEndToEnd();
  for (int level = 1; level <= LevelChoice::kLevelButtons; ++level)
    if (ui::Button* button = getLevelButton(level))
      button->setBright(LevelChoice::isUnlocked(level, level_index));
  showPageDots();
}

// Scrolling right makes the container's x negative. With the highest open button at 900, x is held
// at −900 or above, so the map cannot be dragged further than that button.
void ChooseLevelLayer::keepWithinScrollLimit() {
  if (!scrollView) return;
  Node* inner = scrollView->getInnerContainer();
  const float limit = -highestButtonX();
  if (inner->getPositionX() < limit) {
    inner->setPositionX(limit);
    // Only a button at a negative x makes the limit positive; the map then goes back to 0.
    if (inner->getPositionX() > 0) inner->setPositionX(0);
  }
}

void ChooseLevelLayer::layPagesEndToEnd() {
  // Starts at 1 because page 0 is the fixed point. Each page is placed from its left neighbour, so
  // the order must run left to right.
  for (int page = 1; page < kPages; ++page) {
    if (!pages[page] || !pages[page - 1]) continue;
    pages[page]->setPositionX(pages[page - 1]->getPositionX() +
                              pages[page]->getContentSize().width * pages[page]->getScaleX());
  }
}

int ChooseLevelLayer::getCurrentPage() const {
  if (!scrollView) return 0;
  // With the container at −1000, the page under list x 1640 counts as the current one.
  return pageAtListX(-scrollView->getInnerContainer()->getPositionX() + 640);
}

// Measures x from page 0's left edge, which is its position less the part of its width before the
// anchor: a page 1280 wide at 640 with anchor 0.5 starts at 0. Every page is taken to be as wide
// as page 0.
int ChooseLevelLayer::pageAtListX(float x) const {
  if (!pages[0]) return 0;
  const float pageWidth = pages[0]->getContentSize().width * pages[0]->getScaleX();
  return LevelChoice::pageAt(
      x - pages[0]->getPositionX() + pageWidth * pages[0]->getAnchorPoint().x, pageWidth, kPages);
}

void ChooseLevelLayer::showPage(int page) {
  if (!scrollView || !pages[0] || page < 0 || page >= kPages) return;
  const float pageWidth = pages[0]->getContentSize().width * pages[0]->getScaleX();
  const float viewWidth = scrollView->getContentSize().width;
  const float travel = scrollView->getInnerContainerSize().width - viewWidth;
  // With nothing to scroll, the percentage below would divide by zero.
  if (travel <= 0) return;
  // The middle of the page in the middle of the view.
  const float x = page * pageWidth + pageWidth / 2 - viewWidth / 2;
  // The highest open button also bounds key scrolling. With page and view both 1280 wide and 2560
  // of travel, page 1 wants x = 1280, or 50 percent; a button at 900 cuts that to about 35.
  const float limit = highestButtonX();
  scrollView->scrollToPercentHorizontal(std::clamp(std::min(x, limit), 0.0f, travel) * 100 / travel,
                                        0.3f);
}

void ChooseLevelLayer::showPageDots() {
  const int current = getCurrentPage();
  for (int page = 0; page < kPages; ++page) {
    if (!pageDots[page]) continue;
    pageDots[page]->setOpacity(page == current ? 255 : 110);
    pageDots[page]->setScale(page == current ? 1.2f : 0.9f);
  }
}

void ChooseLevelLayer::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  playSound(kButtonSound);
  for (int level = 1; level <= LevelChoice::kLevelButtons; ++level)
    if (sender == getLevelButton(level)) pressLevel(level);
}

void ChooseLevelLayer::pressLevel(int level) {
  // openReady returns before the screen changes, so a second press could still arrive; the flag
  // drops it.
  if (leaving) return;
  // Tested before canOpen, so a reached level that is not offered yet shows the hint instead of
  // only clicking. One not reached falls through to the next check.
  if (LevelChoice::isComingSoon(level) && LevelChoice::isUnlocked(level, level_index)) {
    MenuHint::showGBK(this, texts::kComingSoon);
    return;
  }
  if (!LevelChoice::canOpen(level, level_index)) return;  // a locked level only clicks
  leaving = true;
  if (uiBoard) uiBoard->setAllEnable(false);
  // Stored before the ready screen is requested, because that screen is for the chosen level.
  Global::instance().levelIndex = level;
  openReady();
}
