/*
 * Traces a failed lookup back to a layout file, then logs and lists the pair once until the list
 * is cleared.
 */
#include "engine/ui/MissingWidgets.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

std::vector<std::string>& misses() {
  static std::vector<std::string> list;
  return list;
}

}  // namespace

// Ancestors win over children, and only direct children are tried, so a layout two levels below
// `node` is not found.
std::string layoutFileOf(const Node* node) {
  for (const Node* up = node; up; up = up->getParent()) {
    auto* widget = dynamic_cast<const Widget*>(up);
    if (widget && !widget->getLayoutFile().empty()) return widget->getLayoutFile();
  }
  if (!node) return {};
  for (const auto& child : node->getChildren()) {
    auto* widget = dynamic_cast<const Widget*>(child.get());
    if (widget && !widget->getLayoutFile().empty()) return widget->getLayoutFile();
  }
  return {};
}

void reportMissingWidget(const Node* root, const std::string& name) {
  std::string layout = layoutFileOf(root);
  if (layout.empty()) layout = "(a widget tree of no layout file)";
  std::string miss = layout + ": " + name;
  auto& list = misses();
  // Repeating a lookup adds neither a log line nor an entry, so a caller may ask for the same
  // widget often.
  if (std::find(list.begin(), list.end(), miss) != list.end()) return;
  list.push_back(miss);
  logWarning(layout + ": no widget \"" + name + "\"; the screen goes on without it");
}

const std::vector<std::string>& missingWidgets() {
  return misses();
}

void clearMissingWidgets() {
  misses().clear();
}

}  // namespace engine::ui
