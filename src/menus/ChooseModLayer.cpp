/*
 * Builds the hub menu from a layout file and sends both touch releases and key presses through
 * callBack, which tells the buttons apart by widget name. A mode card stores the chosen mode and
 * opens the level map or the ready screen, two of the doors replace the scene, and the rest lay a
 * child over this menu. init fills modeButtons before it hands the travel order to focusRing, so
 * the cards come first for the keys. Paths that leave the menu switch uiBoard off first.
 */
#include "menus/ChooseModLayer.h"

#include <iterator>
#include <vector>

#include "app/GameMode.h"
#include "app/Global.h"
#include "app/HostBridge.h"
#include "app/SceneWithLayer.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUIReader.h"
#include "menus/AboutLayer.h"
#include "menus/HelpLayer.h"
#include "menus/MenuHint.h"
#include "menus/MenuKeys.h"
#include "menus/MenuScreen.h"
#include "menus/OptionLayer.h"
#include "menus/PlayerScene.h"
#include "menus/PopupBoard.h"
#include "menus/ShopLayer.h"
#include "menus/SignLayer.h"
#include "menus/TaskLayer.h"
#include "menus/TuoluoScene.h"
#include "menus/UIBoard.h"
#include "texts/HubTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kButtonSound = "music/jiemiananniu.ogg";
// The order matters: callBack starts level mode for entry 0 and endless mode for entry 1, and
// modeButtons uses the same indexes.
constexpr const char* kModeButtons[] = {"btn_mod_chuangguan", "btn_mod_jinji"};
// The doors to the other menus; the screens behind them come later and say so until then.
constexpr const char* kKeyTravelDoors[] = {"btn_gift",  "btn_task",  "btn_set", "btn_help",
                                           "btn_about", "btn_skill", "btn_role"};

}  // namespace

Ptr<ChooseModLayer> ChooseModLayer::create() {
  return createWith<ChooseModLayer>();
}

// Fails only when the base layer or the layout cannot be set up. A missing button, bar or sign
// layer is skipped and the menu still opens.
bool ChooseModLayer::init() {
  if (!TouchGroup::init()) return false;
  Global& global = Global::instance();
  global.isInRun = 0;
  listenForMenuKeys(
      this, [this](MenuKey key) { onMenuKey(key); }, [] { QuitGame(); });
  startMenuMusicAfterRun();

  Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile("gui/ui_chooseMod.json");
  if (!layout) return false;
  addWidget(layout);
  addScreenBackground(this, "gui/chooseModBg.jpg", -9);
  // Gives null when the layout has no button of that name. focusRing drops nulls, so such a door
  // simply falls out of the key order.
  auto hook = [this](const char* name) {
    auto* button = dynamic_cast<ui::Button*>(getWidgetByName(name));
    if (button)
      button->addTouchEventListener(
          [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
    return button;
  };
  for (int mode = 0; mode < 2; ++mode) {
    modeButtons[mode] = hook(kModeButtons[mode]);
    if (!modeButtons[mode]) continue;
    // The two cards spring up into place, one after the other.
    const Vec2 home = modeButtons[mode]->getPosition();
    // The home position has to be read before this shift, because MoveTo ends there. Card 0 starts
    // at once and lands after 0.35 s; card 1 waits 0.08 s and lands after 0.43 s.
    modeButtons[mode]->setPosition(home - Vec2{0, 80});
    modeButtons[mode]->runAction(Sequence::create(
        DelayTime::create(0.08f * mode), EaseBackOut::create(MoveTo::create(0.35f, home))));
  }
  // Keys walk the two cards first, then the doors along the bottom, then the side column.
  std::vector<ui::Widget*> travel(std::begin(modeButtons), std::end(modeButtons));
  for (const char* name : kKeyTravelDoors) travel.push_back(hook(name));
  focusRing.setButtons(travel);

  Ptr<UIBoard> bar = UIBoard::create(UIBoard::kModeMenu);
  uiBoard = bar.get();
  if (bar) addChild(bar, 9998);
  // The day's gate: it takes itself away when today is already signed.
  if (Ptr<SignLayer> sign = SignLayer::create()) addChild(sign, 10000);
  return true;
}

// Acts on the release alone, so the other touch phases neither play the sound nor open anything.
void ChooseModLayer::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  playSound(kButtonSound);
  auto* widget = static_cast<ui::Widget*>(sender);
  const std::string& name = widget->getName();
  if (name == kModeButtons[0]) {
    enterMode(modeButtons[0], GameMode::kLevel);
  } else if (name == kModeButtons[1]) {
    enterMode(modeButtons[1], GameMode::kEndless);
  } else if (name == "btn_role") {
    if (uiBoard) uiBoard->setAllEnable(false);
    engine::Director::instance().replaceScene(getSceneWithLayer(PlayerScene::create()));
  } else if (name == "btn_skill") {
    if (uiBoard) uiBoard->setAllEnable(false);
    engine::Director::instance().replaceScene(getSceneWithLayer(TuoluoScene::create()));
  } else if (name == "btn_gift") {
    // The tag lookup keeps a single shop open: another release while it is there adds no second
    // one.
    if (!getChildByTag(ShopLayer::kTag))
      if (engine::Ptr<ShopLayer> shop = ShopLayer::create())
        addChild(shop, ShopLayer::kZOrder, ShopLayer::kTag);
  } else {
    openBoard(name);
  }
}

bool ChooseModLayer::openBoard(const std::string& button) {
  // Only the branch whose name matches creates a board. The Ptr<Node> casts give the different
  // layer types one common type for the conditional.
  Ptr<Node> board = button == "btn_task"    ? Ptr<Node>(TaskLayer::create())
                    : button == "btn_set"   ? Ptr<Node>(OptionLayer::create())
                    : button == "btn_help"  ? Ptr<Node>(HelpLayer::create())
                    : button == "btn_about" ? Ptr<Node>(AboutLayer::create())
                                            : nullptr;
  if (!board) return false;
  // One above the sign layer's 10000 and above the bar's 9998, so an open board is drawn over
  // both.
  addChild(board, 10001);
  return true;
}

// The cards' touch flag doubles as the mark that a mode was already chosen. Both cards lose it, so
// a second release on either returns at the first line, and FocusRing::focused() no longer offers
// them to the keys either. The mode is stored before the next screen opens.
void ChooseModLayer::enterMode(ui::Button* button, int mode) {
  if (button && !button->isTouchEnabled()) return;  // the first release already left
  Global::instance().gameMode = mode;
  if (button) button->setTouchEnabled(false);
  for (ui::Button* other : modeButtons)
    if (other) other->setTouchEnabled(false);
  if (uiBoard) uiBoard->setAllEnable(false);
  if (mode == GameMode::kLevel)
    openLevelMap();
  else
    openReady();
}

// A key press is passed on as a finished touch, so it takes the same path as a release. With no
// button that can be pressed, focused() gives null and the key does nothing.
void ChooseModLayer::onMenuKey(MenuKey key) {
  if (key == MenuKey::Press) {
    if (ui::Widget* button = focusRing.focused()) callBack(button, TouchEventType::Ended);
    return;
  }
  focusRing.move(key == MenuKey::Left || key == MenuKey::Up ? -1 : 1);
}
