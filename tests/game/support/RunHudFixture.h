#pragma once
// A run on the fixture maps with its HUD ("gui/ui_game.json" from the game's own layout, drawn
// without pictures), stepped until the runner is in the world. Presses reach the HUD as a finger
// or a key would: through the touch dispatcher at a button's centre, or as queued keys.

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "app/SavedKeys.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/input/KeyboardDispatcher.h"
#include "run_ui/GameUILayer.h"
#include "tests/game/support/RunWorldFixture.h"

class RunHudFixture : public RunWorldFixture {
 protected:
  /// A new installation's save, and the runner's armature with its movements.
  void SetUp() override {
    RunWorldFixture::SetUp();
    writeFirstRunValues(store());
    engine::ArmatureDataManager::instance().addArmatureFileInfo("player/Player_mirelda.ExportJson");
  }

  /// Shows the run and steps until the runner is in; then lets it land and catch up.
  void startRun(int settleFrames = 60) {
    showRun();
    untilRunning();
    ASSERT_NE(ui(), nullptr);
    ASSERT_NE(runner(), nullptr);
    frames(settleFrames);
  }

  static GameUILayer* ui() { return GameScene::shareUILayer(); }
  static engine::ui::Widget* hudWidget(const std::string& name) {
    return ui()->getWidgetByName(name);
  }
  /// The centre of the HUD widget `name` on screen.
  static engine::Vec2 centreOf(const std::string& name) {
    engine::ui::Widget* w = hudWidget(name);
    const engine::Size size = w->getContentSize();
    return w->convertToWorldSpace({size.width / 2, size.height / 2});
  }
  /// A finger goes down on `name` (delivered by the next frame).
  static void touchDown(const std::string& name, int id = 1) {
    director().getTouchDispatcher().queueTouch(engine::TouchPhase::Began, id, centreOf(name));
    frames(1);
  }
  static void touchUp(const std::string& name, int id = 1) {
    director().getTouchDispatcher().queueTouch(engine::TouchPhase::Ended, id, centreOf(name));
    frames(1);
  }
  static void tapWidget(const std::string& name) {
    touchDown(name);
    touchUp(name);
  }
  static void key(int keycode, bool down) {
    director().getKeyboardDispatcher().queueKey(keycode, down);
    frames(1);
  }
  /// Sets the stamina to `value` (a hit or a drink would).
  static void setStamina(int value) { ui()->addPower(value - ui()->getStamina()); }
  /// The path an effect is recorded under.
  static std::string soundPath(const std::string& path) { return FD_FIXTURES "/" + path; }
};
