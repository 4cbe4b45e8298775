/*
 * Applies one-shot changes to a node from update, which ignores its time argument and does nothing
 * without a target. Clones are built afresh from the same parameters and go through withTagOf.
 */
#include "engine/actions/InstantActions.h"

namespace engine {

Ptr<Show> Show::create() {
  return Ptr<Show>(new Show());
}

void Show::update(float t) {
  if (target_) target_->setVisible(true);
}

Ptr<Action> Show::clone() const {
  return withTagOf(create());
}

Ptr<Hide> Hide::create() {
  return Ptr<Hide>(new Hide());
}

void Hide::update(float t) {
  if (target_) target_->setVisible(false);
}

Ptr<Action> Hide::clone() const {
  return withTagOf(create());
}

Ptr<Place> Place::create(Vec2 position) {
  Ptr<Place> action(new Place());
  action->position_ = position;
  return action;
}

void Place::update(float t) {
  if (target_) target_->setPosition(position_);
}

Ptr<Action> Place::clone() const {
  return withTagOf(create(position_));
}

Ptr<RemoveSelf> RemoveSelf::create(bool cleanup) {
  Ptr<RemoveSelf> action(new RemoveSelf());
  action->cleanup_ = cleanup;
  return action;
}

void RemoveSelf::update(float t) {
  // Removal with clean-up ends the node's actions, this one included, so nothing may follow this
  // call that relies on the target.
  if (target_) target_->removeFromParent(cleanup_);
}

Ptr<Action> RemoveSelf::clone() const {
  return withTagOf(create(cleanup_));
}

}  // namespace engine
