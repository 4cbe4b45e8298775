#pragma once
// The process-wide lists through which a run's collision code finds its objects. Each object adds
// itself when it is set up and removes itself when it leaves the stage, so the lists are empty
// whenever no run is showing. Created by the first run scene and kept for the process. Objects
// may join and leave during a walk (see RunObjectList); the world sweeps them once per frame.

#include "run/RunObjectList.h"

class Enemy;
class OtherEnemy;
class Fire;

extern RunObjectList<Enemy>* enemyList;        ///< furniture
extern RunObjectList<OtherEnemy>* chaserList;  ///< lunging roommates (types 1–4)
extern RunObjectList<OtherEnemy>* trapList;    ///< floor traps (types 21–25)
extern RunObjectList<Fire>* fireList;          ///< missiles

/// Creates whichever of the lists does not exist yet.
void createRunObjectLists();
/// Sweeps every list that exists (RunObjectList::sweep): once per frame, outside any walk.
void sweepRunObjectLists();
