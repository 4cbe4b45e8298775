#pragma once
// The window the player keeps: "window.txt" in the data directory, a few "name = value" lines the
// game writes when it closes (size and full screen as they were) and the player may edit (the fit).
//   fit = exact        exact: the picture fills the window; letterbox: undistorted, dark bars
//   size = 1280x768    the window's size when not in full screen
//   fullscreen = no
// A line that cannot be read is reported and ignored, its setting left as it was.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DesignFit.h"

namespace host {

struct WindowSettings {
  int width = 1280;
  int height = 768;
  bool fullscreen = false;
  engine::DesignFit fit = engine::DesignFit::kExactFit;
  bool operator==(const WindowSettings&) const = default;
};

/// `text`'s lines applied over `settings`; one "FILE:LINE: reason" message per ignored line.
std::vector<std::string> applyWindowSettings(std::string_view text, const std::string& fileName,
                                             WindowSettings& settings);
/// The file's text for `settings`, with a comment saying what each line does.
std::string windowSettingsText(const WindowSettings& settings);

}  // namespace host
