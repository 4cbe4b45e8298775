/*
 * Ties touch delivery to the time a node spends in the running scene. touchEnabled_ holds the wish
 * for touches and registered_ whether the dispatcher has the layer now; onEnter turns the first
 * into the second, while onExit and the destructor undo it. A new priority or swallow flag is
 * passed on by unregistering and registering again.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Ptr<Layer> Layer::create() {
  return createWith<Layer>();
}

bool Layer::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0, 0});
  setContentSize(Director::instance().getVisibleSize());
  return true;
}

Layer::~Layer() {
  unregisterTouches();
}

void Layer::setTouchEnabled(bool enabled) {
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  if (!isRunning()) return;  // onEnter registers
  if (enabled)
    registerTouches();
  else
    unregisterTouches();
}

void Layer::setTouchPriority(int priority) {
  touchPriority_ = priority;
  if (registered_) {
    unregisterTouches();
    registerTouches();
  }
}

void Layer::setSwallowsTouches(bool swallows) {
  swallowsTouches_ = swallows;
  if (registered_) {
    unregisterTouches();
    registerTouches();
  }
}

void Layer::onEnter() {
  Node::onEnter();
  if (touchEnabled_) registerTouches();
}

void Layer::onExit() {
  unregisterTouches();
  Node::onExit();
}

void Layer::registerTouches() {
  if (registered_) return;
  Director::instance().getTouchDispatcher().addTargetedDelegate(this, touchPriority_,
                                                                swallowsTouches_);
  registered_ = true;
}

void Layer::unregisterTouches() {
  if (!registered_) return;
  // Cleared even when the director is already gone; the dispatcher is then left alone.
  registered_ = false;
  if (Director::hasInstance()) Director::instance().getTouchDispatcher().removeDelegate(this);
}

}  // namespace engine
