#pragma once
// The few globals a run shares between the world and the runner's code. They are reset when the
// world is set up (and the gold flag when the runner is created).

/// Speed multiplier of the world: 1 running, 3 rushing, 0 while the runner is dead or frozen.
extern float mapMoveTime;
/// Base speed step of the world; nothing changes it during a run.
extern int baseMapMoveTime;
/// The gold touch is running.
extern bool isChangeIntoGold;
/// How the run ended, set before GameScene::gameOver: 0 endless run over, 1 level won, 2 level
/// lost.
extern int OverLayer_type;
