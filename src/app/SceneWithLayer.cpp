/*
 * Wraps one node in a new scene and hands the scene back.
 */
#include "app/SceneWithLayer.h"

engine::Ptr<engine::Scene> getSceneWithLayer(engine::Ptr<engine::Node> layer) {
  engine::Ptr<engine::Scene> scene = engine::Scene::create();
  if (scene && layer) scene->addChild(layer, 0);
  return scene;
}
