#pragma once
// The white flashes of the world layer: a short one into the bonus stage, a longer one out of
// it, and the one that whitens the screen at the end of a won level. The world changes behind
// the white (the jump to the bonus map, the end of the run), so each flash tells when the white
// is at its fullest; the "reduce flashes" switch dims and shortens the white but keeps that
// moment, so the game's rhythm is the same either way.

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace run {

/// What a flash does, in seconds from its start.
struct WhiteFlashPlan {
  float in = 0;            ///< fade up to `peak`
  float hold = 0;          ///< then stay at `peak`
  float out = 0;           ///< then fade away (unless it stays)
  uint8_t peak = 255;      ///< opacity at its fullest
  bool stays = false;      ///< the screen stays white until the scene is replaced
  float doneAt = 0;        ///< when the world acts behind it
  bool bonusStage = true;  ///< entering or leaving the bonus stage (else a won level)
};

/// Kind 1 enters the bonus stage, kind 2 leaves it; any other value is the victory flash and
/// is held that many seconds once white.
WhiteFlashPlan whiteFlashPlan(float kind, bool reduced);

/// The flash sprite: it covers the screen, transparent until the plan's actions run on it.
engine::Ptr<engine::Sprite> createWhiteFlash();

/// The plan's fades on the flash sprite (removing itself at the end unless it stays).
engine::Ptr<engine::Action> whiteFlashActions(const WhiteFlashPlan& plan);

}  // namespace run
