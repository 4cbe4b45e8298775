/*
 * Holds the list pointers, which are null until createRunObjectLists has run; that is why the
 * sweep tests each one.
 */
#include "run/RunObjectLists.h"

RunObjectList<Enemy>* enemyList = nullptr;
RunObjectList<OtherEnemy>* chaserList = nullptr;
RunObjectList<OtherEnemy>* trapList = nullptr;
RunObjectList<Fire>* fireList = nullptr;

// Never destroyed: objects of the last run may still remove themselves during exit.
void createRunObjectLists() {
  // A second call keeps the existing lists and their members, so pointers taken earlier stay
  // valid.
  if (!enemyList) enemyList = new RunObjectList<Enemy>();
  if (!chaserList) chaserList = new RunObjectList<OtherEnemy>();
  if (!trapList) trapList = new RunObjectList<OtherEnemy>();
  if (!fireList) fireList = new RunObjectList<Fire>();
}

void sweepRunObjectLists() {
  if (enemyList) enemyList->sweep();
  if (chaserList) chaserList->sweep();
  if (trapList) trapList->sweep();
  if (fireList) fireList->sweep();
}
