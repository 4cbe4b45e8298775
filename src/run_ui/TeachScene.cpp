/*
 * Runs a single tutorial lesson from its hint to the press that ends it. init builds the veil, the
 * hint and the button, and update counts the guard time until ready is set. Touches and keys both
 * reach callBack, which accepts one press and queues exitTeach followed by the layer's removal.
 * exitTeach then either opens the loading screen or hands the lesson's action to the HUD.
 */
#include "run_ui/TeachScene.h"

#include <SDL_keycode.h>

#include <string>

#include "app/Global.h"
#include "app/LoadMode.h"
#include "app/SavedKeys.h"
#include "app/Screens.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIReader.h"
#include "run/GameScene.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/HudControls.h"

using namespace engine;

namespace {

/// The button each lesson asks for.
const char* const kLessonButtons[TeachScene::kLessonCount] = {
    "btn_jump", "btn_jump", "btn_jump", "btn_defense", "btn_jump", "btn_screen"};
// Has to match the position of "btn_defense" in kLessonButtons: both the accepted key and the
// action passed to the HUD depend on it.
constexpr int kDefenceLesson = 3;

}  // namespace

Ptr<TeachScene> TeachScene::create(int type) {
  return createWith<TeachScene>(type);
}

bool TeachScene::init(int lesson) {
  // The range is checked first because the lesson number indexes kLessonButtons below.
  if (!TouchGroup::init() || lesson < 0 || lesson >= kLessonCount) return false;
  type = lesson;
  shownTime = 0;
  ready = false;
  Ptr<ui::Widget> root = ui::GUIReader::instance().widgetFromJsonFile(kLayout);
  if (!root) return false;
  addChild(LayerColor::create({0, 0, 0, kVeilOpacity}), -1);
  addWidget(root);
  hintImage = getWidgetByName("tips" + std::to_string(type));
  lessonButton = dynamic_cast<ui::Button*>(getWidgetByName(kLessonButtons[type]));
  // A lesson without its button could not be ended, so creation fails. This comes before the
  // tutorial is marked as finished, so a failed last lesson saves nothing.
  if (!lessonButton) return false;
  if (type == kLastLesson) {
    // Finished from the moment the last lesson shows, even if the game is closed now.
    KeyValueStore::instance().setBoolForKey(keys::isTeached, true);
    Global::instance().isTeached = true;
  }
  if (hintImage) hintImage->setVisible(true);
  lessonButton->setVisible(true);
  lessonButton->addTouchEventListener(
      [this](Ref* sender, ui::TouchEventType event) { callBack(sender, event); });
  // The last lesson asks for a tap anywhere: on its hint panel too, which lies over the screen
  // button and takes the touches that land on it.
  if (type == kLastLesson && hintImage)
    hintImage->addTouchEventListener(
        [this](Ref*, ui::TouchEventType event) { callBack(lessonButton, event); });
  if (type != kLastLesson)
    lessonButton->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1, 1.2f), ScaleTo::create(1, 0.8f))));
  listenForKeys();
  scheduleUpdate();
  return true;
}

void TeachScene::update(float frameTime) {
  shownTime += frameTime;
  // The time has to be past the guard, not just equal to it: at exactly 0.5 seconds the lesson is
  // still not ready. Once ready is set, no more updates are needed.
  if (shownTime - kGuardSeconds > 0.0000001f) {
    ready = true;
    unscheduleUpdate();
  }
}

void TeachScene::listenForKeys() {
  Director::instance().getKeyboardDispatcher().addKeyHandler(this, [this](int keycode, bool down) {
    // Passes the lesson's own button as the sender, since callBack rejects any other; the guard
    // time and the single press then hold for keys too.
    if (down && isLessonKey(keycode)) callBack(lessonButton, ui::TouchEventType::Began);
  });
}

bool TeachScene::isLessonKey(int keycode) const {
  const HudControl control = hudControlForKey(keycode);
  if (type == kDefenceLesson) return control == HudControl::Defend;
  if (type == kLastLesson)
    return control == HudControl::Jump || keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER;
  return control == HudControl::Jump;
}

void TeachScene::callBack(Ref* sender, ui::TouchEventType event) {
  if (event != ui::TouchEventType::Began || sender != lessonButton || !ready || pressed) return;
  // The exit runs as an action, so another press could arrive before it; this flag blocks that.
  pressed = true;
  if (type != kLastLesson) lessonButton->setOpacity(88);
  Ptr<TeachScene> self(this);
  // exitTeach runs while the layer is still in the scene, and the removal follows. The captured
  // Ptr keeps the object alive for the callback.
  runAction(
      Sequence::create(CallFunc::create([self] { self->exitTeach(); }), RemoveSelf::create()));
}

void TeachScene::exitTeach() {
  if (type == kLastLesson) {
    openLoading(LoadMode::kToModeMenu);
    return;
  }
  // The HUD gets 1 for the defence lesson and 0 for the jump lessons.
  if (GameUILayer* hud = GameScene::shareUILayer()) hud->exitTeach(type == kDefenceLesson ? 1 : 0);
}
