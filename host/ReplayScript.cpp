/*
 * Turns replay script text into ReplayEvent values and back. parseReplay walks the lines, takes
 * the frame number off the front and hands the remainder to parseAction, which picks a branch by
 * the verb and fills in the event. parseAction and its helpers for wait and until return an empty
 * string for success and otherwise the reason, which parseReplay prefixes with the file and line.
 * One bad line gives up the whole script, so a caller gets the complete list or nothing.
 * formatReplayEvent writes the same grammar, so a change to one side needs the other changed too.
 */
#include "host/ReplayScript.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/ParseNumber.h"

namespace host {

const char* const kReplayHeader = "# flatmate-dash replay (docs/replay.md)";

namespace {

using engine::TouchPhase;
using Kind = ReplayEvent::Kind;

struct PhaseName {
  TouchPhase phase;
  const char* name;
};
// Read in both directions: parseAction looks a phase up by name and formatReplayEvent by value, so
// a phase without a row here could be neither read nor written by name.
constexpr PhaseName kPhaseNames[] = {{TouchPhase::Began, "began"},
                                     {TouchPhase::Moved, "moved"},
                                     {TouchPhase::Ended, "ended"},
                                     {TouchPhase::Cancelled, "cancelled"}};

std::string trim(std::string_view s) {
  // The carriage return counts as blank because std::getline leaves it at the end of a line in a
  // file with CRLF endings.
  const size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const size_t end = s.find_last_not_of(" \t\r");
  return std::string(s.substr(begin, end - begin + 1));
}

// Splits off the first word of `rest` (which keeps what follows, trimmed).
std::string nextWord(std::string& rest) {
  // Trimming first means the word starts at position 0. "12 tap Play" gives "12" and leaves "tap
  // Play"; after the last word rest is empty, which callers test to find the end of the line.
  rest = trim(rest);
  const size_t space = rest.find_first_of(" \t");
  std::string word = rest.substr(0, space);
  rest = space == std::string::npos ? std::string() : trim(std::string_view(rest).substr(space));
  return word;
}

// A key by its SDL name ("Space", "Left Shift", "1"), or by its keycode for keys without one.
std::optional<int> parseKey(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // The name is tried before the number, so "1" is the key labelled 1 and not keycode 1, while
  // "13" names no key and is read as keycode 13.
  const SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
  if (key != SDLK_UNKNOWN) return int(key);
  return parseNumber<int>(text);
}

// The shortest text that reads back as the same number.
template <class Number>
std::string formatShortest(Number value) {
  // The shortest form of a double needs at most 24 characters, so 32 are enough. std::to_chars
  // adds no terminator, which is why the string is built from the start and end pointers.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}
// Staying in float matters: 0.1f is written as "0.1", but widened to double first it would come
// out as 0.10000000149011612.
std::string formatFloat(float value) {
  return formatShortest(value);
}

// The key's SDL name when it reads back as the same key and fits on a line of words (keycodes of
// control characters are named by those characters); its number otherwise.
std::string keyName(int keycode) {
  const std::string name = SDL_GetKeyName(keycode);
  // Outer spaces would be lost to the parser's trimming. The c >= 0 test keeps the bytes of
  // non-ASCII names, negative where char is signed, from passing for control characters.
  const bool printable =
      !name.empty() && name.front() != ' ' && name.back() != ' ' &&
      std::none_of(name.begin(), name.end(), [](char c) { return c >= 0 && c < 0x20; }) &&
      name.find('\x7f') == std::string::npos;
  if (printable && SDL_GetKeyFromName(name.c_str()) == keycode) return name;
  return std::to_string(keycode);
}

// A wait's time limit: a number of seconds, more than 0.
std::string parseTimeLimit(const std::string& what, const std::string& seconds,
                           ReplayEvent& event) {
  // The finite test is needed beside the sign test, since infinity is also more than 0.
  auto limit = parseNumber<double>(seconds);
  if (!limit || !std::isfinite(*limit) || *limit <= 0)
    return what + ": \"" + seconds + "\" is not a time in seconds (more than 0)";
  event.waitSeconds = *limit;
  return {};
}

// "wait NAME [SECONDS]": the name, and a last word that is a number is the time limit.
std::string parseWait(const std::string& rest, ReplayEvent& event) {
  std::string name = rest, seconds;
  if (const size_t space = rest.find_last_of(' '); space != std::string::npos) {
    const std::string last = rest.substr(space + 1);
    // A last word made only of number characters is taken as the time, so "wait Slot 2" waits for
    // Slot with a limit of 2 seconds, and a widget called Slot 2 needs the time spelled out: "wait
    // Slot 2 30". A sole word stays the name even if it is a number.
    if (last.find_first_not_of("0123456789.+-eE") == std::string::npos) {
      name = rest.substr(0, rest.find_last_not_of(' ', space) + 1);
      seconds = last;
    }
  }
  if (name.empty()) return "wait needs a widget name";
  event.kind = Kind::Wait;
  event.widgetName = name;
  if (seconds.empty()) return {};
  return parseTimeLimit("wait " + name, seconds, event);
}

// "until MEMBER OP VALUE [SECONDS]".
std::string parseUntil(std::string rest, ReplayEvent& event) {
  std::vector<std::string> words;
  while (!rest.empty()) words.push_back(nextWord(rest));
  // The value is a single word: in "name == Big Cat" the fourth word, Cat, is taken as the time
  // and refused.
  if (words.size() != 3 && words.size() != 4)
    return "until needs a state member, a comparison (== != < <= > >=), a value and maybe a "
           "time in seconds";
  std::string reason;
  auto condition = StateCondition::parse(words[0], words[1], words[2], reason);
  if (!condition) return "until " + reason;
  event.kind = Kind::Until;
  event.condition = std::move(condition);
  if (words.size() == 3) return {};
  return parseTimeLimit("until " + event.condition->text(), words[3], event);
}

// Reads the part of a line after its frame number; returns the reason it is malformed, or "".
std::string parseAction(std::string rest, ReplayEvent& event) {
  const std::string verb = nextWord(rest);
  if (verb == "touch") {
    const std::string phase = nextWord(rest);
    const PhaseName* found = nullptr;
    for (const PhaseName& p : kPhaseNames) {
      if (phase == p.name) found = &p;
    }
    if (!found) return "touch needs began, moved, ended or cancelled, not \"" + phase + "\"";
    auto id = parseNumber<int>(nextWord(rest));
    auto x = parseNumber<float>(nextWord(rest));
    auto y = parseNumber<float>(nextWord(rest));
    // The null tests come before the dereferences and must stay there. A non-empty rest means
    // extra words after y, which also refuse the line.
    if (!id || *id < 0 || !x || !y || !std::isfinite(*x) || !std::isfinite(*y) || !rest.empty())
      return "touch " + phase + " needs a touch id (0 or more) and a design point x y";
    event.kind = Kind::Touch;
    event.phase = found->phase;
    event.touchId = *id;
    event.point = {*x, *y};
    return {};
  }
  if (verb == "key") {
    const std::string direction = nextWord(rest);
    if (direction != "down" && direction != "up") return "key needs down or up";
    // The whole remainder is the name, since SDL names such as "Left Shift" contain spaces.
    auto key = parseKey(rest);
    if (!key) return "unknown key \"" + rest + "\"";
    event.kind = Kind::Key;
    event.pressed = direction == "down";
    event.keycode = *key;
    return {};
  }
  if (verb == "tap") {
    if (rest.empty()) return "tap needs a widget name";
    event.kind = Kind::Tap;
    event.widgetName = rest;
    return {};
  }
  if (verb == "wait") return parseWait(rest, event);
  if (verb == "until") return parseUntil(rest, event);
  if (verb == "screenshot") {
    if (rest.empty()) return "screenshot needs a file name";
    event.kind = Kind::Screenshot;
    event.widgetName = rest;
    return {};
  }
  if (verb == "quit") {
    if (!rest.empty()) return "quit takes nothing after it";
    event.kind = Kind::Quit;
    return {};
  }
  if (verb == "background" || verb == "foreground") {
    if (!rest.empty()) return verb + " takes nothing after it";
    event.kind = verb == "background" ? Kind::Background : Kind::Foreground;
    return {};
  }
  return "unknown event \"" + verb + "\"";
}

}  // namespace

ReplayEvent ReplayEvent::touch(uint64_t frame, TouchPhase phase, int id, engine::Vec2 point) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = Kind::Touch;
  e.phase = phase;
  e.touchId = id;
  e.point = point;
  return e;
}

ReplayEvent ReplayEvent::key(uint64_t frame, int keycode, bool pressed) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = Kind::Key;
  e.keycode = keycode;
  e.pressed = pressed;
  return e;
}

ReplayEvent ReplayEvent::wait(uint64_t frame, std::string widgetName, double seconds) {
  ReplayEvent e = tap(frame, std::move(widgetName));
  e.kind = Kind::Wait;
  e.waitSeconds = seconds;
  return e;
}

ReplayEvent ReplayEvent::until(uint64_t frame, StateCondition condition, double seconds) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = Kind::Until;
  e.condition = std::move(condition);
  e.waitSeconds = seconds;
  return e;
}

ReplayEvent ReplayEvent::tap(uint64_t frame, std::string widgetName) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = Kind::Tap;
  e.widgetName = std::move(widgetName);
  return e;
}

ReplayEvent ReplayEvent::lifecycle(uint64_t frame, Kind kind) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = kind;
  return e;
}

std::optional<std::vector<ReplayEvent>> parseReplay(std::istream& in, const std::string& fileName,
                                                    std::string& error) {
  std::vector<ReplayEvent> events;
  std::string raw;
  // Counts skipped lines too, so the number in an error matches the one an editor shows.
  int lineNumber = 0;
  uint64_t lastFrame = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::string rest = trim(raw);
    if (rest.empty() || rest[0] == '#') continue;
    auto fail = [&](const std::string& reason) {
      error = fileName + ":" + std::to_string(lineNumber) + ": " + reason;
      return std::nullopt;
    };
    const std::string frameText = nextWord(rest);
    auto frame = parseNumber<uint64_t>(frameText);
    if (!frame || *frame == 0)
      return fail("expected a frame number (1 or more), not \"" + frameText + "\"");
    // Equal frames are allowed and keep their file order: 10, 10, 12 is accepted, a following 11
    // is not. lastFrame starts at 0, so the first event always passes.
    if (*frame < lastFrame)
      return fail("frame " + frameText + " comes after frame " + std::to_string(lastFrame));
    ReplayEvent event;
    event.frame = lastFrame = *frame;
    event.line = lineNumber;
    if (std::string reason = parseAction(rest, event); !reason.empty()) return fail(reason);
    events.push_back(std::move(event));
  }
  // A script with no event lines gives an empty list, which is distinct from nullopt.
  return events;
}

std::optional<std::vector<ReplayEvent>> loadReplay(const std::string& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read replay file " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return parseReplay(file, path, error);
}

std::string formatReplayEvent(const ReplayEvent& event) {
  std::ostringstream line;
  line << event.frame << ' ';
  switch (event.kind) {
    case Kind::Touch:
      for (const PhaseName& p : kPhaseNames) {
        if (p.phase == event.phase) line << "touch " << p.name;
      }
      line << ' ' << event.touchId << ' ' << formatFloat(event.point.x) << ' '
           << formatFloat(event.point.y);
      break;
    case Kind::Key:
      line << "key " << (event.pressed ? "down " : "up ") << keyName(event.keycode);
      break;
    case Kind::Tap:
      line << "tap " << event.widgetName;
      break;
    case Kind::Wait:
      // The time is written even when it is the default. Without it a widget name ending in a
      // number would lose that word to the time when read back.
      line << "wait " << event.widgetName << ' ' << formatShortest(event.waitSeconds);
      break;
    case Kind::Until:
      // Without a condition the line holds just "?" and the time, two words, which parseUntil
      // refuses.
      line << "until " << (event.condition ? event.condition->text() : std::string("?")) << ' '
           << formatShortest(event.waitSeconds);
      break;
    case Kind::Screenshot:
      line << "screenshot " << event.widgetName;
      break;
    case Kind::Quit:
      line << "quit";
      break;
    case Kind::Background:
      line << "background";
      break;
    case Kind::Foreground:
      line << "foreground";
      break;
  }
  return line.str();
}

}  // namespace host
