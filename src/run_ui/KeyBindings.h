#pragma once
// The run's keyboard keys, which a player may change in a small text file ("keys.txt" in the data
// directory): one line per control, its name, "=", and its keys by SDL's key names, split by
// commas:
//   jump = Space, Up, W
// A line replaces that control's keys; a control the file does not name keeps its own, less any
// key the file gives to another control. "#" starts a comment. A line that cannot be read is
// reported once, with its number, and ignored. Controller buttons are not rebound here.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "run_ui/HudControls.h"

class KeyBindings {
 public:
  /// The bindings in force: the defaults until a file is loaded.
  static KeyBindings& instance();
  KeyBindings();

  /// Applies the lines of `text` over the defaults; returns one message per line that was
  /// ignored, each starting "FILE:LINE: ".
  std::vector<std::string> apply(std::string_view text, const std::string& fileName);
  /// The control a keyboard key stands for; None when no control has it.
  HudControl controlFor(int keycode) const;
  /// The file written for the player when there is none: every control with its default keys.
  static std::string defaultFileText();

 private:
  std::map<HudControl, std::vector<int>> keys_;
};

/// Reads the player's file into KeyBindings::instance(), reporting ignored lines on stderr; writes
/// the default file first when there is none, so that the player finds one to edit.
void loadKeyBindings(const std::filesystem::path& file);
