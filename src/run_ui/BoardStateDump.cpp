/*
 * Walks the running scene's node tree for the topmost board and reports its name, together with
 * the figures of the results layer, as JSON. The name comes from the visible nodes, the figures
 * from the global `overLayer`, so the two are found independently.
 */
#include "run_ui/BoardStateDump.h"

#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "run_ui/OverLayer.h"
#include "run_ui/OverWin.h"
#include "run_ui/PauseBoard.h"
#include "run_ui/ReliveBoard.h"
#include "run_ui/TeachScene.h"

namespace {

/// The class name of `node` when it is one of the boards, else null.
const char* boardName(const engine::Node& node) {
  if (dynamic_cast<const PauseBoard*>(&node)) return "PauseBoard";
  if (dynamic_cast<const ReliveBoard*>(&node)) return "ReliveBoard";
  if (dynamic_cast<const TeachScene*>(&node)) return "TeachScene";
  if (dynamic_cast<const OverWin*>(&node)) return "OverWin";
  if (dynamic_cast<const OverLayer*>(&node)) return "OverLayer";
  return nullptr;
}

/// The board drawn last (the topmost) under `node`, depth first in drawing order.
const char* topmostBoard(const engine::Node& node) {
  // The node's own name is only the starting value: a board inside it or in a later child replaces
  // it, so an `OverWin` within an `OverLayer` gives "OverWin".
  const char* found = boardName(node);
  for (const auto& child : node.getChildren()) {
    // A hidden child is skipped with its whole subtree.
    if (!child->isVisible()) continue;
    if (const char* inside = topmostBoard(*child)) found = inside;
  }
  return found;
}

}  // namespace

const char* topmostBoardName() {
  const engine::Scene* scene = engine::Director::instance().getRunningScene();
  return scene ? topmostBoard(*scene) : nullptr;
}

nlohmann::json dumpBoards() {
  // Both keys exist from the start, so a reader finds null rather than a missing key.
  nlohmann::json boards = {{"board", nullptr}, {"results", nullptr}};
  if (!engine::Director::instance().getRunningScene()) return boards;
  // The null check is needed: a JSON string cannot be built from a null pointer.
  if (const char* name = topmostBoardName()) boards["board"] = name;
  if (const OverLayer* results = overLayer) {
    boards["results"] = {
        {"OverLayer_type", results->getKind()},
        {"distance", results->getDistance()},
        {"performanceScore", results->getPerformanceScore()},
        {"totalScore", results->getTotalScore()},
        {"coinsEarned", results->getCoinsEarned()},
        {"shownTotal", results->getShownTotal()},
        {"shownPerformance", results->getShownPerformance()},
        {"shownDistance", results->getShownDistance()},
        {"bonusShown", results->getBonusShown()},
        {"isNewRecord", results->getIsNewRecord()},
    };
  }
  return boards;
}
