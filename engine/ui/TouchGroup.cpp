/*
 * Routes each touch from the dispatcher to one widget at a time and remembers the pair by touch id
 * until the touch ends or is cancelled. A begin searches the tree for the topmost hit; moves go to
 * the remembered widget, after which its ancestors may claim the touch. One search serves both hit
 * testing and the modal check, differing only in the test a widget must pass.
 */
#include "engine/ui/TouchGroup.h"

#include "engine/ui/MissingWidgets.h"

namespace engine::ui {
namespace {
bool isShown(const Node& node) {
  return node.isVisible() && node.getScaleX() != 0 && node.getScaleY() != 0;
}

/// Walks `node`'s subtree in reverse draw order (children with z ≥ 0 from the top, the node,
/// then the children below it), skipping hidden subtrees, what a clipping widget cuts off and
/// widget layers nested inside (boards added to a screen take their own touches). Stops at the
/// first widget for which `accept` is true.
template <class Accept>
Widget* findTopmost(Node& node, const TouchGroup& group, Vec2 point, const Accept& accept) {
  if (!isShown(node)) return nullptr;
  // The search starts at the group, itself a TouchGroup, so it must be exempt from the rule that
  // skips nested ones.
  if (&node != &group && dynamic_cast<TouchGroup*>(&node)) return nullptr;
  auto* widget = dynamic_cast<Widget*>(&node);
  if (widget && widget->isClippingChildren() && !widget->containsWorldPoint(point)) return nullptr;
  const auto& children = node.getChildren();
  // Counting the leading negative z values splits the list in two, which relies on children being
  // sorted by z.
  size_t below = 0;
  while (below < children.size() && children[below]->getZOrder() < 0) ++below;
  for (size_t i = children.size(); i > below; --i) {
    if (Widget* found = findTopmost(*children[i - 1], group, point, accept)) return found;
  }
  if (widget && accept(*widget)) return widget;
  for (size_t i = below; i > 0; --i) {
    if (Widget* found = findTopmost(*children[i - 1], group, point, accept)) return found;
  }
  return nullptr;
}
}  // namespace

Ptr<TouchGroup> TouchGroup::create() {
  return createWith<TouchGroup>();
}

bool TouchGroup::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void TouchGroup::addWidget(Ptr<Widget> widget) {
  addChild(std::move(widget));
}

void TouchGroup::removeWidget(Widget* widget) {
  removeChild(widget);
}

Widget* TouchGroup::getWidgetByName(const std::string& name) {
  for (const auto& child : getChildren()) {
    if (Widget* found = findWidgetByName(child.get(), name)) return found;
  }
  reportMissingWidget(this, name);
  return nullptr;
}

Widget* TouchGroup::widgetAt(Vec2 worldPoint) {
  return findTopmost(*this, *this, worldPoint, [&](Widget& w) { return w.canBeHit(worldPoint); });
}

bool TouchGroup::landsOnWidget(Vec2 worldPoint) {
  return findTopmost(*this, *this, worldPoint,
                     [&](Widget& w) { return w.containsWorldPoint(worldPoint); }) != nullptr;
}

bool TouchGroup::onTouchBegan(Touch* touch) {
  Ptr<Widget> widget = widgetAt(touch->getLocation());
  // A modal claim stores no holder, so the later events of that touch find no entry and do nothing
  // here.
  if (!widget) return modal_ && landsOnWidget(touch->getLocation());
  holders_[touch->getId()] = widget;
  widget->onTouchBegan(*touch);
  return true;
}

void TouchGroup::onTouchMoved(Touch* touch) {
  auto it = holders_.find(touch->getId());
  if (it == holders_.end()) return;
  // The copy keeps the widget alive even if its handler drops or replaces the entry.
  Ptr<Widget> holder = it->second;
  holder->onTouchMoved(*touch);
  offerToAncestors(*touch, holder);
}

void TouchGroup::offerToAncestors(Touch& touch, Ptr<Widget>& holder) {
  for (Node* n = holder->getParent(); n && n != this; n = n->getParent()) {
    auto* ancestor = dynamic_cast<Widget*>(n);
    if (!ancestor || !ancestor->wantsTouchFromDescendant(touch)) continue;
    Ptr<Widget> taker(ancestor);
    // The entry names the new holder before either callback runs, and `taker` keeps that widget
    // alive should the cancelled one's listener remove it.
    holders_[touch.getId()] = taker;
    holder->onTouchCancelled(touch);
    taker->onTouchBegan(touch);
    return;
  }
}

void TouchGroup::onTouchEnded(Touch* touch) {
  // Extracting first means the entry is gone before the handler runs, while `node` keeps the
  // widget alive through the call.
  auto node = holders_.extract(touch->getId());
  if (!node.empty()) node.mapped()->onTouchEnded(*touch);
}

void TouchGroup::onTouchCancelled(Touch* touch) {
  auto node = holders_.extract(touch->getId());
  if (!node.empty()) node.mapped()->onTouchCancelled(*touch);
}

}  // namespace engine::ui
