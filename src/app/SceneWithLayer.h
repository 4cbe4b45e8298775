#pragma once
// Every screen change of the game shows one layer in a scene of its own.

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// A new empty scene holding `layer` as its only child (z 0). A null layer gives an empty scene.
engine::Ptr<engine::Scene> getSceneWithLayer(engine::Ptr<engine::Node> layer);
