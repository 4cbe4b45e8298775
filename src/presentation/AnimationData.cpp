/*
 * Builds a character's armature from a four-row table and hangs a looping tail sprite on it.
 * Loading and building are separate steps that meet in the same row: initPlayerArmature reads the
 * file into the shared armature store, and getPlayerArmature later creates the figure by name. The
 * tail's atlas needs no earlier step, because it joins the frame cache during the build.
 */
#include "presentation/AnimationData.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Sprite.h"
#include "presentation/FrameAnimations.h"

namespace {

constexpr PlayerArmatureInfo kPlayers[4] = {
    {"player/Player_mirelda.ExportJson", "Player_mirelda", "effect/Eff_tail1.plist",
     "tail1_%02d.png"},
    {"player/Player_quennick.ExportJson", "Player_quennick", "effect/Eff_tail2.plist",
     "tail2_%02d.png"},
    {"player/Player_dorabeth.ExportJson", "Player_dorabeth", "effect/Eff_tail3.plist",
     "tail3_%02d.png"},
    {"player/Player_sibbonet.ExportJson", "Player_sibbonet", "effect/Eff_tail4.plist",
     "tail4_%02d.png"},
};

}  // namespace

// Characters count from 1 and rows from 0, so n = 4 reads kPlayers[3] and n = 0 gives null.
const PlayerArmatureInfo* AnimationData::playerInfo(int n) {
  return n >= 1 && n <= 4 ? &kPlayers[n - 1] : nullptr;
}

void AnimationData::initPlayerArmature(int n) {
  if (const PlayerArmatureInfo* info = playerInfo(n))
    engine::ArmatureDataManager::instance().addArmatureFileInfo(info->file);
}

engine::Ptr<engine::Armature> AnimationData::getPlayerArmature(int n) {
  const PlayerArmatureInfo* info = playerInfo(n);
  if (!info) return nullptr;
  engine::Ptr<engine::Armature> armature = engine::Armature::create(info->name);
  if (!armature) return nullptr;
  engine::Ptr<engine::Sprite> tail = engine::Sprite::create();
  tail->setName("tail");  // the runner's death stops it (Human::showDeath)
  tail->setPosition(-120, 100);
  // One pass repeated forever rather than one animation of 2^32 passes: the frame of an endless
  // pass count cannot be computed in float time without drifting.
  engine::Ptr<engine::Animation> frames =
      getAnimationWithPlist(info->tailPlist, info->tailFrames, kTailFrames, 1, kTailDelay, 1);
  // With all 30 frames cached, one pass lasts 30 / 24 = 1.25 s.
  tail->runAction(engine::RepeatForever::create(engine::Animate::create(frames)));
  armature->addChild(tail, 3);
  return armature;
}
