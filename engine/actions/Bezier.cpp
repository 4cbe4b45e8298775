/*
 * Moves a node along a cubic curve, as an offset from a start point that follows other movement.
 * BezierBy does the work; BezierTo turns its absolute points into offsets at start and then runs
 * the same update.
 */
#include "engine/actions/Bezier.h"

namespace engine {

namespace {
// Cubic Bézier from the origin through c1, c2 to end.
Vec2 bezierAt(const BezierConfig& c, float t) {
  float u = 1 - t;
  return c.controlPoint1 * (3 * u * u * t) + c.controlPoint2 * (3 * u * t * t) +
         c.endPosition * (t * t * t);
}
}  // namespace

Ptr<BezierBy> BezierBy::create(float duration, const BezierConfig& config) {
  Ptr<BezierBy> action(new BezierBy());
  action->duration_ = duration;
  action->config_ = config;
  return action;
}

void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
  if (!target_) return;
  // Whatever moved the node since the last update shifts the whole curve: left at x = 10 and found
  // at x = 15, start_ gains 5.
  start_ += target_->getPosition() - previous_;
  previous_ = start_ + (t >= 1 ? config_.endPosition : bezierAt(config_, t));
  target_->setPosition(previous_);
}

Ptr<Action> BezierBy::clone() const {
  return withTagOf(create(duration_, config_));
}

Ptr<BezierTo> BezierTo::create(float duration, const BezierConfig& config) {
  Ptr<BezierTo> action(new BezierTo());
  action->duration_ = duration;
  action->absolute_ = config;
  return action;
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  Vec2 from = target->getPosition();
  // absolute_ stays untouched, so a restart or a clone from another position computes fresh
  // offsets.
  config_ = {absolute_.controlPoint1 - from, absolute_.controlPoint2 - from,
             absolute_.endPosition - from};
}

Ptr<Action> BezierTo::clone() const {
  return withTagOf(create(duration_, absolute_));
}

}  // namespace engine
