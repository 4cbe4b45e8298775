#include "run_ui/AutoPlayer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Player.h"
#include "run_ui/GameUILayer.h"

void AutoPlayer::beforeFrame() {
  engine::Director& director = engine::Director::instance();
  const GameLayer* world = GameScene::shareGameLayer();
  const Player* runner = Player::sharePlayer();
  if (!world || !runner || !GameScene::shareUILayer() || director.isPaused()) return;
  if (world->getCartoonState() != GameLayer::kRunning) return;
  if (world->getIsInGoldScene()) {
    throwPillows();
    return;
  }
  // Dead, frozen or rushing: nothing the buttons could change.
  if (runner->isInDie() || runner->isInFly()) return;
  // STAND-IN(missiles): a missile within the defence's reach taps "btn_att" here.
  if (shouldJump(*runner, *world)) {
    tap("btn_jump");
    ++jumpsPressed_;
  }
}

void AutoPlayer::throwPillows() {
  GameUILayer* ui = GameScene::shareUILayer();
  const engine::ui::Widget* screen = ui->getWidgetByName("btn_screen");
  if (!screen || !screen->isVisible() || !screen->isTouchEnabled()) return;
  if (framesToNextThrow_-- > 0) return;
  framesToNextThrow_ = kFramesBetweenThrows - 1;
  tap("btn_screen");
  ++pillowTaps_;
}

bool AutoPlayer::shouldJump(const Player& runner, const GameLayer& world) {
  if (reach_.shouldPress(runner, world)) return true;
  if (reach_.isReaching()) return false;
  return planner_.shouldPress(runner.getBody(), runner.currentWorld(), world.getMapCount());
}

void AutoPlayer::tap(const std::string& name) {
  GameUILayer* ui = GameScene::shareUILayer();
  const engine::ui::Widget* button = ui ? ui->getWidgetByName(name) : nullptr;
  if (!button) return;
  // The icon's centre where there is one: where a thumb would land.
  const engine::ui::Widget* icon = ui->getWidgetByName(name == "btn_jump" ? "img_jump" : "img_att");
  const engine::ui::Widget* target = icon && icon->getParent() == button ? icon : button;
  const engine::Size size = target->getContentSize();
  const engine::Vec2 at = target->convertToWorldSpace({size.width / 2, size.height / 2});
  engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
  touches.queueTouch(engine::TouchPhase::Began, kTouchId, at);
  touches.queueTouch(engine::TouchPhase::Ended, kTouchId, at);
}
