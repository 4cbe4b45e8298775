/*
 * Reads window settings from text and writes them back in the same form. applyWindowSettings lets
 * engine::readSettingLines split the text and gives it applyLine as the callback, which changes
 * one setting or returns the reason it cannot. The names and words windowSettingsText writes must
 * stay ones that applyLine accepts.
 */
#include "host/WindowSettings.h"

#include <sstream>

#include "engine/base/SettingLines.h"
#include "host/ParseNumber.h"

namespace host {
namespace {

// The message for a bad size spells out both limits, so it must change along with them.
constexpr int kLargestSide = 16384;
constexpr int kSmallestSide = 64;  // a window too small to click is a lost window

// Applies one "name = value"; the reason when it cannot.
std::string applyLine(const std::string& name, const std::string& value, WindowSettings& s) {
  if (name == "fit") {
    if (value == "exact") {
      s.fit = engine::DesignFit::kExactFit;
    } else if (value == "letterbox") {
      s.fit = engine::DesignFit::kLetterbox;
    } else {
      return "fit is \"exact\" or \"letterbox\", not \"" + value + "\"";
    }
    return {};
  }
  if (name == "size") {
    const size_t x = value.find('x');
    auto w = x == std::string::npos ? std::nullopt : parseNumber<int>(value.substr(0, x));
    auto h = x == std::string::npos ? std::nullopt : parseNumber<int>(value.substr(x + 1));
    // Both sides are checked before either is stored, so "1280x20" leaves width and height as they
    // were. The null tests must come before the dereferences.
    if (!w || !h || *w < kSmallestSide || *h < kSmallestSide || *w > kLargestSide ||
        *h > kLargestSide)
      return "size is WxH with sides from 64 to 16384, not \"" + value + "\"";
    s.width = *w;
    s.height = *h;
    return {};
  }
  if (name == "fullscreen") {
    if (value != "yes" && value != "no")
      return "fullscreen is \"yes\" or \"no\", not \"" + value + "\"";
    s.fullscreen = value == "yes";
    return {};
  }
  return "no setting \"" + name + "\" (there are fit, size, fullscreen)";
}

}  // namespace

std::vector<std::string> applyWindowSettings(std::string_view text, const std::string& fileName,
                                             WindowSettings& settings) {
  return engine::readSettingLines(text, fileName, "name = value",
                                  [&](const std::string& name, const std::string& value) {
                                    return applyLine(name, value, settings);
                                  });
}

std::string windowSettingsText(const WindowSettings& s) {
  // This is the complete text, with the fit included, so writing it over the old file keeps the
  // player's choice of fit but not any comments added by hand.
  std::ostringstream text;
  text << "# Flatmate Dash: the window, written when the game closes.\n"
       << "# fit: exact (the picture fills the window) or letterbox (undistorted, with dark bars)\n"
       << "fit = " << (s.fit == engine::DesignFit::kLetterbox ? "letterbox" : "exact") << "\n"
       << "size = " << s.width << "x" << s.height << "\n"
       << "fullscreen = " << (s.fullscreen ? "yes" : "no") << "\n";
  return text.str();
}

}  // namespace host
