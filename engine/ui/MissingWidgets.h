#pragma once
// Lookups by name that find nothing. A screen that asks for a widget its layout lacks carries on
// without it; the miss is logged once per layout and name (with --verbose) and kept in a list, so
// that tests and the state dump can fail on a screen and its layout that have drifted apart.

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine::ui {

/// The layout file `node` was built from: the nearest widget at or above it that knows its file
/// (GUIReader marks each root it builds), or, for a node holding layouts (a widget layer), the
/// first of its children's. Empty when none is known.
std::string layoutFileOf(const Node* node);

/// Records that `name` was looked up under `root` and not found.
void reportMissingWidget(const Node* root, const std::string& name);

/// Every miss so far, as "LAYOUT: NAME", in the order they first happened.
const std::vector<std::string>& missingWidgets();
void clearMissingWidgets();

}  // namespace engine::ui
