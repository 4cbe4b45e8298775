/*
 * Looks up bones and movements by comparing names one by one; the first match wins, and a miss
 * gives −1 or null.
 */
#include "engine/armature/ArmatureData.h"

namespace engine {

int ArmatureData::boneIndex(const std::string& boneName) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == boneName) return static_cast<int>(i);
  }
  return -1;
}

const MovementData* ArmatureData::movement(const std::string& movementName) const {
  for (const auto& m : movements) {
    if (m.name == movementName) return &m;
  }
  return nullptr;
}

}  // namespace engine
