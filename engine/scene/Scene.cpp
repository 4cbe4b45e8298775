/*
 * Sizes the root of the tree to the director's visible size, read once at init.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Ptr<Scene> Scene::create() {
  return createWith<Scene>();
}

bool Scene::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0, 0});
  setContentSize(Director::instance().getVisibleSize());
  return true;
}

}  // namespace engine
