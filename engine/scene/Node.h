#pragma once
// The node tree. A parent owns its children (strong pointers) and keeps them sorted by z, then by
// arrival. Positions are in the parent's space; the anchor point (fractions of the content size) is
// the point of the node that sits at its position and around which it scales and rotates.
// Rotation is in degrees, clockwise. A negative scale mirrors.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;

/// Repeat count for Node::schedule meaning "forever".
constexpr unsigned kRepeatForever = 0xffffffffu;
/// Tag of a node or action that has none.
constexpr int kInvalidTag = -1;

class Node : public Ref {
 public:
  static Ptr<Node> create();
  /// Set-up step of create(); derived classes call their base's init first.
  virtual bool init();
  ~Node() override;

  // --- tree -------------------------------------------------------------------------------------
  void addChild(Ptr<Node> child);
  void addChild(Ptr<Node> child, int zOrder);
  void addChild(Ptr<Node> child, int zOrder, int tag);
  /// Removes `child`; with cleanup its actions and schedules stop (recursively) before release.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  Node* getChildByTag(int tag) const;
  /// The first node named `name` in this subtree (depth first, this node included), or null.
  Node* findByName(const std::string& name);
  /// Children in draw order: z ascending, equal z by arrival.
  const std::vector<Ptr<Node>>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  /// True when this node is `root` or hangs (through its parents) under it.
  bool isInSubtreeOf(const Node* root) const;
  /// Moves the child to a new z (it arrives anew among equals).
  void reorderChild(Node* child, int zOrder);
  int getZOrder() const { return z_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- geometry ---------------------------------------------------------------------------------
  Vec2 getPosition() const { return position_; }
  virtual void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
  void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
  Vec2 getAnchorPoint() const { return anchor_; }
  virtual void setAnchorPoint(Vec2 a);
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  /// The x scale (what a uniform scale reads back as).
  float getScale() const { return scaleX_; }
  void setScale(float s) {
    setScaleX(s);
    setScaleY(s);
  }
  void setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
  }
  virtual void setScaleX(float s);
  virtual void setScaleY(float s);
  float getRotation() const { return rotation_; }
  virtual void setRotation(float degreesClockwise);
  Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size s);
  /// The content rectangle transformed into the parent's space (axis-aligned bounds).
  Rect boundingBox() const;

  // --- look -------------------------------------------------------------------------------------
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool v) { visible_ = v; }
  uint8_t getOpacity() const { return opacity_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  /// When on (the default), the node's opacity multiplies into its children's.
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  Color3B getColor() const { return color_; }
  virtual void setColor(Color3B c) { color_ = c; }

  // --- spaces -----------------------------------------------------------------------------------
  /// Local (content) space → parent space.
  Affine nodeToParentTransform() const;
  /// Local space → world (design points).
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const;
  /// Children's parent space → this node's content space: identity for plain nodes. A node whose
  /// own origin is not its content rectangle's corner (an armature, whose children sit in
  /// armature space) offsets its children with it; drawing and conversions both honour it.
  virtual Affine childrenToNodeTransform() const { return Affine::identity(); }
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  /// Like convertToNodeSpace but relative to the anchor point.
  Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;

  // --- life cycle -------------------------------------------------------------------------------
  /// Called when the node joins a running scene (parents before children).
  virtual void onEnter();
  /// Called when it leaves (children before parents).
  virtual void onExit();
  /// Stops every action and schedule of this node and its subtree.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // --- actions (run by the director's action manager) -------------------------------------------
  Action* runAction(Ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // --- schedules (run by the director's scheduler) ----------------------------------------------
  /// Calls update(dt) every frame, after the actions. Registration order is call order; a node that
  /// unschedules and schedules again moves to the end (scheduling again without unscheduling first
  /// changes nothing).
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) {}
  /// An interval callback named `key` (one per key and node; scheduling the key again changes it in
  /// place): every `interval` seconds (0: every frame), `repeat` + 1 times in all (kRepeatForever:
  /// until unscheduled), the first after `delay`.
  void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  /// One call after `delay` seconds.
  void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  /// Stops the update and every interval callback of this node.
  void unscheduleAllSelectors();
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  // --- drawing ----------------------------------------------------------------------------------
  /// Draws this node's subtree: children with z < 0, the node itself, then the rest.
  virtual void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity);
  /// Draws the node's own content. `toWorld` maps its local space; `tint` carries the colour and
  /// the displayed (cascaded) opacity in alpha.
  virtual void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {}

 private:
  void insertChild(Ptr<Node> child, int z);
  void detachChild(size_t index, bool cleanup);

  Node* parent_ = nullptr;
  std::vector<Ptr<Node>> children_;
  uint64_t arrival_ = 0;  // arrival order among siblings with equal z
  int z_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  Vec2 position_;
  Vec2 anchor_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  Size contentSize_;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  bool cascadeOpacity_ = true;
  Color3B color_;
  bool running_ = false;
};

}  // namespace engine
