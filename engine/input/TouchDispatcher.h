#pragma once
// Delivers touches to targeted delegates. The platform queues touch events as they come; the
// director delivers them once per frame (after a pending scene replacement, before the actions).
//
// A touch that begins is offered to delegates by ascending priority value; among equal priority,
// delegates whose touchOrderNode() is in the running scene come topmost first (reverse draw order),
// the rest after them in registration order. A delegate that returns true from onTouchBegan claims
// the touch and gets its later events; a claiming delegate that swallows keeps the touch from every
// delegate after it. Delegates may be added or removed while touches are delivered: a removed
// delegate is never called again, an added one takes part from the next touch that begins.
// Several touches (by id) may be in progress at once.

#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

namespace engine {

class Node;

class TouchDispatcher {
 public:
  /// Registers `delegate` (borrowed: it must call removeDelegate before it dies).
  void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
  void removeDelegate(TouchDelegate* delegate);
  void removeAllDelegates();
  bool hasDelegate(const TouchDelegate* delegate) const;

  /// Platform side: one event of touch `id` at `designPoint`.
  void queueTouch(TouchPhase phase, int id, Vec2 designPoint);
  /// Delivers the queued events in order; `scene` is the running scene (may be null).
  void dispatchQueued(Node* scene);
  /// Cancels every touch in progress: its claimants get onTouchCancelled (scene changes).
  void cancelAll();
  /// Drops the events not yet delivered.
  void clearQueue() { queue_.clear(); }
  /// Touches in progress (began, not yet ended).
  size_t activeTouchCount() const { return touches_.size(); }

 private:
  struct Registration {
    TouchDelegate* delegate;
    int priority;
    bool swallows;
    bool removed = false;
  };
  struct QueuedEvent {
    TouchPhase phase;
    int id;
    Vec2 point;
  };
  struct ActiveTouch {
    Touch touch;
    std::vector<TouchDelegate*> claimants;
  };

  void began(int id, Vec2 point, Node* scene);
  void continued(TouchPhase phase, int id, Vec2 point);
  std::vector<Registration> deliveryOrder(Node* scene) const;
  bool isLive(const TouchDelegate* delegate) const;
  void deliver(TouchDelegate* delegate, TouchPhase phase, Touch* touch);
  void sweep();

  std::vector<Registration> delegates_;
  std::vector<QueuedEvent> queue_;
  std::map<int, ActiveTouch> touches_;
  int delivering_ = 0;
};

}  // namespace engine
