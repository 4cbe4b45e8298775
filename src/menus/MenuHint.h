#pragma once
// A short message that pops up in the middle of a menu screen and fades away by itself ("not
// enough energy", "coming soon"). A new hint replaces the one still showing.

#include <string>

#include "engine/scene/Node.h"

class MenuHint {
 public:
  /// Shows `utf8Text` on `screen` for about two seconds, above everything on it.
  static void show(engine::Node* screen, const std::string& utf8Text);
  /// The text of the hint showing on `screen`, or "" (tests and the state dump read it).
  static std::string shownOn(engine::Node* screen);
  /// Shows a GBK text from src/texts (converted first).
  static void showGBK(engine::Node* screen, const char* gbkText);
};
