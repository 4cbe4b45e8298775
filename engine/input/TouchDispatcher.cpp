/*
 * Queues touch events and delivers them on request, keeping for each touch id the delegates that
 * claimed it. A beginning touch is offered along a sorted snapshot of the live registrations; its
 * later events go straight to the claimants, wherever they now stand in the scene. Handlers may
 * add or remove delegates at any point, so removal during delivery only flags an entry, each call
 * is preceded by a check that the delegate is still registered, and flagged entries are erased
 * once `delivering_` is back to zero.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Numbers the nodes of a tree in draw order (children with z < 0, the node, then the rest).
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
  // The first loop stops at the first child with z of 0 or more, so this relies on the children
  // being listed in draw order.
  const auto& children = node->getChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
    numberInDrawOrder(children[i].get(), order);
  // The map's size is the next free number. A node with one child at z -1 and one at z 1 gets 1,
  // the children 0 and 2, so the child at z 1 is asked first.
  order.emplace(node, order.size());
  for (; i < children.size(); ++i) numberInDrawOrder(children[i].get(), order);
}

}  // namespace

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
  // Adding a registered delegate again changes nothing, not even its priority. One flagged as
  // removed is not live and may be added anew.
  if (!delegate || isLive(delegate)) return;
  delegates_.push_back({delegate, priority, swallowsTouches});
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  for (auto& r : delegates_)
    if (r.delegate == delegate) r.removed = true;
  // Taken out of touches in progress as well, so no claimant list keeps a pointer to a delegate
  // that may soon be destroyed.
  for (auto& [id, active] : touches_) std::erase(active.claimants, delegate);
  if (!delivering_) sweep();
}

void TouchDispatcher::removeAllDelegates() {
  for (auto& r : delegates_) r.removed = true;
  // Touches in progress are forgotten without an onTouchCancelled call.
  touches_.clear();
  if (!delivering_) sweep();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
  return isLive(delegate);
}

bool TouchDispatcher::isLive(const TouchDelegate* delegate) const {
  return std::any_of(delegates_.begin(), delegates_.end(),
                     [&](const Registration& r) { return r.delegate == delegate && !r.removed; });
}

void TouchDispatcher::sweep() {
  std::erase_if(delegates_, [](const Registration& r) { return r.removed; });
}

void TouchDispatcher::queueTouch(TouchPhase phase, int id, Vec2 designPoint) {
  queue_.push_back({phase, id, designPoint});
}

void TouchDispatcher::dispatchQueued(Node* scene) {
  std::vector<QueuedEvent> events;
  events.swap(queue_);  // events queued by handlers wait for the next frame
  for (const auto& e : events) {
    if (e.phase == TouchPhase::Began)
      began(e.id, e.point, scene);
    else
      continued(e.phase, e.id, e.point);
  }
}

void TouchDispatcher::cancelAll() {
  // The ids are copied first because continued erases each touch from the table, and a handler may
  // remove others; hence the fresh lookup for each id.
  std::vector<int> ids;
  for (auto& [id, active] : touches_) ids.push_back(id);
  for (int id : ids) {
    auto found = touches_.find(id);
    if (found != touches_.end())
      continued(TouchPhase::Cancelled, id, found->second.touch.getLocation());
  }
}

std::vector<TouchDispatcher::Registration> TouchDispatcher::deliveryOrder(Node* scene) const {
  // Built anew for each touch that begins, since handlers of earlier events may have changed the
  // tree. This walks the whole scene.
  std::unordered_map<const Node*, size_t> drawOrder;
  if (scene) numberInDrawOrder(scene, drawOrder);
  // Rank: draw position for nodes in the scene; those outside come after every one of them.
  auto rank = [&](const Registration& r) -> long long {
    Node* node = r.delegate->touchOrderNode();
    auto found = node ? drawOrder.find(node) : drawOrder.end();
    return found == drawOrder.end() ? -1 : (long long)found->second;
  };
  std::vector<std::pair<long long, Registration>> ranked;
  // Flagged entries are skipped before rank() calls into the delegate, which may already be
  // destroyed.
  for (const auto& r : delegates_)
    if (!r.removed) ranked.emplace_back(rank(r), r);
  // Stable: delegates outside the scene keep their registration order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.second.priority != b.second.priority) return a.second.priority < b.second.priority;
    return a.first > b.first;  // topmost (drawn last) first
  });
  std::vector<Registration> order;
  for (auto& [r, registration] : ranked) order.push_back(registration);
  return order;
}

void TouchDispatcher::began(int id, Vec2 point, Node* scene) {
  if (touches_.count(id)) continued(TouchPhase::Cancelled, id, point);  // its end was lost
  // Stays out of `touches_` until every delegate has been asked, so removeDelegate cannot reach
  // these claimants; they are filtered after the loop instead.
  ActiveTouch active{Touch(id, point), {}};
  ++delivering_;
  for (const auto& r : deliveryOrder(scene)) {
    if (!isLive(r.delegate)) continue;  // removed by an earlier handler
    Ptr<Node> keepAlive(r.delegate->touchOrderNode());
    if (!r.delegate->onTouchBegan(&active.touch)) continue;
    active.claimants.push_back(r.delegate);
    if (r.swallows) break;
  }
  --delivering_;
  // A claimant may have removed itself while claiming.
  std::erase_if(active.claimants, [&](TouchDelegate* d) { return !isLive(d); });
  // A touch nobody claimed is not stored, so its later events find no entry and are dropped.
  if (!active.claimants.empty()) touches_.insert_or_assign(id, std::move(active));
  if (!delivering_) sweep();
}

void TouchDispatcher::continued(TouchPhase phase, int id, Vec2 point) {
  auto found = touches_.find(id);
  if (found == touches_.end()) return;  // nobody claimed it
  // The touch leaves the table before its last event, so handlers see a consistent state.
  bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  // A move works on a copy, because a handler that removes a delegate edits the stored claimant
  // list while the loop below runs over this one.
  ActiveTouch active = last ? std::move(found->second) : found->second;
  if (last) touches_.erase(found);
  active.touch.moveTo(point);
  // Written back before the handlers run: one of them may erase the entry, after which `found`
  // must not be used.
  if (!last) found->second.touch = active.touch;
  // A count instead of a flag, because a handler that calls cancelAll starts a delivery inside
  // this one, and only the outermost may sweep.
  ++delivering_;
  for (TouchDelegate* delegate : active.claimants)
    if (isLive(delegate)) deliver(delegate, phase, &active.touch);  // not removed meanwhile
  --delivering_;
  if (!delivering_) sweep();
}

void TouchDispatcher::deliver(TouchDelegate* delegate, TouchPhase phase, Touch* touch) {
  Ptr<Node> keepAlive(delegate->touchOrderNode());
  switch (phase) {
    case TouchPhase::Moved:
      delegate->onTouchMoved(touch);
      break;
    case TouchPhase::Ended:
      delegate->onTouchEnded(touch);
      break;
    case TouchPhase::Cancelled:
      delegate->onTouchCancelled(touch);
      break;
    // Not reached from continued, as began calls onTouchBegan itself to learn who claims the
    // touch.
    case TouchPhase::Began:
      break;
  }
}

}  // namespace engine
