#pragma once
// Makes widgets from layout descriptions.

#include "engine/ui/LayoutData.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LayoutBuilder {
 public:
  /// The widget `data` describes, with its children. Pictures or fonts that cannot be found leave
  /// that part empty (the caches warn); the widget is still made.
  static Ptr<Widget> build(const WidgetData& data);
};

}  // namespace engine::ui
