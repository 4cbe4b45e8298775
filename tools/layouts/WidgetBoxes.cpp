/*
 * Flattens a tree of built widgets into a list of screen boxes. The walk goes depth first and adds
 * a parent before its children, so a box can name its board by an index already in the list. Plain
 * nodes between widgets get no box, but their children are still visited.
 */
#include "tools/layouts/WidgetBoxes.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"

namespace layouts {
namespace {

using namespace engine::ui;

// Carries the node's own rectangle, from its origin to its content size, through the transforms of
// all its ancestors.
engine::Rect worldBounds(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  return node.nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

std::string shownText(const Widget& widget) {
  if (auto* label = dynamic_cast<const Label*>(&widget)) return label->getText();
  if (auto* atlas = dynamic_cast<const LabelAtlas*>(&widget)) return atlas->getText();
  return {};
}

struct Walk {
  std::vector<WidgetBox>& boxes;

  void visit(const engine::Node& node, int holder, bool visible, bool scrolled, int depth) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    int nextHolder = holder;
    if (widget) {
      WidgetBox box;
      box.name = widget->getName();
      box.type = typeNameOf(*widget);
      box.world = worldBounds(*widget);
      box.visible = visible && widget->isVisible();
      box.touchable = widget->isTouchEnabled();
      box.text = shownText(*widget);
      box.holder = holder;
      box.scrolled = scrolled;
      box.depth = depth;
      // Taken before the push, when the list's size is the index this box is about to get. A
      // widget without area cannot be a board, so its children keep the holder from above.
      if (box.world.size.width > 0 && box.world.size.height > 0)
        nextHolder = static_cast<int>(boxes.size());
      boxes.push_back(box);
      // Scrolled content hangs under the inner container, which is stepped over and gets no box.
      // The return keeps the general loop below from walking the scroll view's own children as
      // well.
      if (auto* scroll = dynamic_cast<const ScrollView*>(widget)) {
        for (const auto& child : scroll->getInnerContainer()->getChildren())
          visit(*child, nextHolder, boxes.back().visible, true, depth + 1);
        return;
      }
    }
    const bool shown = visible && node.isVisible();
    for (const auto& child : node.getChildren())
      visit(*child, nextHolder, shown, scrolled, depth + 1);
  }
};

}  // namespace

// The first cast that fits decides, so a class has to be tested before any class it derives from;
// otherwise it would be reported under the base's name.
std::string typeNameOf(const Widget& widget) {
  if (dynamic_cast<const Button*>(&widget)) return "Button";
  if (dynamic_cast<const ImageView*>(&widget)) return "ImageView";
  if (dynamic_cast<const LabelBMFont*>(&widget)) return "LabelBMFont";
  if (dynamic_cast<const Label*>(&widget)) return "Label";
  if (dynamic_cast<const LabelAtlas*>(&widget)) return "LabelAtlas";
  if (dynamic_cast<const LoadingBar*>(&widget)) return "LoadingBar";
  if (dynamic_cast<const ScrollView*>(&widget)) return "ScrollView";
  if (dynamic_cast<const Layout*>(&widget)) return "Panel";
  return "Widget";
}

std::vector<WidgetBox> collectWidgetBoxes(Widget& root) {
  std::vector<WidgetBox> boxes;
  // The root has no holder and lands at index 0, which the layout rules rely on to tell it from a
  // board.
  Walk{boxes}.visit(root, -1, true, false, 0);
  return boxes;
}

}  // namespace layouts
