/*
 * Turns command-line words into a HostOptions value, builds the usage text and keeps one
 * process-wide copy of the chosen options. parseHostOptions looks each name up in optionTable and
 * hands the value to that row's function, which stores it and returns an empty string, or returns
 * the reason for refusing it. The first refusal ends the parse. Parsing writes only to the result
 * it returns; what hostOptions() reads changes only through setHostOptions.
 */
#include "host/HostOptions.h"

#include <ctime>
#include <functional>

#include "host/ParseNumber.h"

namespace host {
namespace {

constexpr int kMaxWindowSide = 16384;

// Splits at the first 'x', so "1280x768x2" leaves "768x2" for the height, which parseNumber
// refuses. Both sides are checked before either is stored.
std::string parseWindowSize(const std::string& value, HostOptions& o) {
  const size_t x = value.find('x');
  if (x == std::string::npos) return "expected WxH, e.g. 1280x768";
  auto w = parseNumber<int>(std::string_view(value).substr(0, x));
  auto h = parseNumber<int>(std::string_view(value).substr(x + 1));
  if (!w || !h || *w <= 0 || *h <= 0 || *w > kMaxWindowSide || *h > kMaxWindowSide)
    return "expected WxH with sides from 1 to 16384";
  o.windowWidth = *w;
  o.windowHeight = *h;
  o.windowSizeGiven = true;
  return {};
}

std::string parseHostSound(const std::string& value, HostOptions& o) {
  auto n = parseNumber<int>(value);
  // The range check has to precede the cast: 0 to 2 are exactly the values HostSound names.
  if (!n || *n < 0 || *n > 2) return "expected 0, 1 or 2";
  o.hostSound = static_cast<HostSound>(*n);
  return {};
}

std::string parseFrames(const std::string& value, HostOptions& o) {
  // For an unsigned type from_chars accepts no minus sign, so "-1" is refused here instead of
  // wrapping to a huge count.
  auto n = parseNumber<uint64_t>(value);
  if (!n || *n == 0) return "expected a positive number of frames";
  o.frames = *n;
  return {};
}

std::string parseAutoplayLife(const std::string& value, HostOptions& o) {
  auto seconds = parseNumber<int>(value);
  if (!seconds || *seconds <= 0) return "expected a positive number of seconds";
  o.autoplayLifeSeconds = *seconds;
  return {};
}

std::string parseClock(const std::string& value, HostOptions& o) {
  // The optional doubles as the success flag, so a refused text also clears a start time set by an
  // earlier --clock.
  o.clockStart = parseIsoTime(value);
  return o.clockStart ? std::string() : "expected an ISO time, e.g. 2026-03-01T09:30:00";
}

// "N:PATH" with a positive tick number N; the path may hold colons of its own.
std::string parseTickAndPath(const std::string& value, uint64_t& tick, std::string& path,
                             const char* what) {
  // Only the first colon separates: "120:out/a:b.png" gives tick 120 and path "out/a:b.png".
  const size_t colon = value.find(':');
  if (colon == std::string::npos) return "expected N:PATH";
  auto n = parseNumber<uint64_t>(std::string_view(value).substr(0, colon));
  if (!n || *n == 0) return std::string("expected N:PATH with a positive ") + what + " N";
  if (colon + 1 == value.size()) return "expected N:PATH with a file path";
  // The outputs are written only after every check has passed. parseStateLog depends on this,
  // since it passes fields of the live options rather than a temporary.
  tick = *n;
  path = value.substr(colon + 1);
  return {};
}

std::string parseScreenshot(const std::string& value, HostOptions& o) {
  ScreenshotRequest shot;
  std::string error = parseTickAndPath(value, shot.frame, shot.path, "frame number");
  if (error.empty()) o.screenshots.push_back(std::move(shot));
  return error;
}

std::string parseStateLog(const std::string& value, HostOptions& o) {
  return parseTickAndPath(value, o.stateLog.every, o.stateLog.path, "number of frames");
}

// Applies an option's value to the options; returns the reason it is refused, or "".
using ApplyOption = std::function<std::string(const std::string&, HostOptions&)>;

// The returned function holds only a pointer to the member, so it works on whichever HostOptions
// it is given. It can ignore the value because parseHostOptions has already refused
// "--flag=value".
ApplyOption flag(bool HostOptions::*member) {
  return [member](const std::string&, HostOptions& o) {
    o.*member = true;
    return std::string();
  };
}

ApplyOption path(std::string HostOptions::*member) {
  return [member](const std::string& value, HostOptions& o) {
    // "--assets=" arrives here as an empty value. Storing it would be the same as not giving the
    // option, since an empty assetsDir or dataDir selects the default place.
    if (value.empty()) return std::string("expected a path");
    o.*member = value;
    return std::string();
  };
}

// One row per option. takesValue tells parseHostOptions whether to consume the next argument, so
// it must agree with what apply does with its value.
struct OptionSpec {
  const char* name;
  bool takesValue;
  ApplyOption apply;
};

// Built on the first call and kept for the life of the process, which keeps the pointers handed
// out by findOption valid. usageText is written separately, so a new option needs a row here and a
// line there.
const std::vector<OptionSpec>& optionTable() {
  static const std::vector<OptionSpec> table = {
      {"--assets", true, path(&HostOptions::assetsDir)},
      {"--data-dir", true, path(&HostOptions::dataDir)},
      {"--window", true, parseWindowSize},
      {"--fullscreen", false, flag(&HostOptions::fullscreen)},
      {"--verbose", false, flag(&HostOptions::verbose)},
      {"--host-sound", true, parseHostSound},
      {"--headless", false, flag(&HostOptions::headless)},
      {"--frames", true, parseFrames},
      {"--fixed-step", false, flag(&HostOptions::fixedStep)},
      {"--autoplay", false, flag(&HostOptions::autoplay)},
      {"--autoplay-life", true, parseAutoplayLife},
      {"--clock", true, parseClock},
      {"--record", true, path(&HostOptions::recordPath)},
      {"--replay", true, path(&HostOptions::replayPath)},
      {"--screenshot", true, parseScreenshot},
      {"--dump-state", true, path(&HostOptions::dumpStatePath)},
      {"--frame-times", true, path(&HostOptions::frameTimesPath)},
      {"--state-log", true, parseStateLog},
      {"--map", true, path(&HostOptions::mapPath)},
  };
  return table;
}

const OptionSpec* findOption(const std::string& name) {
  for (const OptionSpec& option : optionTable()) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before, so 2024-02-29 falls in year 2023.
  y -= m <= 2;
  // Integer division truncates towards zero; subtracting 399 first makes it round down for
  // negative years, so -1 lands in era -1 and yoe stays within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 31 for
  // April, 61 for May. Adding -3 to an unsigned month wraps round to the right small value.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  // For 1970-01-01, era 4 gives 584388 and doe is 135080, so the result is 0.
  return era * 146097 + int64_t(doe) - 719468;
}

bool inRange(int value, int low, int high) {
  return value >= low && value <= high;
}

}  // namespace

// Reads from left to right with pos as the cursor. The field and literal helpers move it only when
// they succeed, so a literal that does not match leaves the text in place for the next
// alternative.
std::optional<int64_t> parseIsoTime(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  size_t pos = 0;
  auto field = [&](size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    // The slice must be a number from end to end, so "2026-3-01" fails: its month slice is "3-".
    auto n = parseNumber<int>(std::string_view(text).substr(pos, digits));
    if (!n) return false;
    out = *n;
    pos += digits;
    return true;
  };
  auto literal = [&](char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
  };
  if (!field(4, year) || !literal('-') || !field(2, month) || !literal('-') || !field(2, day))
    return std::nullopt;
  // A bare date skips this block and keeps 00:00:00. Anything after the date must start a time, so
  // "2026-03-01Z" is refused.
  if (pos < text.size()) {
    if (!literal('T') && !literal(' ')) return std::nullopt;
    if (!field(2, hour) || !literal(':') || !field(2, minute)) return std::nullopt;
    // Without a second colon the && stops early, second stays 0 and the text goes on to the zone.
    if (literal(':') && !field(2, second)) return std::nullopt;
  }
  // Second 60 admits a leap second, which counts as the first second of the next minute.
  if (!inRange(month, 1, 12) || !inRange(day, 1, 31) || !inRange(hour, 0, 23) ||
      !inRange(minute, 0, 59) || !inRange(second, 0, 60))
    return std::nullopt;

  std::optional<int> offsetSeconds;  // none: local time
  if (literal('Z')) {
    offsetSeconds = 0;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos++] == '-' ? -1 : 1;
    int offHours = 0, offMinutes = 0;
    if (!field(2, offHours) || !literal(':') || !field(2, offMinutes) || offHours > 23 ||
        offMinutes > 59)
      return std::nullopt;
    offsetSeconds = sign * (offHours * 3600 + offMinutes * 60);
  }
  if (pos != text.size()) return std::nullopt;

  if (offsetSeconds) {
    const int64_t days = daysFromCivil(year, unsigned(month), unsigned(day));
    // The offset is taken away to reach UTC: 1970-01-01T02:00+02:00 gives 7200 - 7200 = 0.
    return days * 86400 + hour * 3600 + minute * 60 + second - *offsetSeconds;
  }
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value makes mktime work out whether daylight saving applies on that date; the 0
  // left by the initialiser would claim standard time all year.
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  if (t == std::time_t(-1)) return std::nullopt;
  return int64_t(t);
}

// On a refusal the result still holds what earlier arguments set, so its options are meaningful
// only when ok is true. A help request does not stop the loop, and a bad argument after it still
// fails the parse.
ParsedOptions parseHostOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  auto fail = [&](std::string message) {
    result.ok = false;
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    if (name == "--help" || name == "-h") {
      result.helpRequested = true;
      continue;
    }
    const size_t equals = name.find('=');
    // The split is at the first '=', so "--record=a=b" names the file "a=b".
    const bool inlineValue = name.rfind("--", 0) == 0 && equals != std::string::npos;
    if (inlineValue) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    const OptionSpec* option = findOption(name);
    if (!option) return fail("unknown option " + name);
    if (option->takesValue && !inlineValue) {
      if (i + 1 >= args.size()) return fail(name + " needs a value");
      // Consumes the next argument whatever it looks like, even one that begins with dashes.
      value = args[++i];
    } else if (!option->takesValue && inlineValue) {
      return fail(name + " takes no value");
    }
    if (std::string error = option->apply(value, result.options); !error.empty())
      return fail(name + " " + value + ": " + error);
  }
  return result;
}

std::string usageText(const std::string& program) {
  return "usage: " + program + " [options]\n" +
         "  --assets DIR          asset tree (default: next to the binary, then the install "
         "prefix)\n"
         "  --data-dir DIR        where the save lives (default $XDG_DATA_HOME/flatmate-dash)\n"
         "  --window WxH          window size in pixels (default 1280x768)\n"
         "  --fullscreen          start in full screen\n"
         "  --verbose             log warnings (bad or missing files) to stderr\n"
         "  --host-sound 0|1|2    the host's sound preference: 0 off, 1 on, 2 keep the player's\n"
         "  --headless            no window: render to a software surface, no sound device\n"
         "  --frames N            stop after N frames\n"
         "  --fixed-step          every frame advances 1/60 s\n"
         "  --clock ISO-TIME      the wall clock starts there and advances with the frames\n"
         "  --record FILE         record input events (docs/replay.md)\n"
         "  --replay FILE         replay input events (docs/replay.md)\n"
         "  --screenshot N:PATH   save frame N as a PNG (repeatable)\n"
         "  --dump-state PATH     write the state as JSON at exit\n"
         "  --autoplay            the game plays its runs by itself (jumps and defends)\n"
         "  --autoplay-life S     with --autoplay, each life is left to itself after S seconds\n"
         "  --frame-times PATH    write every frame's work time and screen at exit\n"
         "  --state-log N:PATH    append the state as one JSON line every N frames\n"
         "  --map FILE.tmx        play this map over and over in an endless run (docs/maps.md);\n"
         "                        a map the game cannot play stops it with exit code 1\n"
         "  --help                show this text\n";
}

namespace {
// A function-local static exists from its first use, whatever order files are initialised in.
// References from hostOptions() stay bound to this one object and see later changes. No lock
// guards it, so it must be set before other threads read it.
HostOptions& currentOptions() {
  static HostOptions options;
  return options;
}
}  // namespace

const HostOptions& hostOptions() {
  return currentOptions();
}
void setHostOptions(HostOptions options) {
  currentOptions() = std::move(options);
}

}  // namespace host
