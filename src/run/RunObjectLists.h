#pragma once
// The process-wide lists through which a run's collision code finds its objects. Each object adds
// itself when it is set up and removes itself when it leaves the stage, so the lists are empty
// whenever no run is showing. Created by the first run scene and kept for the process.

#include <vector>

#include "engine/base/Ref.h"

class Enemy;
class OtherEnemy;
class Fire;

template <class T>
using RunObjectList = std::vector<engine::Ptr<T>>;

extern RunObjectList<Enemy>* enemyList;        ///< furniture
extern RunObjectList<OtherEnemy>* chaserList;  ///< lunging roommates (types 1–4)
extern RunObjectList<OtherEnemy>* trapList;    ///< floor traps (types 21–25)
extern RunObjectList<Fire>* fireList;          ///< missiles

/// Creates whichever of the lists does not exist yet.
void createRunObjectLists();

// Until the shared list type lands: removals during a walk are safe because walks go over a copy.
template <class T>
void addToRunObjectList(RunObjectList<T>& list, T* object) {
  list.emplace_back(object);
}
template <class T>
void removeFromRunObjectList(RunObjectList<T>& list, T* object) {
  std::erase_if(list, [&](const engine::Ptr<T>& p) { return p.get() == object; });
}
template <class T, class F>
void forEachInRunObjectList(RunObjectList<T>& list, F&& visit) {
  RunObjectList<T> snapshot = list;
  for (const engine::Ptr<T>& p : snapshot) visit(*p);
}
