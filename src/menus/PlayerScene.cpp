/*
 * Fills one layout with the data of the character in Global's currentRole, which serves as the
 * screen's selection. Buttons and keys lead to act, which buys through RoleProgress or RoleUnlock,
 * or switches the character, and then redraws what may have changed; setLeftArrow and
 * setRightArrow can also be called directly, as the swipe layer does. Widgets are found by name,
 * many of them numbered by slot, property or character. init must settle the role before the first
 * fill, and create the resource bar before listenForKeys asks it for its buttons.
 */
#include "menus/PlayerScene.h"

#include <cstdio>
#include <string>

#include "app/GBKToUTF8.h"
#include "app/Global.h"
#include "app/SavedKeys.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "menus/MenuHint.h"
#include "menus/MenuKeys.h"
#include "menus/MenuScreen.h"
#include "menus/PlayerTouchScene.h"
#include "menus/RoleProgress.h"
#include "menus/RoleUnlock.h"
#include "menus/UIBoard.h"
#include "texts/HubTexts.h"
#include "texts/ProgressTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kButtonSound = "music/jiemiananniu.ogg";
// One pattern for each equipment slot; the number filled in is the character's, so slot 1 of
// character 3 shows Player_weapon3.png.
constexpr const char* kEquipFrames[RoleProgress::kSlots] = {
    "Player_shoe%d.png", "Player_weapon%d.png", "Player_ornament%d.png"};

// Results longer than 63 characters are cut, so a new pattern has to stay short.
std::string numbered(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// The widget may be either kind of text. A null widget fails both casts and is ignored, so callers
// can pass a lookup straight in.
void setText(ui::Widget* widget, const std::string& text) {
  if (auto* atlas = dynamic_cast<ui::LabelAtlas*>(widget)) atlas->setText(text);
  if (auto* label = dynamic_cast<ui::Label*>(widget)) label->setText(text);
}

void show(ui::Widget* widget, bool visible) {
  if (widget) widget->setVisible(visible);
}

int shownRole() {
  return Global::instance().currentRole;
}

}  // namespace

Ptr<PlayerScene> PlayerScene::create() {
  return createWith<PlayerScene>();
}

ui::Widget* PlayerScene::find(const char* pattern, int number) {
  return getWidgetByName(numbered(pattern, number));
}

bool PlayerScene::init() {
  if (!TouchGroup::init()) return false;
  Global& global = Global::instance();
  global.isInRun = 0;
  timeSinceSetUp = 0;
  addScreenBackground(this, "gui/readyBg.jpg", -9);
  Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile("gui/ui_player.json");
  if (!layout) return false;
  addWidget(layout);
  for (const char* name :
       {"btn_lvlup", "btn_superLvlup", "btn_playerBuy", "LeftArrowBtn", "RightArrowBtn"})
    if (ui::Widget* button = getWidgetByName(name))
      button->addTouchEventListener(
          [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  for (int slot = 0; slot < RoleProgress::kSlots; ++slot)
    if (ui::Widget* button = find("EquipBuy%d", slot))
      button->addTouchEventListener(
          [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  setText(getWidgetByName("PlayerMaxLevel"), std::to_string(RoleProgress::kMaxLevel));

  // The screen opens on the first character still to unlock, else on the one chosen before.
  if (global.currentRole < 1 || global.currentRole > kRoles) global.currentRole = 1;
  // With characters 1 and 2 owned and 3 not, the screen opens on 3; with all four owned
  // currentRole stays as it was.
  for (int role = 1; role <= kRoles; ++role)
    if (!RoleUnlock::isOwned(role)) {
      global.currentRole = role;
      break;
    }
  for (int role = 1; role <= kRoles; ++role) {
    Ptr<Sprite> picture = Sprite::createWithSpriteFrameName(numbered("RoleIcon_%d.png", role));
    // The entry in pictures stays null when there is no picture, and showRole tests for that.
    if (!picture) continue;
    picture->setPosition(role == 1 ? 950 : 980, 440);
    picture->setScale(1.3f);
    addChild(picture, -8);
    pictures[role - 1] = picture.get();
  }
  for (int role = 1; role <= kRoles; ++role) showRole(role, role == shownRole());
  for (int slot = 0; slot < RoleProgress::kSlots; ++slot) setplayerEquipmentInfo(slot);
  setplayerValueInfo();
  setPlayerLock();
  setUpgradeBtn();

  Ptr<UIBoard> bar = UIBoard::create(UIBoard::kRoleScreen);
  uiBoard = bar.get();
  if (bar) addChild(bar, 10000);
  Ptr<PlayerTouchScene> swipe = PlayerTouchScene::create();
  if (swipe) {
    swipe->setPlayerScene(this);
    addChild(swipe, 10001);
  }
  listenForKeys();
  scheduleUpdate();
  return true;
}

// Left and Right switch the character, as the arrows do; Up and Down walk the unlock button, the
// two level-ups, the three equipment upgrades and the resource bar's shop buttons; Enter / A
// presses, the back key leaves.
void PlayerScene::listenForKeys() {
  // The unlock button must stay first, because switchTo focuses index 0 for a character not owned.
  std::vector<ui::Widget*> travel = {getWidgetByName("btn_playerBuy"), getWidgetByName("btn_lvlup"),
                                     getWidgetByName("btn_superLvlup")};
  for (int slot = 0; slot < RoleProgress::kSlots; ++slot)
    travel.push_back(find("EquipBuy%d", slot));
  if (uiBoard)
    for (const char* name : {"btn_addBlood", "btn_addGold"})
      travel.push_back(uiBoard->getWidgetByName(name));
  keyFocus.setButtons(travel);
  listenForMenuKeys(
      this,
      [this](MenuKey key) {
        // Uses the arrow buttons' names, so a key gets the same sound and refresh as a tap.
        if (key == MenuKey::Left) act("LeftArrowBtn");
        if (key == MenuKey::Right) act("RightArrowBtn");
        if (key == MenuKey::Left || key == MenuKey::Right) return;
        keyFocus.handleKey(key, [this](ui::Widget* button) {
          // The resource bar is offered the button first; one it does not take goes to act by its
          // name.
          if (!uiBoard || !uiBoard->press(button)) act(button->getName());
        });
      },
      [this] {
        if (uiBoard) uiBoard->goBack();
      });
}

void PlayerScene::update(float frameTime) {
  timeSinceSetUp += frameTime;
  // Amounts bought from the resource bar show here too.
  if (double(timeSinceSetUp) - double(kRefreshAfter) > 0.0000001) {
    setPlayerLock();
    setplayerValueInfo();
  }
}

int PlayerScene::getPlayerProperty(int t) {
  return RoleProgress::property(shownRole(), t, RoleProgress::level(shownRole()));
}

int PlayerScene::getPlayerProperty(int c, int t, int level) {
  return RoleProgress::property(c, t, level);
}

void PlayerScene::showRole(int role, bool shown) {
  if (Sprite* picture = pictures[role - 1]) picture->setVisible(shown);
  show(find("PlayerName%d", role), shown);
  show(find("shuoming%d", role), shown);
  if (ui::Widget* dot = find("Point%d", role)) dot->setBright(shown);
}

void PlayerScene::setplayerEquipmentInfo(int slot) {
  const int role = shownRole();
  const int level = RoleProgress::equipLevel(role, slot);
  const bool atMax = level > RoleProgress::kMaxLevel - 1;
  // At the top level there is nothing left to buy: no price and no button.
  setText(find("EquipLab%d", slot),
          atMax ? "------" : std::to_string(RoleProgress::equipPrice(slot, level)));
  setText(find("EquipCurValue%d", slot), std::to_string(RoleProgress::equipValue(level)));
  // The preview counts a level as worth 5, so a current value of 20 shows 25 as the next; a
  // different step in equipValue has to be followed here.
  setText(find("EquipNextValue%d", slot),
          atMax ? "------" : std::to_string(RoleProgress::equipValue(level) + 5));
  show(find("EquipBuy%d", slot), !atMax);
  show(find("EquipLabel%d", slot), !atMax);
  show(find("EquipMaxLabel%d", slot), atMax);
  if (auto* icon = dynamic_cast<ui::ImageView*>(find("EquipIcon%d", slot)))
    icon->loadTexture(numbered(kEquipFrames[slot], role), ui::TextureResType::Plist);
}

void PlayerScene::setplayerValueInfo() {
  const int role = shownRole();
  const int level = RoleProgress::level(role);
  const bool atMax = level >= RoleProgress::kMaxLevel;
  setText(getWidgetByName("PlayerCurLevel"), std::to_string(level));
  for (int t = 0; t < RoleProgress::kProperties; ++t) {
    // The background's length compares characters: this one's property at level 10 over the last
    // character's. 60 against 80 gives 0.75, and the last character itself gets 1.
    if (ui::Widget* background = find("PlayerValueBarBg%d", t))
      background->setScaleX(static_cast<float>(getPlayerProperty(role, t, 10)) /
                            static_cast<float>(getPlayerProperty(kRoles, t, 10)));
    // The fill shows the level out of 10, not the property's value: level 3 gives 30 percent.
    if (auto* bar = dynamic_cast<ui::LoadingBar*>(find("PlayerValueBar%d", t)))
      bar->setPercent(static_cast<float>(level * 100 / 10));
    setText(find("PlayerNextValue%d", t), std::to_string(getPlayerProperty(t)));
  }
  setText(getWidgetByName("label_lvlupPrice"),
          atMax ? "------" : std::to_string(RoleProgress::levelPrice(level)));
  showLevelCaptions(atMax);
}

void PlayerScene::showLevelCaptions(bool atMax) {
  show(getWidgetByName("img_shengji"), !atMax);
  show(getWidgetByName("img_qianglishengji"), !atMax);
  show(getWidgetByName("label_shengji"), atMax);
  show(getWidgetByName("label_max"), atMax);
  if (ui::Widget* button = getWidgetByName("btn_lvlup")) {
    button->setTouchEnabled(!atMax);
    button->setVisible(!atMax);
  }
  if (ui::Widget* button = getWidgetByName("btn_superLvlup")) {
    button->setTouchEnabled(!atMax);
    // Scale 0 hides this button and 0.8 is its size when shown, while btn_lvlup above is hidden by
    // its visibility.
    button->setScale(atMax ? 0 : 0.8f);
  }
}

void PlayerScene::setPlayerLock() {
  const int role = shownRole();
  const bool owned = RoleUnlock::isOwned(role);
  show(getWidgetByName("btn_playerBuy"), !owned);
  // An owned character has no price to show, so the price widgets are left as they are.
  if (owned) return;
  const std::string price = RoleUnlock::priceText(role);
  show(getWidgetByName("buyCostIcon"), !price.empty());
  setText(getWidgetByName("label_buycost"), price);
}

// Only the level counts here, not ownership: below the top level the buttons stay active for a
// locked character too, so a press reaches act and can bring the unlock warning.
void PlayerScene::setUpgradeBtn() {
  const bool canRaise = RoleProgress::level(shownRole()) <= RoleProgress::kMaxLevel - 1;
  for (const char* name : {"btn_lvlup", "btn_superLvlup"})
    if (ui::Widget* button = getWidgetByName(name)) button->setTouchEnabled(canRaise);
}

void PlayerScene::setLeftArrow() {
  switchTo(RoleUnlock::neighbour(shownRole(), -1));
}

void PlayerScene::setRightArrow() {
  switchTo(RoleUnlock::neighbour(shownRole(), +1));
}

// The old character is hidden before currentRole changes, and the refreshes come after, since they
// read the role through shownRole. Only an owned character is stored as playerType, so browsing a
// locked one leaves the saved choice alone.
void PlayerScene::switchTo(int role) {
  AudioEngine::instance().stopAllEffects();
  showRole(shownRole(), false);
  Global::instance().currentRole = role;
  showRole(role, true);
  if (RoleUnlock::isOwned(role)) KeyValueStore::instance().setIntegerForKey(keys::playerType, role);
  for (int slot = 0; slot < RoleProgress::kSlots; ++slot) setplayerEquipmentInfo(slot);
  setplayerValueInfo();
  setPlayerLock();
  setUpgradeBtn();
  // A character to unlock offers its unlock button first; an owned one goes on where it was.
  if (!RoleUnlock::isOwned(role))
    keyFocus.focusAt(0);
  else
    keyFocus.refresh();
}

bool PlayerScene::BuySuccess() {
  return RoleUnlock::tryUnlock(shownRole());
}

void PlayerScene::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  act(static_cast<Node*>(sender)->getName());
}

void PlayerScene::act(const std::string& name) {
  playSound(kButtonSound);
  const int role = shownRole();
  // Stays Bought for the arrows and for unknown names, so no warning follows them.
  RoleProgress::Result result = RoleProgress::Result::Bought;
  const char* notOwnedWarning = texts::kUnlockRoleFirst;
  if (name == "btn_playerBuy") {
    // The unlock is tried first; a failed try shows the diamonds hint only if the character is
    // still locked, so a press on one already owned stays quiet.
    if (!BuySuccess() && !RoleUnlock::isOwned(role)) MenuHint::showGBK(this, texts::kNoDiamonds);
    setPlayerLock();
    return;
  } else if (name == "btn_lvlup") {
    result = RoleProgress::buyLevel(role);
  } else if (name == "btn_superLvlup") {
    notOwnedWarning = texts::kUnlockRoleFirstBang;
    result = RoleProgress::superLevelUp(role);
  } else if (name.rfind("EquipBuy", 0) == 0) {
    // The slot is the name's last digit, EquipBuy2 giving 2, which works for single-digit slots
    // only.
    const int slot = name.back() - '0';
    result = RoleProgress::buyEquipment(role, slot);
    setplayerEquipmentInfo(slot);
  } else if (name == "LeftArrowBtn") {
    setLeftArrow();
  } else if (name == "RightArrowBtn") {
    setRightArrow();
  }
  if (result == RoleProgress::Result::NotOwned) showWarning(notOwnedWarning);
  if (result == RoleProgress::Result::NoCoins) MenuHint::showGBK(this, texts::kNoCoins);
  setplayerValueInfo();
  setUpgradeBtn();
}

// Removing the old label by its tag keeps quick presses from stacking warnings. The label rises 50
// points and grows from 0.8 to 1 over one second, fading in the second half; it then stays as an
// invisible child until the next warning replaces it.
void PlayerScene::showWarning(const char* gbkText) {
  removeChildByTag(kWarningTag);
  Ptr<ui::Label> warning = ui::Label::create();
  std::string text = gbkText;
  GBKToUTF8(text);
  warning->setFontName("fonts/jianzhunyuan_0.fnt");
  warning->setText(text);
  warning->setColor({255, 33, 33});
  warning->setPosition(400, 200);
  warning->setScale(0.8f);
  addChild(warning, 10000, kWarningTag);
  warning->runAction(MoveBy::create(1.0f, {0, 50}));
  warning->runAction(ScaleTo::create(1.0f, 1.0f));
  warning->runAction(Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.5f)));
}
