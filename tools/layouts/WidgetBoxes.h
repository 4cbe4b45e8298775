#pragma once
// The widgets of a built layout as boxes on the screen: what `make layouts` outlines and what the
// layout rules (LayoutRules) measure.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

namespace layouts {

struct WidgetBox {
  std::string name;
  std::string type;     ///< the layout format's type name ("Button", "LabelBMFont", …)
  engine::Rect world;   ///< axis-aligned bounds in design points
  bool visible = true;  ///< it and every ancestor are visible
  bool touchable = false;
  std::string text;       ///< labels: the text shown
  int holder = -1;        ///< index of the nearest ancestor box with an area (its board), or -1
  bool scrolled = false;  ///< inside a scroll view's content (may lie outside the screen)
  int depth = 0;          ///< 0 for the root
};

/// Every widget under `root` (root first, depth first in drawing order of the file).
std::vector<WidgetBox> collectWidgetBoxes(engine::ui::Widget& root);

/// The type name of a widget, as the layout format writes it.
std::string typeNameOf(const engine::ui::Widget& widget);

}  // namespace layouts
