/*
 * Visits the live object lists to knock away, clear or report what stands in the world. The sweeps
 * differ only in the test that picks an object and in what is then called on it; the objects carry
 * out their own defeat. The two reporting functions refill the caller's vector, so its storage can
 * be reused from frame to frame.
 */
#include "run/ObjectSweeps.h"

#include "run/Enemy.h"
#include "run/EnemyRules.h"
#include "run/Fire.h"
#include "run/ObjectEffects.h"
#include "run/OtherEnemy.h"
#include "run/RunObjectLists.h"

namespace run {
namespace {

/// Calls `visit` (a generic callable) with every furniture, chaser and trap.
template <class Visit>
void forEachStandingObject(Visit visit) {
  // A list that does not exist is skipped, here and in the other sweeps.
  if (enemyList) enemyList->forEach(visit);
  for (RunObjectList<OtherEnemy>* list : {chaserList, trapList})
    if (list) list->forEach(visit);
}

/// Knocks away every furniture, chaser and trap whose rectangle `reached` picks; `knocking` is
/// told of each first (a generic callable).
template <class Reached, class Knocking>
void knockAwayWhere(Reached reached, Knocking knocking) {
  forEachStandingObject([&](auto& object) {
    // Objects already knocked away may still be listed, so this check keeps a sweep repeated each
    // frame from counting them twice.
    if (object.getIsKnocked() || !reached(object.getRect())) return;
    knocking(object);
    object.bow();
  });
}

}  // namespace

void knockAwayPassed(const engine::Rect& runner) {
  knockAwayWhere([&](const engine::Rect& r) { return isPassedByRush(r, runner); }, [](auto&) {});
}

int goldTouchSweep(const engine::Rect& runner) {
  int knocked = 0;
  knockAwayWhere([&](const engine::Rect& r) { return isWithinGoldTouch(r, runner); },
                 [&](auto&) { ++knocked; });
  if (fireList)
    fireList->forEach([&](Fire& f) {
      if (f.getIsBroken() || !isWithinGoldTouch(f.getRect(), runner)) return;
      ++knocked;
      f.die();
    });
  return knocked;
}

void clearScreen(float containerX) {
  forEachStandingObject([&](auto& object) {
    // Tests the position in the container, not the hit rectangle, unlike the sweeps above.
    if (isOnScreenForClearing(positionInContainer(object).x, 0, containerX)) object.die();
  });
  if (fireList) fireList->forEach([](Fire& f) { f.die(); });
}

void liveFurnitureRects(std::vector<engine::Rect>& out) {
  out.clear();
  if (!enemyList) return;
  enemyList->forEach([&](Enemy& e) {
    if (!e.isInDie()) out.push_back(e.getMoveRect());
  });
}

void liveStandingHazards(std::vector<StandingHazard>& out) {
  out.clear();
  for (RunObjectList<OtherEnemy>* list : {chaserList, trapList}) {
    if (!list) continue;
    list->forEach([&](OtherEnemy& e) {
      if (e.isSpent() || e.getIsKnocked() || e.getIsDying()) return;
      // The flag that marks a trap comes from the list being walked, not from the type.
      out.push_back({e.getEnemyType(), list == trapList, e.getRect()});
    });
  }
}

}  // namespace run
