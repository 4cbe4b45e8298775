#pragma once
// The base of every UI widget: a node that can take touches and tells a listener about them.
//
// A widget can be hit by a touch when it takes touches (setTouchEnabled), it and all its ancestors
// are visible, no scale on the way down is 0, and the point lies inside its content rectangle and
// inside every clipping ancestor. A touch that began on it is followed to its end: Moved for every
// move (wherever the finger is), then Ended when released inside the widget, Canceled otherwise.
// The widget layer (TouchGroup) finds the widget and delivers the touches.

#include <functional>
#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine::ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };

/// `sender` is the widget (kept alive during the call: the listener may remove it).
using TouchEventListener = std::function<void(Ref* sender, TouchEventType type)>;

class Widget : public Node {
 public:
  static Ptr<Widget> create();
  bool init() override;

  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  /// Bright (the default) or dimmed; a dimmed widget still takes touches, it only looks disabled.
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  /// A touch is down on the widget and inside it now.
  bool isHighlighted() const { return highlighted_; }
  /// The layout file this widget is the root of (set by GUIReader), or empty.
  void setLayoutFile(std::string path) { layoutFile_ = std::move(path); }
  const std::string& getLayoutFile() const { return layoutFile_; }
  /// Replaces the listener (an empty function removes it).
  void addTouchEventListener(TouchEventListener listener) { listener_ = std::move(listener); }

  /// Whether a touch at `worldPoint` would land on this widget (see the top of this file).
  bool canBeHit(Vec2 worldPoint) const;
  /// Whether `worldPoint` lies in the content rectangle (edges included), ignoring everything else.
  bool containsWorldPoint(Vec2 worldPoint) const;
  /// Whether this widget clips its children to its content rectangle.
  virtual bool isClippingChildren() const { return false; }

  // The widget layer calls these for a touch that began on this widget.
  virtual void onTouchBegan(Touch& touch);
  virtual void onTouchMoved(Touch& touch);
  virtual void onTouchEnded(Touch& touch);
  virtual void onTouchCancelled(Touch& touch);
  /// A descendant holds `touch`: return true to take it over (scroll views dragging). The
  /// descendant then gets Canceled, and this widget gets onTouchBegan and the later events.
  virtual bool wantsTouchFromDescendant(const Touch& touch) { return false; }

 protected:
  /// The look follows the state: pressed, bright or dimmed.
  virtual void onStateChanged() {}
  void setHighlighted(bool on);

 private:
  void notify(TouchEventType type);

  TouchEventListener listener_;
  std::string layoutFile_;
  bool touchEnabled_ = false;
  bool bright_ = true;
  bool highlighted_ = false;
};

/// The first widget named `name` in `root`'s subtree (depth first, `root` included), or null; a
/// miss is reported (MissingWidgets.h): use it for the widgets a screen relies on.
Widget* seekWidgetByName(Node* root, const std::string& name);
/// The same without reporting a miss: for widgets that may rightly be absent.
Widget* findWidgetByName(Node* root, const std::string& name);

}  // namespace engine::ui
