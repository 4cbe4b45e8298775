#include "run_ui/BoardAutoPlayer.h"

#include "app/SavedKeys.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Widget.h"
#include "run/GameScene.h"
#include "run_ui/OverLayer.h"
#include "run_ui/OverWin.h"
#include "run_ui/ReliveBoard.h"
#include "run_ui/TeachScene.h"

using namespace engine;

namespace {

/// The first node of type T under `node` (itself included), depth first.
template <class T>
T* find(Node& node) {
  if (auto* found = dynamic_cast<T*>(&node)) return found;
  for (const auto& child : node.getChildren())
    if (T* found = find<T>(*child)) return found;
  return nullptr;
}

/// Whether a tap on `widget` would reach it now: shown, touchable, grown to full size.
bool canTap(Node& root, const ui::Widget& widget) {
  const Size size = widget.getContentSize();
  const Vec2 centre = widget.convertToWorldSpace({size.width / 2, size.height / 2});
  return widget.getScale() >= 1 && widget.canBeHit(centre) && root.isRunning();
}

}  // namespace

void BoardAutoPlayer::beforeFrame() {
  Director& director = Director::instance();
  Scene* scene = director.getRunningScene();
  if (!scene || director.isChangingScene()) return;
  if (GameScene::shareGameScene() != run) {
    run = GameScene::shareGameScene();
    relives = 0;
  }
  if (wait > 0) {
    --wait;
    return;
  }
  if (answerLesson(*scene) || answerRelive(*scene) || answerResults(*scene) || answerMenus(*scene))
    wait = kMenuPatience;
}

bool BoardAutoPlayer::answerLesson(Node& scene) {
  TeachScene* lesson = find<TeachScene>(scene);
  if (!lesson || !lesson->isReady() || !lesson->getLessonButton()) return false;
  tap(*lesson->getLessonButton());
  return true;
}

bool BoardAutoPlayer::answerRelive(Node& scene) {
  ReliveBoard* board = find<ReliveBoard>(scene);
  if (!board) return false;
  if (relives < kRelivesPerRun && tapNamed(*board, "btn_fuhuo")) {
    ++relives;
    return true;
  }
  return tapNamed(*board, "btn_close");
}

bool BoardAutoPlayer::answerResults(Node& scene) {
  OverLayer* results = find<OverLayer>(scene);
  if (!results) return false;
  if (resultsCounted != results) {
    resultsCounted = results;
    ++runsOver;
  }
  if (OverWin* panels = find<OverWin>(*results))
    return tapNamed(*panels, "btn_fenshu") || tapNamed(*panels, "btn_jinbi");
  const bool energy = KeyValueStore::instance().getIntegerForKey(keys::bloodNum) > 0;
  if (energy && (tapNamed(*results, "ResultBtnJiXu") || tapNamed(*results, "SuccessBtnJiXu")))
    return true;
  // No energy (or no next level): back to the menus once the results are all shown.
  if (results->getKind() != OverLayer::kLevelLost && !results->getBonusShown()) return false;
  return tapNamed(*results, "ButtonBack");
}

bool BoardAutoPlayer::answerMenus(Node& scene) {
  if (GameScene::shareGameScene()) return false;
  // The day's sign-in reward first (its board covers the mode menu), then endless mode, then start.
  return tapNamed(scene, "btn_lingqu") || tapNamed(scene, "btn_mod_jinji") ||
         tapNamed(scene, "btn_start");
}

bool BoardAutoPlayer::tapNamed(Node& root, const std::string& name) {
  ui::Widget* widget = ui::findWidgetByName(&root, name);
  if (!widget || !canTap(root, *widget)) return false;
  tap(*widget);
  return true;
}

void BoardAutoPlayer::tap(const ui::Widget& widget) {
  const Size size = widget.getContentSize();
  const Vec2 at = widget.convertToWorldSpace({size.width / 2, size.height / 2});
  TouchDispatcher& touches = Director::instance().getTouchDispatcher();
  touches.queueTouch(TouchPhase::Began, kTouchId, at);
  touches.queueTouch(TouchPhase::Ended, kTouchId, at);
}
