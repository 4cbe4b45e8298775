/*
 * Interpolates a node's opacity from the value it has when the action starts to a fixed end value.
 * The fade-in and fade-out forms only preset that end and supply their own clone; starting and
 * stepping are inherited.
 */
#include "engine/actions/Fade.h"

#include <cmath>

namespace engine {

Ptr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
  Ptr<FadeTo> action(new FadeTo());
  action->duration_ = duration;
  action->end_ = opacity;
  return action;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  float opacity = float(start_) + (float(end_) - float(start_)) * t;
  // Clamped before the narrowing, because an overshooting curve can pass t above 1: from 0 to 255
  // at t = 1.1 gives 280.5, held at 255.
  target_->setOpacity(uint8_t(std::lround(std::fmin(255.0f, std::fmax(0.0f, opacity)))));
}

Ptr<Action> FadeTo::clone() const {
  return withTagOf(create(duration_, end_));
}

Ptr<FadeIn> FadeIn::create(float duration) {
  Ptr<FadeIn> action(new FadeIn());
  action->duration_ = duration;
  action->end_ = 255;
  return action;
}

Ptr<Action> FadeIn::clone() const {
  return withTagOf(create(duration_));
}

Ptr<FadeOut> FadeOut::create(float duration) {
  Ptr<FadeOut> action(new FadeOut());
  action->duration_ = duration;
  action->end_ = 0;
  return action;
}

Ptr<Action> FadeOut::clone() const {
  return withTagOf(create(duration_));
}

}  // namespace engine
