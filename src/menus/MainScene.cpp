/*
 * Builds the ready screen from its JSON layout and turns presses into character switches,
 * purchases or the start of a run. Hooked touches and keys meet in act(), which picks the action
 * by widget name; a swipe calls the arrow methods directly. Global's currentRole is the character
 * shown, owned or not, while the store remembers only an owned one, so the labels and pictures
 * must be redrawn after each switch. Setup order counts: the mode setup makes uiBoard and
 * setUpProps() finds startButton before setUpRoles() and focusKeys() use them.
 */
#include "menus/MainScene.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/BloodTool.h"
#include "app/GBKToUTF8.h"
#include "app/GameMode.h"
#include "app/Global.h"
#include "app/LevelIndex.h"
#include "app/LoadMode.h"
#include "app/SaveHelpers.h"
#include "app/SavedKeys.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "menus/LevelChoice.h"
#include "menus/MainTouchScene.h"
#include "menus/MenuHint.h"
#include "menus/MenuKeys.h"
#include "menus/MenuScreen.h"
#include "menus/ReadyShop.h"
#include "menus/RoleUnlock.h"
#include "menus/SkillBoard.h"
#include "menus/UIBoard.h"
#include "texts/HubTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kButtonSound = "music/jiemiananniu.ogg";
// Indexed by button position; the value is the skill number whose level key is read, so
// SkillLevel_0 shows the level of skill 6.
constexpr int kSkillOfButton[MainScene::kSkillButtons] = {6, 5, 7};  // power, performance, coins
constexpr int kMaxRoleLevel = 10;
const Color3B kNotOwnedTint{96, 92, 120};

KeyValueStore& store() {
  return KeyValueStore::instance();
}

// `pattern` must hold exactly one %d: "Name%d" with 2 gives "Name2". A result over 47 characters
// is cut short, and the widget lookup would then use the wrong name.
std::string numbered(const char* pattern, int n) {
  char name[48];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

std::string fromGBK(const std::string& gbk) {
  std::string text = gbk;
  GBKToUTF8(text);
  return text;
}

// Accepts either kind of label. A null widget fails both casts, so callers can pass a lookup
// result without checking it.
void setText(ui::Widget* widget, const std::string& text) {
  if (auto* atlas = dynamic_cast<ui::LabelAtlas*>(widget)) atlas->setText(text);
  if (auto* label = dynamic_cast<ui::Label*>(widget)) label->setText(text);
}

}  // namespace

Ptr<MainScene> MainScene::create() {
  return createWith<MainScene>();
}

bool MainScene::init() {
  if (!TouchGroup::init()) return false;
  Global& global = Global::instance();
  timeSinceSetUp = 0;
  global.isInRun = 0;
  listenForMenuKeys(
      this,
      [this](MenuKey key) {
        // The arrow keys reuse the buttons' names, so they get the same sound and the same guards
        // as a touch.
        if (key == MenuKey::Left) act("BtnLeft");
        if (key == MenuKey::Right) act("BtnRight");
        if (key == MenuKey::Up || key == MenuKey::Down) keyFocus.move(key == MenuKey::Up ? -1 : 1);
        if (key != MenuKey::Press) return;
        ui::Widget* button = keyFocus.focused();
        // The resource bar gets the first try, since its shop buttons are in the focus ring but
        // act() has no case for them. What it does not take goes on by name; with nothing focused,
        // Press means Start.
        if (!button || !uiBoard || !uiBoard->press(button))
          act(button ? button->getName() : "btn_start");
      },
      [this] {
        if (!leaving && uiBoard) uiBoard->goBack();
      });
  startMenuMusicAfterRun();
  Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile("gui/ui_main.json");
  if (!layout) return false;
  addWidget(layout);
  if (global.gameMode == GameMode::kLevel)
    setUpLevelMode();
  else
    setUpEndlessMode();
  setUpProps();
  // A blessing bought earlier and not used is dropped whenever the screen is set up.
  store().setIntegerForKey(keys::awordIndex, 0);
  showBlessing(0);
  addScreenBackground(this, "gui/readyBg.jpg", -10);
  setUpRoles();
  setPlayerLevel();
  setPlayerSkill();
  setPlayerLock();

  Ptr<MainTouchScene> swipe = MainTouchScene::create();
  // The swipe layer keeps a plain pointer back to this screen and ignores touches until it is set.
  swipe->setReadyScreen(this);
  addChild(swipe, 10001);
  focusKeys();
  scheduleUpdate();
  return true;
}

// Left and Right switch the character; Up and Down walk the skills, the props, the unlock button,
// the resource bar's shop buttons and Start (where the focus begins, and from where Down goes
// round to the first skill), passing over what this mode hides.
void MainScene::focusKeys() {
  // Start has to stay the last entry, because the focus is placed on index size - 1 at the end.
  std::vector<ui::Widget*> travel;
  for (int k = 0; k < kSkillButtons; ++k)
    travel.push_back(getWidgetByName(numbered("SkillBtn_%d", k)));
  for (int button = 0; button < ReadyShop::kPropButtons; ++button)
    travel.push_back(getWidgetByName(numbered("btn_prop_1_%d", button)));
  travel.push_back(getWidgetByName("btn_playerBuy_0"));
  if (uiBoard)
    for (const char* name : {"btn_addBlood", "btn_addGold"})
      travel.push_back(uiBoard->getWidgetByName(name));
  travel.push_back(startButton);
  keyFocus.setButtons(travel);
  keyFocus.focusAt(static_cast<int>(travel.size()) - 1);
}

void MainScene::setUpLevelMode() {
  Global& global = Global::instance();
  for (const char* name : {"LevelTitle", "title_target"})
    if (ui::Widget* w = getWidgetByName(name)) w->setVisible(true);
  for (const char* name : {"SkillUI", "scrollView_prop_0", "title_item"})
    if (ui::Widget* w = getWidgetByName(name)) w->setVisible(false);
  readLevelIndex();
  setText(getWidgetByName("LevelNumber"), std::to_string(global.levelIndex));
  // Only the levels of the goal table have targets; nothing reads past its last row.
  const bool playable =
      global.levelIndex >= 1 && global.levelIndex <= LevelChoice::playableLevels();
  // Levels count from 1 and the table from 0: level 5 reads row 4. Outside the playable range the
  // row stays null and all three target texts are blanked.
  const LevelTaskTemplate* row =
      playable ? &global.levelTaskTemplates[global.levelIndex - 1] : nullptr;
  setText(getWidgetByName("LevelTaskText1"), row ? fromGBK(texts::kReachGoal) : "");
  setText(getWidgetByName("LevelTaskText2"), row ? fromGBK(row->target2Text) : "");
  setText(getWidgetByName("LevelTaskText3"), row ? fromGBK(row->target3Text) : "");
  Ptr<UIBoard> bar = UIBoard::create(UIBoard::kReadyLevel);
  // A plain pointer to the bar, which lives on as a child of this screen. It stays null if the bar
  // could not be made, so its users check it.
  uiBoard = bar.get();
  if (bar) addChild(bar, 10000);
}

void MainScene::setUpEndlessMode() {
  for (const char* name : {"LevelTitle", "title_target"})
    if (ui::Widget* w = getWidgetByName(name)) w->setVisible(false);
  for (const char* name : {"SkillUI", "scrollView_prop_0", "title_item"})
    if (ui::Widget* w = getWidgetByName(name)) w->setVisible(true);
  Ptr<UIBoard> bar = UIBoard::create(UIBoard::kReadyEndless);
  uiBoard = bar.get();
  if (bar) addChild(bar, 10000);
}

// Names missing from the layout are skipped. The listener passes every touch phase on; callBack()
// drops all but the release.
void MainScene::hook(const std::string& name) {
  if (ui::Widget* widget = getWidgetByName(name))
    widget->addTouchEventListener(
        [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
}

void MainScene::setUpProps() {
  startButton = dynamic_cast<ui::Button*>(getWidgetByName("btn_start"));
  hook("btn_start");
  for (int k = 0; k < kSkillButtons; ++k) {
    hook(numbered("SkillBtn_%d", k));
    skillLevels[k] = dynamic_cast<ui::LabelAtlas*>(getWidgetByName(numbered("SkillLevel_%d", k)));
  }
  for (int button = 0; button < ReadyShop::kPropButtons; ++button) {
    hook(numbered("btn_prop_1_%d", button));
    setText(getWidgetByName(numbered("label_propPrice_1_%d", button)),
            std::to_string(ReadyShop::priceOf(button)));
    // Button 0 sells the blessing, which has a price but no count, so propCounts[0] stays null.
    // The array has four slots, so kPropButtons must not grow past 4 without it.
    if (button == 0) continue;
    propCounts[button] =
        dynamic_cast<ui::LabelAtlas*>(getWidgetByName(numbered("label_propCount_1_%d", button)));
    if (propCounts[button]) propCounts[button]->setText(std::to_string(ReadyShop::countOf(button)));
  }
}

void MainScene::setUpRoles() {
  Global& global = Global::instance();
  global.currentRole = store().getIntegerForKey(keys::playerType);
  // Any stored value outside 1 to 4 falls back to character 1; the role - 1 indexing of pictures,
  // names and dots relies on this range.
  if (global.currentRole < 1 || global.currentRole > kRoles) global.currentRole = 1;
  // The stage the character stands on, behind the pictures.
  if (Ptr<Sprite> stage = Sprite::createWithSpriteFrameName("hub_stage.png")) {
    stage->setPosition(975, 500);
    addChild(stage, -9);
  }
  for (int role = 1; role <= kRoles; ++role) {
    names[role - 1] = getWidgetByName(numbered("Name%d", role));
    dots[role - 1] = dynamic_cast<ui::Button*>(getWidgetByName(numbered("Point%d", role)));
    Ptr<Sprite> picture = Sprite::createWithSpriteFrameName(numbered("RoleIcon_%d.png", role));
    if (picture) {
      picture->setPosition(role == 1 ? 950 : 980, 440);
      // The same scale the breathing loop returns to. Only the height changes, from 1.3 to 1.34
      // and back in 1.8 seconds; a different value here would make the first breath jump.
      picture->setScale(1.3f);
      addChild(picture, -8);
      pictures[role - 1] = picture.get();
      // Standing on the stage, the character breathes.
      picture->runAction(RepeatForever::create(
          Sequence::create(EaseSineInOut::create(ScaleTo::create(0.9f, 1.3f, 1.34f)),
                           EaseSineInOut::create(ScaleTo::create(0.9f, 1.3f, 1.3f)))));
    }
  }
  roleLevel = dynamic_cast<ui::LabelAtlas*>(getWidgetByName("CurLevelNum"));
  setText(getWidgetByName("MaxLevelNum"), std::to_string(kMaxRoleLevel));
  for (const char* name : {"BtnLeft", "BtnRight", "btn_playerBuy_0"}) hook(name);
  // Hidden until setPlayerLock() has checked ownership, which init() does after this.
  if (ui::Widget* buy = getWidgetByName("btn_playerBuy_0")) buy->setVisible(false);
  showRole();
}

// Null for a number outside 1 to 4, and also when the picture's sprite could not be created.
Sprite* MainScene::getRolePicture(int role) const {
  return role >= 1 && role <= kRoles ? pictures[role - 1] : nullptr;
}

// Redraws everything that depends on which character is current and whether it is owned, so it
// must follow both a switch and an unlock. All pictures get the current one's tint, but just that
// one is visible. The dimmed Start button is still answered by pressStart(), which makes its own
// ownership check.
void MainScene::showRole() {
  const int current = Global::instance().currentRole;
  const bool owned = RoleUnlock::isOwned(current);
  for (int role = 1; role <= kRoles; ++role) {
    const bool shown = role == current;
    if (pictures[role - 1]) {
      pictures[role - 1]->setVisible(shown);
      // A character still to unlock stands in shadow.
      pictures[role - 1]->setColor(owned ? Color3B{255, 255, 255} : kNotOwnedTint);
    }
    if (names[role - 1]) names[role - 1]->setVisible(shown);
    if (dots[role - 1]) dots[role - 1]->setBright(shown);
  }
  if (startButton) startButton->setBright(owned);
}

// The counter goes back to zero only in init(), so 0.2 seconds is a delay before the first
// refresh, not an interval: from then on the labels are read again each frame. This is how levels
// changed in the store by other code reach the screen.
void MainScene::update(float frameTime) {
  timeSinceSetUp += frameTime;
  if (static_cast<double>(timeSinceSetUp) - kRefreshAfter > 1e-7) {
    setPlayerSkill();
    setPlayerLock();
    setPlayerLevel();
  }
}

void MainScene::setPlayerLevel() {
  if (roleLevel)
    roleLevel->setText(std::to_string(
        store().getIntegerForKey(keys::contentLevel(Global::instance().currentRole))));
}

void MainScene::setPlayerSkill() {
  for (int k = 0; k < kSkillButtons; ++k)
    if (skillLevels[k])
      skillLevels[k]->setText(
          std::to_string(store().getIntegerForKey(keys::skillLevel(kSkillOfButton[k]))));
}

void MainScene::setPlayerLock() {
  const int role = Global::instance().currentRole;
  ui::Widget* buy = getWidgetByName("btn_playerBuy_0");
  // An owned character returns early and leaves the old price text in place; the next locked one
  // overwrites it.
  if (RoleUnlock::isOwned(role)) {
    if (buy) buy->setVisible(false);
    return;
  }
  if (buy) buy->setVisible(true);
  const std::string price = RoleUnlock::priceText(role);
  if (ui::Widget* icon = getWidgetByName("buyCostIcon")) icon->setVisible(!price.empty());
  setText(getWidgetByName("label_buycost"), price);
}

void MainScene::setLeftArrow() {
  switchRole(-1);
}

void MainScene::setRightArrow() {
  switchRole(1);
}

// Reached through act() from the arrows and straight from the swipe layer, which therefore skips
// the busy check and the button sound. currentRole has to change first, as all the calls after it
// read it.
void MainScene::switchRole(int step) {
  Global& global = Global::instance();
  global.currentRole = RoleUnlock::neighbour(global.currentRole, step);
  setPlayerLock();
  // A character that is not owned is shown but not remembered.
  if (RoleUnlock::isOwned(global.currentRole))
    store().setIntegerForKey(keys::playerType, global.currentRole);
  showRole();
  setPlayerLevel();
}

// The outcome of tryUnlock() is not read here: showRole() asks for ownership again, so a refused
// unlock leaves the character in shadow.
void MainScene::BuySuccess() {
  RoleUnlock::tryUnlock(Global::instance().currentRole);
  showRole();
}

void MainScene::setAllEnable(bool enable) {
  if (startButton) startButton->setTouchEnabled(enable);
  if (uiBoard) uiBoard->setAllEnable(enable);
}

void MainScene::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  act(static_cast<Node*>(sender)->getName());
}

void MainScene::act(const std::string& name) {
  Global& global = Global::instance();
  // One release at a time, and none once a run is being started.
  if (global.isReadyScreenBusy || leaving) return;
  // Blocks a nested act() while this one runs. The branches below must not return early, or the
  // flag would stay up and the screen would ignore all later presses.
  global.isReadyScreenBusy = true;
  playSound(kButtonSound);
  if (name == "btn_start") {
    pressStart();
  } else if (name == "BtnLeft") {
    setLeftArrow();
  } else if (name == "BtnRight") {
    setRightArrow();
  } else if (name == "btn_playerBuy_0") {
    pressUnlock();
  } else if (name == "btn_prop_1_0") {
    // This exact name must be tested before the prefix below, which it also matches; otherwise the
    // blessing would be sold as prop 0.
    buyBlessing();
  } else if (name.rfind("btn_prop_1_", 0) == 0) {
    // The prefix is 11 characters long, so "btn_prop_1_3" gives 3.
    buyProp(std::atoi(name.c_str() + 11));
  } else if (name.rfind("SkillBtn_", 0) == 0) {
    // Reads the single digit after the 9-character prefix: "SkillBtn_2" gives 2.
    openSkillBoard(name[9] - '0');
  }
  global.isReadyScreenBusy = false;
}

void MainScene::openSkillBoard(int position) {
  if (getChildByTag(SkillBoard::kTag)) return;  // one board at a time
  if (Ptr<SkillBoard> board = SkillBoard::create(position))
    addChild(board, SkillBoard::kZOrder, SkillBoard::kTag);
}

void MainScene::hint(const char* gbkText) {
  MenuHint::showGBK(this, gbkText);
}

// The refusals come before anything is spent: a locked character costs no energy. Level mode
// checks the level number instead and takes no energy here.
void MainScene::pressStart() {
  Global& global = Global::instance();
  if (!RoleUnlock::isOwned(global.currentRole)) {
    hint(texts::kUnlockFirst);
    return;
  }
  if (global.gameMode == GameMode::kLevel) {
    if (global.levelIndex < 1 || global.levelIndex > LevelChoice::playableLevels()) {
      hint(texts::kComingSoon);
      return;
    }
  } else {
    if (!BloodTool::deleteBlood()) {
      hint(texts::kNoEnergy);
      if (uiBoard) uiBoard->flashEnergy();
      return;
    }
    unscheduleUpdate();
    saveAndAdd(keys::task1, 1);  // runs started today, for the daily tasks
    store().flush();
  }
  // Set before the loading screen opens, so that later presses, swipes and the back key are
  // ignored.
  leaving = true;
  setAllEnable(false);
  openLoading(LoadMode::kIntoRun);
}

void MainScene::pressUnlock() {
  const int role = Global::instance().currentRole;
  const PlayerLockTemplate* lock = RoleUnlock::record(role);
  // Only a diamond price is checked here, and holding exactly the price is enough. Other
  // characters go straight to the unlock attempt.
  if (lock && lock->costsDiamonds &&
      store().getIntegerForKey(keys::currentDiamond) < lock->diamondPrice) {
    hint(texts::kNoDiamonds);
    return;
  }
  BuySuccess();
  // BuySuccess() redraws the character but not the unlock button and its price, so they are
  // refreshed here.
  setPlayerLock();
}

void MainScene::buyBlessing() {
  // The result counts from 1, with 0 for a refused purchase, while the labels count from 0:
  // blessing 3 lights label 2.
  int blessing = ReadyShop::buyBlessing([] { return lrand48(); });
  if (blessing == 0) {
    hint(texts::kNoCoins);
    return;
  }
  showBlessing(blessing);
  // The new blessing pops up, so a second purchase visibly changes it.
  if (ui::Widget* drawn = getWidgetByName(numbered("label_shenshengzhufu_%d", blessing - 1))) {
    // A second purchase within 0.3 seconds would otherwise leave two scale actions running on the
    // same label.
    drawn->stopAllActions();
    drawn->setScale(0.4f);
    drawn->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)));
  }
}

// 0 means no blessing: it hides every kind and shows the "none" label instead.
void MainScene::showBlessing(int blessing) {
  for (int b = 1; b <= kBlessingKinds; ++b)
    if (ui::Widget* label = getWidgetByName(numbered("label_shenshengzhufu_%d", b - 1)))
      label->setVisible(b == blessing);
  if (ui::Widget* none = getWidgetByName("label_shenshengzhufu_none"))
    none->setVisible(blessing == 0);
}

// `button` comes from the widget's name and indexes propCounts unchecked, so it must stay below 4.
// A negative count means the purchase was refused; otherwise it is the new total to show.
void MainScene::buyProp(int button) {
  int count = ReadyShop::buyProp(button);
  if (count < 0) {
    hint(texts::kNoCoins);
    return;
  }
  if (propCounts[button]) propCounts[button]->setText(std::to_string(count));
}
