/*
 * Builds the skill screen from its layout, fills one card per skill from the saved levels and the
 * skill table, and puts the shared resource bar on top. A press on an upgrade button goes through
 * callBack to buyLevel, which pays, saves and redraws that one card. The saved level is read
 * afresh each time, so the screen keeps no copy that could go stale. Arrow buttons and keys both
 * move the same scroll view, and update keeps the arrows in step with its position.
 */
#include "menus/TuoluoScene.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Global.h"
#include "app/Purchase.h"
#include "app/SavedKeys.h"
#include "app/SkillTable.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "menus/MenuHint.h"
#include "menus/MenuKeys.h"
#include "menus/MenuScreen.h"
#include "menus/UIBoard.h"
#include "texts/HubTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kButtonSound = "music/jiemiananniu.ogg";

// Changes only LabelAtlas widgets; a missing widget or one of another class is passed over, as the
// cast gives null.
void setText(ui::Widget* widget, const std::string& text) {
  if (auto* atlas = dynamic_cast<ui::LabelAtlas*>(widget)) atlas->setText(text);
}

// Touch goes along with visibility, so that a hidden arrow takes no presses.
void setShown(ui::Widget* widget, bool shown) {
  if (!widget) return;
  widget->setVisible(shown);
  widget->setTouchEnabled(shown);
}

}  // namespace

Ptr<TuoluoScene> TuoluoScene::create() {
  return createWith<TuoluoScene>();
}

ui::Widget* TuoluoScene::find(const char* pattern, int skill) {
  char name[32];
  std::snprintf(name, sizeof name, pattern, skill);
  return getWidgetByName(name);
}

bool TuoluoScene::init() {
  if (!TouchGroup::init()) return false;
  Global::instance().isInRun = 0;
  timeSinceSetUp = 0;
  Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile("gui/ui_tuoluo.json");
  if (!layout) return false;
  addWidget(layout);
  auto hook = [this](ui::Widget* widget) {
    if (widget)
      widget->addTouchEventListener(
          [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  };
  // The maximum badge must be hidden before setLevelInfo runs, because that method only ever shows
  // it.
  for (int skill = 0; skill < kSkills; ++skill) {
    hook(find("LevelUp%d", skill));
    if (ui::Widget* max = find("LevelMax%d", skill)) max->setVisible(false);
    setLevelInfo(skill);
  }
  for (const char* name : {"BtnLeft", "BtnRight"}) {
    ui::Widget* arrow = getWidgetByName(name);
    hook(arrow);
    // The arrows nudge sideways to say the list goes on.
    if (arrow)
      arrow->runAction(RepeatForever::create(
          Sequence::create(MoveBy::create(0.3f, {3, 0}), MoveBy::create(0.3f, {-3, 0}))));
  }
  // Without a scroll view the screen still opens; the methods that scroll check for null. The
  // start position is taken before anything has scrolled, since both arrows are judged against it.
  scrollView = dynamic_cast<ui::ScrollView*>(getWidgetByName("scrollView_skill"));
  if (scrollView) startX = scrollView->getInnerContainer()->getPositionX();
  addScreenBackground(this, "gui/readyBg.jpg", -9);
  Ptr<UIBoard> bar = UIBoard::create(UIBoard::kSkillScreen);
  uiBoard = bar.get();
  if (bar) addChild(bar, 10000);
  listenForKeys();
  // Sets the arrows for the first frames, as update leaves them alone until kRefreshAfter has
  // passed.
  setLeftAndRightBtn();
  scheduleUpdate();
  return true;
}

// The arrows walk the eight upgrade buttons and then the resource bar's shop buttons, the list
// scrolling to bring the picked skill into view; Enter / A presses, the back key leaves.
void TuoluoScene::listenForKeys() {
  std::vector<ui::Widget*> travel;
  for (int skill = 0; skill < kSkills; ++skill) travel.push_back(find("LevelUp%d", skill));
  if (uiBoard)
    for (const char* name : {"btn_addBlood", "btn_addGold"})
      travel.push_back(uiBoard->getWidgetByName(name));
  keyFocus.setButtons(travel);
  listenForMenuKeys(
      this,
      [this](MenuKey key) {
        // The bar gets the first say: press returns true for a button of its own, and the other
        // buttons go to this screen's callBack.
        keyFocus.handleKey(key, [this](ui::Widget* button) {
          if (!uiBoard || !uiBoard->press(button)) callBack(button, TouchEventType::Ended);
        });
        // Runs after the key is handled, so it follows the new pick and not the old one.
        scrollToShow(keyFocus.focused());
      },
      [this] {
        if (uiBoard) uiBoard->goBack();
      });
}

// Finds the container position that brings the button and its margin into view, and leaves the
// list still if they are in view already. For example, with a view 1000 wide, a container 1920
// wide at x = -230 shows 230 to 1230. A button from 1200 to 1300 needs 1360 with its margin, so
// the target is -360, and 360 * 100 / 920 scrolls to about 39 percent.
void TuoluoScene::scrollToShow(ui::Widget* button) {
  if (!scrollView || !button) return;
  const float low = scrollView->getInnerContainerSize().width - scrollView->getContentSize().width;
  // A list no wider than its view has nothing to scroll, and low is the divisor further down.
  if (low <= 0) return;
  ui::Widget* inner = scrollView->getInnerContainer();
  if (!button->isInSubtreeOf(inner)) return;  // a shop button of the bar
  // The button's sides and the view's, in the list's own space.
  const Size size = button->getContentSize();
  const float left = inner->convertToNodeSpace(button->convertToWorldSpace({0, 0})).x;
  const float right = inner->convertToNodeSpace(button->convertToWorldSpace({size.width, 0})).x;
  const float x = inner->getPositionX();
  const float shownLeft = -x, shownRight = -x + scrollView->getContentSize().width;
  float target = x;
  if (left - kKeyScrollMargin < shownLeft) target = -(left - kKeyScrollMargin);
  // Tested last, so the right side wins if the button and its margins do not both fit.
  if (right + kKeyScrollMargin > shownRight)
    target = -(right + kKeyScrollMargin - scrollView->getContentSize().width);
  if (target != x) scrollView->scrollToPercentHorizontal(-target * 100 / low, 0.2f);
}

void TuoluoScene::update(float frameTime) {
  timeSinceSetUp += frameTime;
  // The timer is not reset after set-up, so once the delay has passed the arrows are checked on
  // every frame. That covers drags and animated scrolls, whose position changes without a call to
  // this class.
  if (double(timeSinceSetUp) - double(kRefreshAfter) > 0.0000001) setLeftAndRightBtn();
}

// Redraws one card from the saved level. The changes for the maximum go one way only: nothing here
// brings the button, caption or arrow back, which suits levels that only rise while the screen is
// open.
void TuoluoScene::setLevelInfo(int skill) {
  const Skill which = static_cast<Skill>(skill);
  const int level = KeyValueStore::instance().getIntegerForKey(keys::skillLevel(skill));
  const int max = skills::maxLevel(which);
  const bool atMax = level >= max;
  if (atMax) {
    if (ui::Widget* shown = find("LevelMax%d", skill)) shown->setVisible(true);
    if (ui::Widget* caption = find("label_skill%d", skill)) caption->setVisible(false);
    // Scaled to nothing instead of hidden, unlike the caption and the arrow.
    if (ui::Widget* button = find("LevelUp%d", skill)) button->setScale(0);
    if (ui::Widget* arrow = find("SkillArrow%d", skill)) arrow->setVisible(false);
  }
  setText(find("CurLevel%d", skill), std::to_string(level));
  // At the maximum nothing is left to buy: no price and no next value.
  setText(find("LevelUpCost%d", skill),
          atMax ? "------" : std::to_string(skills::price(which, level)));
  setText(find("CurProp%d", skill), std::to_string(skills::value(which, level)));
  // The next value is looked up only below the maximum, so level + 1 never goes past the skill's
  // last level.
  setText(find("NextProp%d", skill),
          atMax ? "------" : std::to_string(skills::value(which, level + 1)));
  // Integer division rounds down: level 2 of 3 fills 66 percent.
  if (auto* bar = dynamic_cast<ui::LoadingBar*>(find("ProgressBar_%d", skill)))
    bar->setPercent(static_cast<float>(level * 100 / max));
}

// With a start at 0, x = 0 shows only the right arrow, x = -230 shows both, and x = -920 shows
// only the left one.
void TuoluoScene::setLeftAndRightBtn() {
  if (!scrollView) return;
  const float x = scrollView->getInnerContainer()->getPositionX();
  setShown(getWidgetByName("BtnRight"), x > startX - kScrollWidth);
  setShown(getWidgetByName("BtnLeft"), x < startX);
}

bool TuoluoScene::buyLevel(int skill) {
  if (skill < 0 || skill >= kSkills) return false;
  const Skill which = static_cast<Skill>(skill);
  const int level = KeyValueStore::instance().getIntegerForKey(keys::skillLevel(skill));
  if (level >= skills::maxLevel(which)) return false;
  // The new level is handed over together with the price, so a refused payment leaves the level as
  // it was. The card is redrawn only after success, because it reads the level back from the save.
  if (!Purchase::pay(keys::currentMoney, skills::price(which, level),
                     {{keys::skillLevel(skill), level + 1}}))
    return false;
  setLevelInfo(skill);
  return true;
}

void TuoluoScene::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  playSound(kButtonSound);
  const std::string& name = static_cast<Node*>(sender)->getName();
  // The container moves towards negative x, so dividing by the negative width gives a positive
  // percent: x = -230 is 25, and a press on the right arrow then asks for 50.
  const float percent =
      scrollView ? scrollView->getInnerContainer()->getPositionX() * 100 / -kScrollWidth : 0;
  if (name == "BtnLeft" || name == "BtnRight") {
    if (scrollView)
      scrollView->scrollToPercentHorizontal(percent + (name == "BtnLeft" ? -25 : 25), 0.2f);
    // The scroll takes 0.2 seconds and has barely begun here; the later calls from update settle
    // the arrows.
    setLeftAndRightBtn();
  } else if (name.rfind("LevelUp", 0) == 0) {
    // The skill's number follows the seven letters of "LevelUp", so "LevelUp3" buys skill 3.
    if (!buyLevel(std::atoi(name.c_str() + 7))) MenuHint::showGBK(this, texts::kNoCoins);
  }
}

// The value functions look up the level they are given and never read the save, so the caller
// supplies the level.
int TuoluoScene::getOpenRush(int level) {
  return skills::value(Skill::OpenRush, level);
}
int TuoluoScene::getDethRush(int level) {
  return skills::value(Skill::DeathRush, level);
}
int TuoluoScene::getRushTime(int level) {
  return skills::value(Skill::RushTime, level);
}
int TuoluoScene::getJump(int level) {
  return skills::value(Skill::Jump, level);
}
int TuoluoScene::getDianjin(int level) {
  return skills::value(Skill::Dianjin, level);
}
int TuoluoScene::getBiaoxian(int level) {
  return skills::value(Skill::Biaoxian, level);
}
int TuoluoScene::getPower(int level) {
  return skills::value(Skill::Power, level);
}
int TuoluoScene::getCoin(int level) {
  return skills::value(Skill::Coin, level);
}

// A price belongs to the level already held: buyLevel charges the price at level 2 for the step
// from 2 to 3.
int TuoluoScene::getOpenRushCost(int level) {
  return skills::price(Skill::OpenRush, level);
}
int TuoluoScene::getDethRushCost(int level) {
  return skills::price(Skill::DeathRush, level);
}
int TuoluoScene::getRushTimeCost(int level) {
  return skills::price(Skill::RushTime, level);
}
int TuoluoScene::getJumpCost(int level) {
  return skills::price(Skill::Jump, level);
}
int TuoluoScene::getDianjinCost(int level) {
  return skills::price(Skill::Dianjin, level);
}
int TuoluoScene::getBiaoxianCost(int level) {
  return skills::price(Skill::Biaoxian, level);
}
int TuoluoScene::getPowerCost(int level) {
  return skills::price(Skill::Power, level);
}
int TuoluoScene::getCoinCost(int level) {
  return skills::price(Skill::Coin, level);
}
