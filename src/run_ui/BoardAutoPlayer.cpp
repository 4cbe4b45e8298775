#include "run_ui/BoardAutoPlayer.h"

#include <algorithm>

#include "app/BloodTool.h"
#include "app/GameMode.h"
#include "app/Global.h"
#include "app/LevelIndex.h"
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

/// Whether a tap on `widget` would reach it now: shown, touchable, popped up (not at scale 0).
bool canTap(Node& root, const ui::Widget& widget) {
  const Size size = widget.getContentSize();
  const Vec2 centre = widget.convertToWorldSpace({size.width / 2, size.height / 2});
  return widget.canBeHit(centre) && root.isRunning();
}

int energy() {
  return KeyValueStore::instance().getIntegerForKey(keys::bloodNum);
}

/// The level a player who plays them in order takes next: the highest unlocked one that exists.
int nextLevel() {
  const int playable = static_cast<int>(Global::instance().levelTaskTemplates.size());
  return std::clamp(readLevelIndex(), 1, std::max(playable, 1));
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
  if (!results) {
    resultsCounted = nullptr;  // the next results are new even where they reuse its memory
    return false;
  }
  if (resultsCounted != results) {  // new results: a moment to look at them first
    resultsCounted = results;
    ++runsOver;
    return true;
  }
  if (OverWin* panels = find<OverWin>(*results))
    return tapNamed(*panels, "btn_fenshu") || tapNamed(*panels, "btn_jinbi");
  if (energy() > 0 && (tapNamed(*results, "ResultBtnJiXu") || tapNamed(*results, "SuccessBtnJiXu")))
    return true;
  // No energy (or no next level): back to the menus once the results are all shown.
  if (results->getKind() != OverLayer::kLevelLost && !results->getBonusShown()) return false;
  return tapNamed(*results, "ButtonBack");
}

bool BoardAutoPlayer::answerMenus(Node& scene) {
  if (GameScene::shareGameScene()) return false;
  // The day's sign-in reward first: its board covers the mode menu.
  if (tapNamed(scene, "btn_lingqu")) return true;
  // A new record's ranking: a good look at it, its panel, then the way out to the ready screen.
  if (ui::Widget* rank = ui::findWidgetByName(&scene, "label_show_rank")) {
    if (rankingSeen != rank) {
      rankingSeen = rank;
      wait = kRankingPatience;
      return false;
    }
    return tapNamed(scene, "btn_show") || tapNamed(scene, "btn_close");
  }
  rankingSeen = nullptr;
  if (tapNamed(scene, energy() > 0 ? "btn_mod_jinji" : "btn_mod_chuangguan")) return true;
  if (ui::findWidgetByName(&scene, "btn_level_1")) return answerLevelMap(scene);
  return answerReadyScreen(scene);
}

bool BoardAutoPlayer::answerLevelMap(Node& scene) {
  // Full of energy again: back to the mode menu, which picks endless mode.
  if (energy() >= BloodTool::kCap) return tapNamed(scene, "btn_return");
  return tapNamed(scene, "btn_level_" + std::to_string(nextLevel()));
}

bool BoardAutoPlayer::answerReadyScreen(Node& scene) {
  // An endless run cannot start without energy: back to the mode menu, which picks the levels.
  if (Global::instance().gameMode == GameMode::kEndless && energy() <= 0 &&
      ui::findWidgetByName(&scene, "btn_start"))
    return tapNamed(scene, "btn_return");
  return tapNamed(scene, "btn_start");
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
