#pragma once
// The widget layer: a layer that hosts widgets (a loaded layout, mostly) and takes touches for
// them from the touch dispatcher. A touch that begins goes to the topmost widget that can be hit
// there (reverse draw order); that widget gets the touch's later events. A touch that lands on no
// such widget is left to the delegates below, unless the layer is modal: a modal layer (a board on
// top) takes every touch that lands on any visible widget of its own, hit or not. A widget layer
// added inside another (a board on a screen) takes the touches for its own widgets.
//
// Screens derive from it and may override the onTouch... handlers (call the base to keep widget
// delivery); onTouchBegan returning true claims a touch the widgets did not take.

#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TouchGroup : public Layer {
 public:
  static Ptr<TouchGroup> create();
  bool init() override;

  void addWidget(Ptr<Widget> widget);
  void removeWidget(Widget* widget);
  /// The first widget named `name` among the layer's widgets, or null (a miss is reported,
  /// MissingWidgets.h).
  Widget* getWidgetByName(const std::string& name);

  void setModal(bool modal) { modal_ = modal; }
  bool isModal() const { return modal_; }

  /// The topmost widget that a touch at `worldPoint` would hit, or null.
  Widget* widgetAt(Vec2 worldPoint);

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;

 private:
  /// Whether `worldPoint` lands on any visible widget of the layer.
  bool landsOnWidget(Vec2 worldPoint);
  /// Hands the touch to the closest ancestor of its widget that asks for it.
  void offerToAncestors(Touch& touch, Ptr<Widget>& holder);

  std::map<int, Ptr<Widget>> holders_;  ///< touch id → the widget that has it (kept alive)
  bool modal_ = false;
};

}  // namespace engine::ui
