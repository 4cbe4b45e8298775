#pragma once
// Plays the movements of one armature. Time is counted in movement frames: each update advances
// by frame time × the file's frameRate × the speed scale, so fixed-step runs are deterministic.
//
// Events, in this order: Start when a movement begins (on the first update after play, or when
// the blend-in is over), LoopComplete at the end of every pass of a repeating movement, Complete
// when a one-shot movement has shown its last frame (its pose then holds). With a fixed step of
// one movement frame, a movement of N frames played without blend starts on the first update and
// ends a pass on update N; with a blend of B frames, starts on update B and ends on update B + N.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/BonePose.h"

namespace engine {

class Armature;

enum class MovementEventType { Start, Complete, LoopComplete };

/// Called with the armature, the event and the movement's name. The armature is kept alive during
/// the call, so the callback may remove it or play another movement.
using MovementEventCallback =
    std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;

class ArmatureAnimation {
 public:
  /// `owner` is borrowed (it owns this animation) and may be null in tests.
  ArmatureAnimation(Armature* owner, std::shared_ptr<const ArmatureData> data);

  /// Plays the movement `name` (unknown names change nothing).
  /// blendFrames: frames over which the current pose blends into the movement's first frame
  ///              (−1 or 0: none).
  /// tweenFrames: frames in one pass (−1: the movement's own duration).
  /// loop:        −1 the movement's own flag, 0 once, 1 repeating.
  /// easing:      −1 or 0 none; otherwise a TweenEasing value applied over each whole pass (the
  ///              keyframes' own easings apply within).
  void play(const std::string& name, int blendFrames = -1, int tweenFrames = -1, int loop = -1,
            int easing = -1);
  /// Plays the movement at `index` in the file's order (out of range: nothing).
  void playByIndex(int index, int blendFrames = -1, int tweenFrames = -1, int loop = -1,
                   int easing = -1);
  /// Freezes and thaws the current movement where it stands.
  void pause();
  void resume();
  /// Ends the current movement without an event; the pose holds.
  void stop();
  void setSpeedScale(float scale) { speedScale_ = scale; }
  float getSpeedScale() const { return speedScale_; }

  /// The movement played last ("" before any).
  const std::string& getCurrentMovementID() const;
  /// A movement is running: played, not paused, stopped or complete.
  bool isPlaying() const;
  /// The last one-shot movement has played to its end.
  bool isComplete() const { return complete_; }
  bool isPaused() const { return paused_; }
  int getMovementCount() const { return static_cast<int>(data_->movements.size()); }
  /// Frames into the current pass (0 … its length).
  float getCurrentFrame() const { return position_; }

  void setMovementEventCallFunc(MovementEventCallback callback) { callback_ = std::move(callback); }

  /// Advances by `dt` seconds of frame time (the armature calls it every frame).
  void update(float dt);
  /// Each bone's local pose now (indexed as the armature's bones).
  const std::vector<BonePose>& poses() const { return poses_; }

 private:
  void startMovement(const MovementData& movement, int blendFrames, int tweenFrames, int loop,
                     int easing);
  /// Moves through the pass by `frames`; false when a callback changed the movement.
  bool advance(float frames);
  /// Delivers an event; false when the callback played, stopped or replaced the movement.
  bool notify(MovementEventType type);
  std::vector<BonePose> posesAt(float passFrame) const;
  void showPassFrame(float passFrame) { poses_ = posesAt(passFrame); }
  /// The pose a fraction `t` of the way from the pose at play() to the movement's first frame.
  void showBlend(float t);

  Armature* owner_;
  std::shared_ptr<const ArmatureData> data_;
  MovementEventCallback callback_;
  std::vector<BonePose> poses_;

  const MovementData* movement_ = nullptr;
  float passFrames_ = 0;
  bool loop_ = false;
  int easing_ = -1;
  float position_ = 0;
  float speedScale_ = 1;

  std::vector<BonePose> blendFrom_;
  float blendFrames_ = 0;
  float blendElapsed_ = 0;

  bool startPending_ = false;
  bool complete_ = false;
  bool paused_ = false;
  bool stopped_ = false;
  /// Bumped by every play and stop, so an update notices when a callback changed the movement.
  unsigned generation_ = 0;
};

}  // namespace engine
