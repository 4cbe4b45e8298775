/*
 * Keeps the run's key table and lets a text file change it. The constructor fills keys_ from the
 * defaults; loadKeyBindings reads the file and hands its text to apply, which gathers the good
 * lines first and merges them into keys_ only after the last one. Since the merge removes claimed
 * keys from the controls the file leaves out, controlFor finds at most one owner for a key.
 */
#include "run_ui/KeyBindings.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/SettingLines.h"

namespace {

struct ControlName {
  HudControl control;
  const char* name;
  std::vector<int> defaults;
};

// One table serves the parser, the constructor, the error text and the default file, so a new
// control needs its entry only here. It is built on first use, which makes it ready whenever the
// bindings are constructed.
const std::vector<ControlName>& controlNames() {
  static const std::vector<ControlName> names = {
      {HudControl::Jump, "jump", {SDLK_SPACE, SDLK_UP, SDLK_w}},
      {HudControl::Defend, "defend", {SDLK_DOWN, SDLK_s, SDLK_x, SDLK_LCTRL}},
      {HudControl::Pause, "pause", {SDLK_p}},
      {HudControl::Offer0, "prop1", {SDLK_1}},
      {HudControl::Offer1, "prop2", {SDLK_2}},
      {HudControl::Offer2, "prop3", {SDLK_3}},
  };
  return names;
}

std::string knownControls() {
  std::string list;
  for (const ControlName& c : controlNames())
    list += (list.empty() ? "" : ", ") + std::string(c.name);
  return list;
}

struct ParsedLine {
  HudControl control = HudControl::None;
  std::vector<int> keys;
  std::string error;  // empty when the line is good
};

ParsedLine parseLine(const std::string& name, const std::string& value) {
  ParsedLine parsed;
  const auto known = std::find_if(controlNames().begin(), controlNames().end(),
                                  [&](const ControlName& c) { return name == c.name; });
  if (known == controlNames().end()) {
    parsed.error = "no control \"" + name + "\" (there are " + knownControls() + ")";
    return parsed;
  }
  parsed.control = known->control;
  std::stringstream keys(value);
  // An empty value yields no items and is caught after the loop. An empty item between two commas
  // is an error, and one bad key rejects the whole line.
  for (std::string item; std::getline(keys, item, ',');) {
    const std::string keyName = engine::trimmedText(item);
    const SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
    if (keyName.empty() || key == SDLK_UNKNOWN) {
      parsed.error =
          "no key \"" + keyName + "\" (key names as SDL writes them: Space, Left Ctrl, F)";
      return parsed;
    }
    // A key repeated within the line is kept once and is no error.
    if (std::find(parsed.keys.begin(), parsed.keys.end(), key) == parsed.keys.end())
      parsed.keys.push_back(key);
  }
  if (parsed.keys.empty()) parsed.error = "no keys for " + name;
  return parsed;
}

}  // namespace

KeyBindings& KeyBindings::instance() {
  static KeyBindings bindings;
  return bindings;
}

KeyBindings::KeyBindings() {
  for (const ControlName& c : controlNames()) keys_[c.control] = c.defaults;
}

std::vector<std::string> KeyBindings::apply(std::string_view text, const std::string& fileName) {
  std::map<HudControl, std::vector<int>> fromFile;
  std::map<int, HudControl> claimed;  // key → the control a good line gave it to
  auto applyLine = [&](const std::string& name, const std::string& value) {
    ParsedLine parsed = parseLine(name, value);
    if (!parsed.error.empty()) return parsed.error;
    // All keys are checked before anything is stored, so a rejected line changes nothing.
    for (int key : parsed.keys) {
      auto owner = claimed.find(key);
      if (owner != claimed.end() && owner->second != parsed.control)
        return "\"" + std::string(SDL_GetKeyName(key)) + "\" is already given to another control";
    }
    // Releasing the earlier line's keys lets others have them: after "jump = F" and then "jump =
    // G", a following "defend = F" is accepted.
    for (int key : fromFile[parsed.control]) claimed.erase(key);  // a later line for it wins
    fromFile[parsed.control] = parsed.keys;
    for (int key : parsed.keys) claimed[key] = parsed.control;
    return std::string();
  };
  std::vector<std::string> problems =
      engine::readSettingLines(text, fileName, "control = key, key", applyLine);
  // The merge works on what keys_ holds now, so a second apply builds on the first one's result.
  for (auto& [control, keys] : keys_) {
    auto given = fromFile.find(control);
    if (given != fromFile.end()) {
      keys = given->second;
      continue;
    }
    // With only "defend = W" in the file, jump keeps Space and Up but loses W. A control can end
    // up with no keys this way.
    std::erase_if(keys, [&](int key) { return claimed.count(key) > 0; });
  }
  return problems;
}

HudControl KeyBindings::controlFor(int keycode) const {
  for (const auto& [control, keys] : keys_) {
    if (std::find(keys.begin(), keys.end(), keycode) != keys.end()) return control;
  }
  return HudControl::None;
}

std::string KeyBindings::defaultFileText() {
  std::string text =
      "# Flatmate Dash: the keys of a run. One control a line, its keys by name, split by commas.\n"
      "# Change a line to rebind that control; delete the file to get these keys back.\n";
  for (const ControlName& c : controlNames()) {
    text += std::string(c.name) + " =";
    // The names come from SDL_GetKeyName, the counterpart of the lookup in parseLine, so the
    // written file can be read back.
    for (size_t i = 0; i < c.defaults.size(); ++i)
      text += std::string(i ? ", " : " ") + SDL_GetKeyName(c.defaults[i]);
    text += "\n";
  }
  return text;
}

void loadKeyBindings(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload answers false on failure where the other one would throw.
  if (!std::filesystem::exists(file, error)) {
    std::ofstream(file) << KeyBindings::defaultFileText();  // a read-only place keeps no file: fine
    // Nothing needs applying here, as the constructor has already put the same defaults in force.
    return;
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  for (const std::string& problem : KeyBindings::instance().apply(text.str(), file.string()))
    engine::logNotice(problem);
}
