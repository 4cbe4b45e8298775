#pragma once
// A frame animation: sprite frames shown one after another, each for `delayPerUnit` seconds, the
// whole sequence `loops` times. Played on a sprite by the Animate action.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
 public:
  static Ptr<Animation> create();
  static Ptr<Animation> createWithSpriteFrames(std::vector<Ptr<SpriteFrame>> frames,
                                               float delayPerUnit, unsigned loops = 1);

  void addSpriteFrame(Ptr<SpriteFrame> frame);
  /// Adds the whole image at asset path `path` as a frame (nothing when it cannot be loaded).
  void addSpriteFrameWithFile(const std::string& path);
  const std::vector<Ptr<SpriteFrame>>& getFrames() const { return frames_; }

  float getDelayPerUnit() const { return delayPerUnit_; }
  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  unsigned getLoops() const { return loops_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  /// Whether the sprite goes back to the frame it showed before, once the animation ends.
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  /// Seconds of one pass over the frames.
  double getDuration() const { return double(delayPerUnit_) * double(frames_.size()); }

 private:
  Animation() = default;
  std::vector<Ptr<SpriteFrame>> frames_;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
