#pragma once
// The playable characters' armatures (character n = 1…4, the global currentRole) with the tail
// effect that trails behind them.

#include "engine/armature/Armature.h"

struct PlayerArmatureInfo {
  const char* file;        ///< armature file, "player/Player_mirelda.ExportJson"
  const char* name;        ///< armature name in it
  const char* tailPlist;   ///< atlas of the tail frames
  const char* tailFrames;  ///< frame-name format of the tail, numbered 01…30
};

class AnimationData {
 public:
  /// The table row of character n, or null for any other n.
  static const PlayerArmatureInfo* playerInfo(int n);
  /// Loads character n's armature file into the armature data store (nothing for another n).
  static void initPlayerArmature(int n);
  /// A new armature of character n (its file loaded by initPlayerArmature) with its endless tail
  /// at (−120, 100), z 3; null for another n or when the armature is unknown.
  static engine::Ptr<engine::Armature> getPlayerArmature(int n);

  static constexpr int kTailFrames = 30;
  static constexpr float kTailDelay = 1.0f / 24;
};
