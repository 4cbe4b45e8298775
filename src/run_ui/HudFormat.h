#pragma once
// The HUD's numbers and widget names are printf patterns over one int ("%02d", "taskContent%d").

#include <string>

namespace run_ui {

/// `format` with `value` in it (the result is at most 47 characters).
std::string formatted(const char* format, int value);

}  // namespace run_ui
