#pragma once
// The rules every layout under gui/ keeps (docs/formats/layout.md, "Checks"): it parses; every
// atlas, picture, font and character strip it names exists in the asset tree and every character
// of its texts can be drawn; every widget lies inside the design area; no label's text runs
// outside the box that holds it; no two touchable buttons overlap. Each problem is one line naming
// the file and the widget.

#include <string>
#include <vector>

#include "engine/ui/LayoutData.h"
#include "tools/layouts/WidgetBoxes.h"

namespace layouts {

/// Problems of the layout file at asset path `path` (read through FileUtils).
std::vector<std::string> checkLayout(const std::string& path);
/// The same for a layout's text, reported under `path`.
std::vector<std::string> checkLayoutText(const std::string& text, const std::string& path);

/// Names that do not resolve: atlases, frames (only those of the layout's own atlases count),
/// image files, fonts and their glyphs, character strips and their characters.
std::vector<std::string> checkAssets(const engine::ui::LayoutData& layout);
/// Geometry of the built widgets: inside the design area, texts inside their boards, touchable
/// buttons apart.
std::vector<std::string> checkGeometry(const std::vector<WidgetBox>& boxes,
                                       const std::string& path);

}  // namespace layouts
