#pragma once
// The host's command line. The game itself takes no options: everything here is about where the
// game runs (assets, save, window, sound preference) and how it is driven (automation).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// A picture to save: the picture of tick `frame` written as a PNG to `path`.
struct ScreenshotRequest {
  uint64_t frame = 0;
  std::string path;
  bool operator==(const ScreenshotRequest&) const = default;
};

/// A state log: the state as one JSON line at the end of every `every`-th tick, appended to `path`.
struct StateLogRequest {
  uint64_t every = 0;  ///< 0: no log
  std::string path;
  bool operator==(const StateLogRequest&) const = default;
};

/// The host's sound preference (--host-sound), as the game's host bridge reports it.
enum class HostSound { Off = 0, On = 1, Keep = 2 };

struct HostOptions {
  std::string assetsDir;   ///< empty: the default lookup (next to the binary, then the prefix)
  std::string dataDir;     ///< empty: the XDG data directory
  int windowWidth = 1280;  ///< window (or headless picture) size in pixels
  int windowHeight = 768;
  bool windowSizeGiven = false;  ///< --window was given: it wins over the size kept in window.txt
  bool fullscreen = false;
  bool verbose = false;
  HostSound hostSound = HostSound::Keep;
  bool headless = false;
  std::optional<uint64_t> frames;     ///< stop after this many ticks
  bool fixedStep = false;             ///< every frame advances 1/60 s
  std::optional<int64_t> clockStart;  ///< --clock: seconds since the epoch
  std::string recordPath;
  std::string replayPath;
  std::vector<ScreenshotRequest> screenshots;
  std::string dumpStatePath;
  bool autoplay = false;  ///< the game plays its runs by itself, pressing the HUD's buttons
  /// With autoplay: seconds of running after which a life is left to itself, so that runs end
  /// (tests, tours, soaks); 0 plays every life as long as it can.
  int autoplayLifeSeconds = 0;
  std::string frameTimesPath;  ///< --frame-times: every frame's work time and screen, at exit
  StateLogRequest stateLog;    ///< --state-log N:PATH
  std::string mapPath;         ///< --map: an endless run on this map file, over and over
};

/// Outcome of parsing: the options, or the reason they were refused (for one line before usage).
struct ParsedOptions {
  HostOptions options;
  bool ok = true;
  bool helpRequested = false;
  std::string error;
};

/// Parses argv[1..] (argv[0] is the program). Never exits; the caller prints usage on !ok.
ParsedOptions parseHostOptions(const std::vector<std::string>& args);

/// The usage text (several lines, ends with a newline).
std::string usageText(const std::string& program);

/// Parses an ISO 8601 date-time: "YYYY-MM-DDTHH:MM[:SS]" (a space may stand for the T) in local
/// time, or followed by "Z" or "+HH:MM" / "-HH:MM"; or a bare date "YYYY-MM-DD" (local midnight).
/// Returns seconds since the epoch.
std::optional<int64_t> parseIsoTime(const std::string& text);

/// The options the host was started with (set once by the host before the application launches;
/// the defaults until then). The desktop host bridge reads the sound preference here.
const HostOptions& hostOptions();
void setHostOptions(HostOptions options);

}  // namespace host
