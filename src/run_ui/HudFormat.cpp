/*
 * Formats one int through a fixed 48-byte buffer, cutting off longer results.
 */
#include "run_ui/HudFormat.h"

#include <cstdio>

namespace run_ui {

std::string formatted(const char* format, int value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace run_ui
