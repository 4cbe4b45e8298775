/*
 * Blends a node's colour, channel by channel, from the one it has at the start to an end colour.
 */
#include "engine/actions/Tint.h"

#include <cmath>

namespace engine {

namespace {
uint8_t mix(uint8_t from, uint8_t to, float t) {
  // Clamped before the narrowing so that an overshooting t cannot wrap a channel: from 200 to 250
  // at t = 1.2 gives 260, held at 255.
  return uint8_t(std::lround(std::fmin(255.0f, std::fmax(0.0f, from + (float(to) - from) * t))));
}
}  // namespace

Ptr<TintTo> TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  Ptr<TintTo> action(new TintTo());
  action->duration_ = duration;
  action->end_ = {red, green, blue};
  return action;
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor({mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)});
}

Ptr<Action> TintTo::clone() const {
  return withTagOf(create(duration_, end_.r, end_.g, end_.b));
}

}  // namespace engine
