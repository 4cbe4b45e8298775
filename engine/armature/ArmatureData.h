#pragma once
// An armature as its file describes it: bones (parents first) with their setup poses and
// displays, and the movements it can play. Shared, immutable once read: armatures hold it through
// shared pointers, so removing a file from the data store never pulls it from under them.

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/BonePose.h"
#include "engine/armature/MovementData.h"
#include "engine/base/Geometry.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  ///< index of the parent bone (always earlier in the list), −1 for a root
  BonePose setup;   ///< setup pose; its display is the one shown before any movement
  int z = 0;
  std::vector<std::string> displays;  ///< sprite-frame names
  Vec2 pivot{0.5f, 0.5f};             ///< anchor of the display on the bone's origin
};

struct ArmatureData {
  std::string name;
  float frameRate = 60;  ///< movement frames per second
  std::vector<BoneData> bones;
  std::vector<MovementData> movements;
  /// Bone indices in draw order: z ascending, equal z in list order.
  std::vector<int> drawOrder;

  int boneIndex(const std::string& boneName) const;
  const MovementData* movement(const std::string& movementName) const;
};

/// Everything one armature file holds.
struct ArmatureFile {
  std::string path;
  float frameRate = 60;
  /// Atlas (".plist") paths, resolved against the file's folder.
  std::vector<std::string> atlases;
  std::vector<std::shared_ptr<const ArmatureData>> armatures;
};

}  // namespace engine
