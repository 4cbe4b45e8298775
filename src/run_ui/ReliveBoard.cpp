/*
 * Asks once whether a fallen runner goes on, and carries out the answer. Taps and keys both end in
 * callBack, where the answered flag lets only the first one through. Reliving goes from
 * getCallback to reliveCallBack, which updates the save, the engine, the runner and the HUD, and
 * then the board shrinks and removes itself. Giving up sets the kind of results and ends the run
 * through GameScene.
 */
#include "run_ui/ReliveBoard.h"

#include "app/GameMode.h"
#include "app/Global.h"
#include "app/SavedKeys.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIReader.h"
#include "run/GameScene.h"
#include "run/Player.h"
#include "run/RunGlobals.h"
#include "run_ui/BoardKeys.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/OverLayer.h"

using namespace engine;

Ptr<ReliveBoard> ReliveBoard::create() {
  return createWith<ReliveBoard>();
}

bool ReliveBoard::init() {
  if (!TouchGroup::init()) return false;
  Ptr<ui::Widget> root = ui::GUIReader::instance().widgetFromJsonFile(kLayout);
  if (!root) return false;
  addWidget(root);
  setModal(true);
  setAnchorPoint({0.5f, 0.5f});  // it shrinks away around the screen's centre
  setPosition(640, 384);
  for (const char* name : {"btn_close", "btn_fuhuo"})
    if (ui::Widget* button = getWidgetByName(name))
      button->addTouchEventListener(
          [this](Ref* sender, ui::TouchEventType type) { callBack(sender, type); });
  // The saved value works as a flag: reliveCallBack writes 1 and never counts higher, so exactly
  // one of the two price widgets is visible.
  const bool firstRelive =
      KeyValueStore::instance().getIntegerForKey(keys::mianfeifuhuo_count) == 0;
  if (ui::Widget* price = getWidgetByName("price0")) price->setVisible(firstRelive);
  if (ui::Widget* price = getWidgetByName("price1")) price->setVisible(!firstRelive);
  listenForKeys();
  return true;
}

void ReliveBoard::listenForKeys() {
  KeyboardDispatcher& keys = Director::instance().getKeyboardDispatcher();
  // Keys go through callBack as a finished touch, so they obey the same single-answer rule. A
  // button missing from the layout gives a null sender, which callBack ignores.
  auto press = [this](const char* button) {
    callBack(getWidgetByName(button), ui::TouchEventType::Ended);
  };
  keys.addKeyHandler(this, [press](int keycode, bool pressed) {
    if (!pressed) return;
    const BoardAnswer answer = boardAnswerForKey(keycode);
    if (answer != BoardAnswer::kNone)
      press(answer == BoardAnswer::kYes ? "btn_fuhuo" : "btn_close");
  });
  keys.addBackKeyHandler(this, [press] { press("btn_close"); });
}

void ReliveBoard::callBack(Ref* sender, ui::TouchEventType type) {
  auto* button = dynamic_cast<ui::Widget*>(sender);
  if (type != ui::TouchEventType::Ended || answered || !button) return;
  // Set before any other work, so a key press during the shrinking is ignored as well; switching
  // off the buttons' touches would not stop keys.
  answered = true;
  playSound(kButtonSound);
  // Neither button takes touches once answered (the board may still be shrinking away).
  for (const char* name : {"btn_close", "btn_fuhuo"})
    if (ui::Widget* each = getWidgetByName(name)) each->setTouchEnabled(false);
  if (button->getName() == "btn_fuhuo")
    getCallback();
  else
    giveUp();
}

void ReliveBoard::getCallback() {
  Ptr<ReliveBoard> self(this);
  // The relive comes first in the sequence, so the runner is already back while the board shrinks
  // for 0.2 seconds. The captured Ptr keeps the board alive for the callback.
  runAction(Sequence::create(CallFunc::create([self] { self->reliveCallBack(); }),
                             ScaleTo::create(0.2f, 0.3f), RemoveSelf::create()));
}

void ReliveBoard::reliveCallBack() {
  KeyValueStore::instance().setIntegerForKey(keys::mianfeifuhuo_count, 1);
  Director::instance().resume();
  if (Player* runner = Player::sharePlayer()) runner->doRelive();
  if (GameUILayer* hud = GameScene::shareUILayer()) hud->initPower();
}

void ReliveBoard::giveUp() {
  // Stored before gameOver is called, so the kind of results is settled by the time the run ends.
  OverLayer_type =
      Global::instance().gameMode == GameMode::kLevel ? OverLayer::kLevelLost : OverLayer::kEndless;
  if (GameScene* run = GameScene::shareGameScene()) run->gameOver();
}
