#include "run_ui/AutoPlayer.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "run/Fire.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/MissileRules.h"
#include "run/ObjectSweeps.h"
#include "run/OtherEnemy.h"
#include "run/Player.h"
#include "run/RunObjectLists.h"
#include "run/RunnerPhysics.h"
#include "run_ui/GameUILayer.h"

namespace {

/// How far ahead of the runner's body a trap counts as about to be met: two frames of running.
constexpr float kTrapLookAhead = 20;

bool isMissileWithinReach(const engine::Rect& reach) {
  bool within = false;
  if (fireList)
    fireList->forEach([&](Fire& missile) {
      within = within || (missile.getPhase() == run::kMissileFlying && !missile.getIsBroken() &&
                          !missile.getIsDeflected() && missile.getRect().intersectsRect(reach));
    });
  return within;
}

/// Whether a live trap meets the runner's body within the next frame or two: `body` stretched
/// ahead by two frames of running and down by a frame of falling.
bool isLiveTrapAhead(const engine::Rect& body, float dropSpeed) {
  const float fall = std::max(dropSpeed, 0.0f) + 1;
  const engine::Rect ahead(body.minX(), body.minY() - fall, body.size.width + kTrapLookAhead,
                           body.size.height + fall);
  bool met = false;
  if (trapList)
    trapList->forEach([&](OtherEnemy& trap) {
      met = met || (trap.isTriggered() && !trap.isSpent() && !trap.getIsKnocked() &&
                    !trap.getIsDying() && trap.getRect().intersectsRect(ahead));
    });
  return met;
}

}  // namespace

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
  if (isLifeOver(*world, *runner)) return;
  // Dead, frozen or rushing: nothing the buttons could change.
  if (runner->isInDie() || runner->isInFly()) return;
  // Asked first: the defence against traps stands in only where the jumps planned do not.
  const bool jump = shouldJump(*runner, *world);
  if (isDefenceDue(*runner)) {
    tap("btn_att");
    ++defencesPressed_;
  }
  if (jump) {
    tap("btn_jump");
    ++jumpsPressed_;
  }
}

bool AutoPlayer::isLifeOver(const GameLayer& world, const Player& runner) {
  if (&world != lifeWorld_ || runner.isInDie()) lifeFrames_ = 0;
  lifeWorld_ = &world;
  ++lifeFrames_;
  return lifeFrameLimit_ > 0 && lifeFrames_ > lifeFrameLimit_;
}

bool AutoPlayer::isDefenceDue(const Player& runner) const {
  const engine::Vec2 at = runner.getPosition();
  if (isMissileWithinReach(run::runnerFightRect(at))) return true;
  // Defending spares the runner a trap (not a chaser) for as long as it lasts.
  return !planner_.keepsClearOfHazards() && runner.isCanBeHurt() &&
         isLiveTrapAhead(run::runnerRect(at), runner.getBody().dropSpeed);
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
  run::liveStandingHazards(hazards_);
  return planner_.shouldPress(runner.getBody(), runner.currentWorld(), world.getMapCount(),
                              hazards_);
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
