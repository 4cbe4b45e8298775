#pragma once
// How far the player has come in level mode. The level map, the ready screen and the results
// share the last value read from "levelindex" through `level_index`.

/// The highest unlocked level (1-based) as last read from the save.
extern int level_index;

/// Reads "levelindex" into `level_index` and returns it. A save that says less than 1 still
/// leaves level 1 open: the first level can always be played.
int readLevelIndex();
