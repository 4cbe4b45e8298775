/*
 * Keeps a sorted tree of nodes and sends enter, exit, clean-up and drawing down it. Adding a child
 * to a running node enters it at once, and removal exits it before its parent link is cut.
 * Entering resumes a node's actions and schedules and exiting pauses them, both held by the
 * director's managers under the node's address. Callbacks may change the tree, so the life-cycle
 * walks go over copies of the child list. Transforms are worked out anew from position, anchor,
 * scale and rotation at each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/schedule/ActionManager.h"
#include "engine/schedule/Scheduler.h"

namespace engine {

namespace {

// Arrival stamps order siblings of equal z; one counter for all nodes keeps them unique.
uint64_t nextArrival() {
  static uint64_t counter = 0;
  return ++counter;
}

Scheduler& scheduler() {
  return Director::instance().getScheduler();
}
ActionManager& actionManager() {
  return Director::instance().getActionManager();
}

}  // namespace

Ptr<Node> Node::create() {
  return createWith<Node>();
}

bool Node::init() {
  return true;
}

Node::~Node() {
  // Children held by other strong pointers outlive this node, so their plain parent pointers must
  // not keep its address.
  for (auto& child : children_) child->parent_ = nullptr;
  // The action manager retains its targets, so a dying node has no actions left; its schedules and
  // key handlers hold only its address and must go with it.
  if (Director::hasInstance()) {
    scheduler().unscheduleAll(this);
    Director::instance().getKeyboardDispatcher().removeKeyHandlers(this);
  }
}

// --- tree
// -----------------------------------------------------------------------------------------

void Node::addChild(Ptr<Node> child) {
  if (child) addChild(child, child->z_, child->tag_);
}

void Node::addChild(Ptr<Node> child, int zOrder) {
  if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Ptr<Node> child, int zOrder, int tag) {
  // A child that still has a parent is ignored, not moved: remove it from the old parent first.
  if (!child || child->parent_ || child.get() == this) return;
  child->tag_ = tag;
  child->parent_ = this;
  insertChild(child, zOrder);
  // Comes last, so that onEnter finds the child already linked, tagged and in its place.
  if (running_) child->onEnter();
}

// Keeps children_ sorted, which visit() relies on. With z values 0, 0, 2 in the list, a new child
// of z 0 goes in at index 2, before the 2.
void Node::insertChild(Ptr<Node> child, int z) {
  child->z_ = z;
  child->arrival_ = nextArrival();
  // Newest arrival goes after every sibling of equal z.
  auto at = std::upper_bound(children_.begin(), children_.end(), z,
                             [](int zOrder, const Ptr<Node>& n) { return zOrder < n->z_; });
  children_.insert(at, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Ptr<Node>& n) { return n.get() == child; });
  if (it != children_.end()) detachChild(size_t(it - children_.begin()), cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
  Ptr<Node> child = children_[index];  // alive until this function returns
  // Exit and clean-up run while parent_ is still set, so overrides can still reach the parent.
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // onExit may have changed the list; find the child again.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Iterates over a copy because each removal erases from children_. A child that a callback has
  // already removed is no longer found and is passed over.
  std::vector<Ptr<Node>> leaving = children_;
  for (auto& child : leaving) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  // The parent may hold the last strong pointer, so this node may be destroyed by the time the
  // call returns.
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  for (auto& child : children_)
    if (child->tag_ == tag) return child.get();
  return nullptr;
}

Node* Node::findByName(const std::string& name) {
  if (name_ == name) return this;
  for (auto& child : children_)
    if (Node* found = child->findByName(name)) return found;
  return nullptr;
}

bool Node::isInSubtreeOf(const Node* root) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == root) return true;
  return false;
}

void Node::reorderChild(Node* child, int zOrder) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Ptr<Node>& n) { return n.get() == child; });
  if (it == children_.end()) return;
  // Keeps the child alive while it is out of the list. Its parent and running state stay as they
  // are, so no onExit or onEnter is called.
  Ptr<Node> moving = *it;
  children_.erase(it);
  insertChild(moving, zOrder);
}

// --- geometry
// -------------------------------------------------------------------------------------

void Node::setPosition(Vec2 p) {
  position_ = p;
}
void Node::setAnchorPoint(Vec2 a) {
  anchor_ = a;
}
void Node::setScaleX(float s) {
  scaleX_ = s;
}
void Node::setScaleY(float s) {
  scaleY_ = s;
}
void Node::setRotation(float degreesClockwise) {
  rotation_ = degreesClockwise;
}
void Node::setContentSize(Size s) {
  contentSize_ = s;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Affine Node::nodeToParentTransform() const {
  // Scale, then rotate clockwise (y up), about the anchor, which lands on the position.
  float radians = rotation_ * std::numbers::pi_v<float> / 180;
  // An unturned node skips the trigonometry and gets exact 1 and 0.
  float cosine = rotation_ == 0 ? 1 : std::cos(radians);
  float sine = rotation_ == 0 ? 0 : std::sin(radians);
  Affine m{cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_, 0, 0};
  Vec2 anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  Vec2 moved = m.apply(anchorInPoints);
  // The translation makes up for where scale and rotation carry the anchor. For size 100 x 50,
  // anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the anchor (50, 25) moves to
  // (100, 50), so the translation is (100, 50).
  m.tx = position_.x - moved.x;
  m.ty = position_.y - moved.y;
  return m;
}

Affine Node::nodeToWorldTransform() const {
  Affine m = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) {
    // The rightmost factor applies first: up to the parent's children space, then into its content
    // space, then into the grandparent's. visit() composes the same chain from the root down.
    m = p->nodeToParentTransform() * p->childrenToNodeTransform() * m;
  }
  return m;
}

Affine Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
  Vec2 anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  // A world point that lies on the node's anchor gives (0, 0).
  return convertToNodeSpace(worldPoint) - anchorInPoints;
}

// --- life cycle
// -----------------------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children enter, so a child added during this call enters at once through
  // addChild.
  running_ = true;
  resumeSchedulerAndActions();
  std::vector<Ptr<Node>> children = children_;  // a child's onEnter may add or remove siblings
  // The copy may name children that have left since or that addChild has already entered; both are
  // skipped, so none enters twice.
  for (auto& child : children)
    if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
  std::vector<Ptr<Node>> children = children_;
  for (auto& child : children)
    if (child->parent_ == this && child->running_) child->onExit();
  // Only pauses: a node removed without cleanup keeps its actions and schedules, and they resume
  // when it enters again.
  pauseSchedulerAndActions();
  running_ = false;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  std::vector<Ptr<Node>> children = children_;
  for (auto& child : children) child->cleanup();
}

// --- actions
// --------------------------------------------------------------------------------------

Action* Node::runAction(Ptr<Action> action) {
  if (!action) return nullptr;
  // Taken before the move below empties `action`.
  Action* raw = action.get();
  // On a node outside the running scene the action is added paused and waits for onEnter to resume
  // it. The schedule functions do the same.
  actionManager().addAction(std::move(action), this, !running_);
  return raw;
}

void Node::stopAllActions() {
  actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
  return actionManager().getNumberOfRunningActionsInTarget(this);
}

// --- schedules
// ------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
  scheduler().scheduleUpdate(this, !running_);
}

void Node::unscheduleUpdate() {
  scheduler().unscheduleUpdate(this);
}

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
  scheduler().schedule(std::move(callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
  // Repeat 0 means a single call, so the interval of 0 has no effect.
  schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
  return scheduler().isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
  scheduler().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
  scheduler().pauseTarget(this);
  actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  scheduler().resumeTarget(this);
  actionManager().resumeTarget(this);
}

// --- drawing
// --------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
  // An invisible node hides its whole subtree, whatever the children's own flags say.
  if (!visible_) return;
  Affine toWorld = parentToWorld * nodeToParentTransform();
  // Multiplies as unsigned, then scales back to 0..255, rounding down: 128 under a parent at 128
  // gives 16384 / 255 = 64, and 255 under 255 stays 255.
  auto displayed = uint8_t(unsigned(opacity_) * parentOpacity / 255);
  // With cascading off the children start again from full opacity, so the opacity of nodes further
  // up is dropped for them as well.
  uint8_t childOpacity = cascadeOpacity_ ? displayed : 255;
  Affine childrenToWorld = toWorld * childrenToNodeTransform();
  size_t i = 0;
  // The list is sorted by z, so this stops at the first child of z 0 or more, and the loop after
  // draw() goes on from the same index. With z values -1, 0, 3 one child is drawn behind the node
  // and two in front.
  for (; i < children_.size() && children_[i]->z_ < 0; ++i)
    children_[i]->visit(renderer, childrenToWorld, childOpacity);
  draw(renderer, toWorld, {color_.r, color_.g, color_.b, displayed});
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, childrenToWorld, childOpacity);
}

}  // namespace engine
