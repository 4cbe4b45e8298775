#pragma once
// Easing curves: maps of normalised time t in [0, 1] with f(0) = 0 and f(1) = 1 (back and elastic
// curves overshoot in between). The Ease... actions apply them to another action's time.

namespace engine::easing {

float in(float t, float rate);     ///< t^rate
float out(float t, float rate);    ///< t^(1/rate)
float inOut(float t, float rate);  ///< in over the first half, out over the second
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);  ///< pulls back a little before it goes
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);  ///< lands and bounces, like a dropped ball
float bounceInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);

}  // namespace engine::easing
