#pragma once
// The root of what is on screen: the director shows one scene at a time. Its content size is the
// design size and its anchor (0, 0).

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Ptr<Scene> create();
  bool init() override;
};

}  // namespace engine
