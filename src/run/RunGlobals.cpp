/*
 * Defines the run's shared globals with their values at program start.
 */
#include "run/RunGlobals.h"

float mapMoveTime = 1.0f;
int baseMapMoveTime = 1;
bool isChangeIntoGold = false;
int OverLayer_type = 0;
