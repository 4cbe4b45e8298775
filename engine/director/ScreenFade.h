#pragma once
// The fade through black between two scenes: the first half darkens the old scene, the second half
// uncovers the new one. The director swaps the scenes when the fade reaches its midpoint.

#include <cstdint>

namespace engine {

class ScreenFade {
 public:
  /// Starts a fade of `seconds` in all (from transparent).
  void start(float seconds);
  /// Moves on by `dt`; true exactly once, in the step that reaches the midpoint (full black).
  bool advance(float dt);
  bool isActive() const { return active_; }
  /// True during the first half (the old scene is still shown).
  bool isDarkening() const { return active_ && !pastMidpoint_; }
  /// Opacity of the black overlay now (0 when inactive).
  uint8_t overlayAlpha() const;

 private:
  float total_ = 0;
  double elapsed_ = 0;
  bool active_ = false;
  bool pastMidpoint_ = false;
};

}  // namespace engine
