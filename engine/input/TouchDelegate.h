#pragma once
// Something that takes touches from the TouchDispatcher. Returning true from onTouchBegan claims
// the touch: the delegate then receives that touch's moved, ended or cancelled events.

namespace engine {

class Node;
class Touch;

class TouchDelegate {
 public:
  virtual ~TouchDelegate() = default;
  virtual bool onTouchBegan(Touch* touch) { return false; }
  virtual void onTouchMoved(Touch* touch) {}
  virtual void onTouchEnded(Touch* touch) {}
  virtual void onTouchCancelled(Touch* touch) {}
  /// The node whose place in the running scene's draw order decides delivery among delegates of
  /// equal priority (topmost first). The dispatcher keeps it alive while it calls the delegate, so
  /// a delegate may remove its own node from inside a handler. Null: after the nodes in the scene.
  virtual Node* touchOrderNode() { return nullptr; }
};

}  // namespace engine
