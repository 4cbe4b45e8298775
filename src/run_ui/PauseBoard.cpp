#include "run_ui/PauseBoard.h"

#include "app/LoadMode.h"
#include "app/SavedKeys.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIReader.h"
#include "run_ui/BoardKeys.h"

using namespace engine;

Ptr<PauseBoard> PauseBoard::create() {
  return createWith<PauseBoard>();
}

bool PauseBoard::init() {
  if (!TouchGroup::init()) return false;
  Ptr<ui::Widget> root = ui::GUIReader::instance().widgetFromJsonFile(kLayout);
  if (!root) return false;
  addWidget(root);
  setModal(true);
  // The board shrinks away around the screen's centre.
  setAnchorPoint({0.5f, 0.5f});
  setPosition(640, 384);
  for (const char* name : {"Button1", "Button2", "Button3"})
    if (ui::Widget* button = getWidgetByName(name))
      button->addTouchEventListener(
          [this](Ref* sender, ui::TouchEventType type) { callBack(sender, type); });
  listenForKeys();
  Director& director = Director::instance();
  director.pause();
  director.setAnimationInterval(1.0 / 60);  // a paused director may slow down: the board may not
  return true;
}

// Return, the back key and the controller's A and B press "Button1". The back key goes to the
// handler added last, so while the board is up it reaches the board and not the run's pause.
void PauseBoard::listenForKeys() {
  KeyboardDispatcher& keys = Director::instance().getKeyboardDispatcher();
  auto pressContinue = [this] { callBack(getWidgetByName("Button1"), ui::TouchEventType::Ended); };
  keys.addKeyHandler(this, [pressContinue](int keycode, bool pressed) {
    if (pressed && boardAnswerForKey(keycode) != BoardAnswer::kNone) pressContinue();
  });
  keys.addBackKeyHandler(this, pressContinue);
}

void PauseBoard::callBack(Ref* sender, ui::TouchEventType type) {
  auto* button = dynamic_cast<ui::Widget*>(sender);
  if (type != ui::TouchEventType::Ended || closing || !button) return;
  closing = true;
  playSound(kButtonSound);
  Director::instance().resume();
  if (KeyValueStore::instance().getBoolForKey(keys::isMusic))
    AudioEngine::instance().resumeBackgroundMusic();
  if (button->getName() == "Button2") openLoading(LoadMode::kToReadyScreen);
  if (button->getName() == "Button3") openLoading(LoadMode::kToModeMenu);
  Ptr<PauseBoard> self(this);
  runAction(
      Sequence::create(ScaleTo::create(0.1f, 0.6f), CallFunc::create([self] { self->close(); })));
}

void PauseBoard::close() {
  removeFromParent(true);
}
