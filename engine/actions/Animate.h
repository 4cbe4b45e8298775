#pragma once
// Plays an Animation on a sprite: frame i of every pass shows from i × delay to (i + 1) × delay.
// The action lasts frames × delay × loops seconds and ends on the last frame (or, when the
// animation asks for it, on the frame the sprite showed before it started).

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/assets/Animation.h"

namespace engine {

class Animate : public ActionInterval {
 public:
  /// Null when `animation` is null.
  static Ptr<Animate> create(Ptr<Animation> animation);

  Animation* getAnimation() const { return animation_.get(); }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Ptr<Action> clone() const override;

 private:
  Animate() = default;
  void showFrame(size_t index);

  Ptr<Animation> animation_;
  Ptr<SpriteFrame> originalFrame_;
  size_t shown_ = SIZE_MAX;
};

}  // namespace engine
