#pragma once
// Frame animations over numbered frames of the sprite-frame cache: a format such as
// "tail1_%02d.png" and a number give each frame's name. Frames missing from the cache are left out.

#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/assets/Animation.h"

/// Frames 1…count of `format`, `delay` seconds each, played once.
engine::Ptr<engine::Animate> getAnimate(const std::string& format, int count, float delay);
/// The same frames looping without end (the flag only picks this form).
engine::Ptr<engine::RepeatForever> getAnimate(const std::string& format, int count, float delay,
                                              bool forever);
/// Adds the atlas `plist` to the sprite-frame cache, then gives the animation (not yet an action)
/// over frames first…first + count − 1 of `format`, `delay` seconds each, `loops` passes.
engine::Ptr<engine::Animation> getAnimationWithPlist(const std::string& plist,
                                                     const std::string& format, int count,
                                                     int first, float delay, unsigned loops);
