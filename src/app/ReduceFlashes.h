#pragma once
// The "reduce flashes and shaking" switch of the settings (off unless the player turns it on):
// white flashes come at half strength and last no longer than 0.2 s in all, and the world never
// shakes. Every flash and shake of the game asks here.

#include <cstdint>

namespace keys {
/// A bool in the save; missing means off.
inline constexpr const char* reduceFlashes = "reduceFlashes";
}  // namespace keys

/// How a white flash runs: fading up to `peak` opacity over `in` seconds, then out over `out`.
struct FlashTiming {
  float in = 0;
  float out = 0;
  uint8_t peak = 255;
};

/// The saved switch.
bool reducesFlashes();
void setReducesFlashes(bool on);

/// A flash designed to fade in over `in` and out over `out` seconds at full white, as the switch
/// wants it: unchanged when off; half opacity and both fades shortened alike to 0.2 s at most.
FlashTiming flashTiming(float in, float out, bool reduced);
