#pragma once
// A full-screen node (content size = design size, anchor (0, 0)) that can take touches itself.
// With touch enabled the layer registers as a targeted touch delegate (priority 0 by default) while
// it is in the running scene; derived layers override the onTouch... handlers. A layer that claims
// a touch swallows it unless told otherwise.

#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TouchDelegate {
 public:
  static Ptr<Layer> create();
  bool init() override;
  ~Layer() override;

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  /// Delivery priority (lower first); takes effect at once.
  void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  void setSwallowsTouches(bool swallows);
  bool isSwallowsTouches() const { return swallowsTouches_; }

  Node* touchOrderNode() override { return this; }
  void onEnter() override;
  void onExit() override;

 private:
  void registerTouches();
  void unregisterTouches();

  bool touchEnabled_ = false;
  bool registered_ = false;
  int touchPriority_ = 0;
  bool swallowsTouches_ = true;
};

}  // namespace engine
