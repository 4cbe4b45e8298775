/*
 * Plays one movement at a time over a skeleton's poses and reports its start, passes and end to a
 * callback. Starting a movement resets the clock; update turns seconds into frames, first blends
 * away from the old poses, then hands the remaining frames to advance, which wraps or ends the
 * pass. Since a callback may start or stop movements, both raise generation_, and notify compares
 * it before and after the call, so that an outdated update breaks off without touching the new
 * state.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"

#include <algorithm>

namespace engine {
namespace {
/// Float frame counts drift by a hair over a pass (1/60 s × 60 is not exactly 1); a pass ends when
/// it is this close to its length.
constexpr float kFrameEpsilon = 1e-3f;
/// Loop passes reported in one update at most; a huge frame time skips the rest of them.
constexpr int kMaxPassesPerUpdate = 64;
}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* owner, std::shared_ptr<const ArmatureData> data)
    : owner_(owner), data_(std::move(data)) {
  // One pose per bone in bone order, which the armature relies on when it indexes them.
  for (const auto& bone : data_->bones) poses_.push_back(bone.setup);
}

void ArmatureAnimation::play(const std::string& name, int blendFrames, int tweenFrames, int loop,
                             int easing) {
  if (const MovementData* movement = data_->movement(name)) {
    startMovement(*movement, blendFrames, tweenFrames, loop, easing);
  }
}

void ArmatureAnimation::playByIndex(int index, int blendFrames, int tweenFrames, int loop,
                                    int easing) {
  if (index >= 0 && index < getMovementCount()) {
    startMovement(data_->movements[index], blendFrames, tweenFrames, loop, easing);
  }
}

void ArmatureAnimation::startMovement(const MovementData& movement, int blendFrames,
                                      int tweenFrames, int loop, int easing) {
  ++generation_;
  movement_ = &movement;
  // A given tweenFrames stretches or squeezes the whole movement into that many frames: a duration
  // of 30 with tweenFrames 60 plays at half speed.
  passFrames_ = tweenFrames > 0 ? static_cast<float>(tweenFrames) : movement.duration;
  // A negative loop takes the movement's own setting, 0 plays it once and a positive value repeats
  // it.
  loop_ = loop < 0 ? movement.loop : loop != 0;
  easing_ = easing > 0 && easing < kTweenEasingCount ? easing : -1;
  position_ = 0;
  complete_ = paused_ = stopped_ = false;
  startPending_ = true;
  blendFrames_ = blendFrames > 0 ? static_cast<float>(blendFrames) : 0;
  blendElapsed_ = 0;
  if (blendFrames_ > 0) {
    // Starts from the poses shown now, even halfway through another blend, so the change does not
    // jump.
    blendFrom_ = poses_;
  } else {
    showPassFrame(0);
  }
}

void ArmatureAnimation::pause() {
  paused_ = true;
}
void ArmatureAnimation::resume() {
  paused_ = false;
}

void ArmatureAnimation::stop() {
  ++generation_;
  stopped_ = true;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
  static const std::string kNone;
  return movement_ ? movement_->name : kNone;
}

bool ArmatureAnimation::isPlaying() const {
  return movement_ && !paused_ && !stopped_ && !complete_;
}

void ArmatureAnimation::update(float dt) {
  if (!isPlaying()) return;
  Ptr<Armature> keepAlive(owner_);  // a callback may remove the armature from its parent
  float frames = dt * data_->frameRate * speedScale_;
  if (!(frames > 0)) frames = 0;  // also NaN
  if (blendFrames_ > 0) {
    blendElapsed_ += frames;
    if (blendElapsed_ < blendFrames_ - kFrameEpsilon) {
      showBlend(blendElapsed_ / blendFrames_);
      return;
    }
    // A blend of 5 frames that has reached 5.5 passes 0.5 on to the movement. The lower limit
    // covers a blend ended slightly early by the tolerance.
    frames = std::max(0.f, blendElapsed_ - blendFrames_);
    blendFrames_ = 0;
    showPassFrame(0);
  }
  if (startPending_) {
    // Cleared before the call, so that a movement started inside the callback keeps its own
    // pending start.
    startPending_ = false;
    if (!notify(MovementEventType::Start)) return;
  }
  advance(frames);
}

bool ArmatureAnimation::advance(float frames) {
  position_ = std::min(position_ + frames, passFrames_ * kMaxPassesPerUpdate);
  if (loop_) {
    if (passFrames_ <= kFrameEpsilon) {  // a pass of no length ends on every update
      position_ = 0;
      showPassFrame(0);
      return notify(MovementEventType::LoopComplete);
    }
    while (position_ >= passFrames_ - kFrameEpsilon) {
      // With a pass of 10 and position 23, passes are reported at 13 and 3, and 3 remains. The
      // limit at 0 covers a pass ended just short of its length.
      position_ = std::max(0.f, position_ - passFrames_);
      showPassFrame(position_);
      if (!notify(MovementEventType::LoopComplete)) return false;
    }
  } else if (position_ >= passFrames_ - kFrameEpsilon) {
    position_ = passFrames_;
    // Set before the callback, so that isPlaying is already false there and a movement started
    // from it can clear the flag again.
    complete_ = true;
    showPassFrame(passFrames_);
    return notify(MovementEventType::Complete);
  }
  showPassFrame(position_);
  return true;
}

bool ArmatureAnimation::notify(MovementEventType type) {
  if (!callback_) return true;
  unsigned generation = generation_;
  auto callback = callback_;  // the callback may replace itself
  callback(owner_, type, movement_->name);
  return generation == generation_;
}

void ArmatureAnimation::showBlend(float t) {
  // The blend aims at the movement's first frame; its clock stands still until the blend is over.
  const auto target = posesAt(0);
  for (size_t i = 0; i < poses_.size(); ++i) {
    poses_[i] = BonePose::interpolate(blendFrom_[i], target[i], t);
  }
}

std::vector<BonePose> ArmatureAnimation::posesAt(float passFrame) const {
  // A pass of no length counts as complete, which selects the movement's end.
  float progress = passFrames_ > 0 ? passFrame / passFrames_ : 1;
  if (easing_ > 0) progress = applyTweenEasing(static_cast<TweenEasing>(easing_), progress);
  // Without easing, frame 15 of a 60-frame pass is progress 0.25, or frame 7.5 of a movement
  // lasting 30.
  float frame = progress * movement_->duration;
  std::vector<BonePose> poses(data_->bones.size());
  for (size_t i = 0; i < poses.size(); ++i) {
    const BonePose& setup = data_->bones[i].setup;
    BonePose neutral;
    neutral.display = setup.display;
    // Tracks are matched to bones by index, so a movement needs an entry for every bone.
    poses[i] =
        BonePose::compose(setup, MovementData::sampleTrack(movement_->tracks[i], frame, neutral));
  }
  return poses;
}

}  // namespace engine
