/*
 * Turns the touch calls of the widget layer into a highlight state and events for one listener.
 * Each handler settles the highlight before it notifies, so a listener sees the state that goes
 * with the event. The hit test works up the parents, while lookups by name work down the children
 * and report a miss only in the seeking variant.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/MissingWidgets.h"

namespace engine::ui {

Ptr<Widget> Widget::create() {
  return createWith<Widget>();
}

bool Widget::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

void Widget::setBright(bool bright) {
  if (bright_ == bright) return;
  bright_ = bright;
  onStateChanged();
}

void Widget::setHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  onStateChanged();
}

bool Widget::containsWorldPoint(Vec2 worldPoint) const {
  Size size = getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::canBeHit(Vec2 worldPoint) const {
  if (!touchEnabled_ || !containsWorldPoint(worldPoint)) return false;
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) return false;
    auto* widget = dynamic_cast<const Widget*>(n);
    // The widget's own rectangle was tested on entry, so the clipping test concerns its ancestors
    // alone.
    if (n != this && widget && widget->isClippingChildren() &&
        !widget->containsWorldPoint(worldPoint)) {
      return false;
    }
  }
  return true;
}

void Widget::onTouchBegan(Touch&) {
  setHighlighted(true);
  notify(TouchEventType::Began);
}

void Widget::onTouchMoved(Touch& touch) {
  setHighlighted(canBeHit(touch.getLocation()));
  notify(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch& touch) {
  bool inside = canBeHit(touch.getLocation());
  setHighlighted(false);
  notify(inside ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch&) {
  setHighlighted(false);
  notify(TouchEventType::Canceled);
}

void Widget::notify(TouchEventType type) {
  if (!listener_) return;
  Ptr<Widget> keepAlive(this);
  auto listener = listener_;  // the listener may replace itself
  listener(this, type);
}

Widget* findWidgetByName(Node* root, const std::string& name) {
  if (!root) return nullptr;
  auto* widget = dynamic_cast<Widget*>(root);
  if (widget && widget->getName() == name) return widget;
  // A parent is tested before its children and an earlier child's whole subtree before the next
  // child, so with duplicate names the first in that order wins.
  for (const auto& child : root->getChildren()) {
    if (Widget* found = findWidgetByName(child.get(), name)) return found;
  }
  return nullptr;
}

Widget* seekWidgetByName(Node* root, const std::string& name) {
  Widget* found = findWidgetByName(root, name);
  // A null root gives null without a report, since there is no tree to name.
  if (!found && root) reportMissingWidget(root, name);
  return found;
}

}  // namespace engine::ui
