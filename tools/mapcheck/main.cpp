// mapcheck: proves that every map can be crossed with the game's own runner physics.
//
//   mapcheck [--min-margin FRAMES (12)] [--min-coin-share PERCENT] [--write-crossing FOLDER]
//            [--only-with-furniture] [--jobs N] [--quiet] PATH...
//
// PATH is a map file or a folder of them. Every map but the tutorial's is searched for a crossing
// (see CrossingSearch.h); "teach1" … "teach5", when all present, are followed as the tutorial.
// Both are done twice: with the furniture blocking and carrying the runner, and with no furniture
// at all, as in a world that has not created it (nor may a map rely on standing on furniture).
// A crossing also dodges (or defends against) the traps, chasers and missiles enough to keep some
// of a full stamina bar. Prints each map's tightest press window, the least stamina a crossing
// loses and the coins a perfect run takes, and per set the smallest margin, the costliest map and
// the coins. With --min-coin-share, a map whose perfect run takes less than that share of its coins
// is a problem too: coin lines belong on the paths a runner takes. Any file may be given: each
// problem is one line naming the map, where and why ("gap at x 1024-2048 (1024 points) too wide
// for a double jump (at most 913 from floor at 128)", a picture that disagrees with the collision,
// an object type the game makes nothing of, a file it cannot read). Exits 1 when there is any, 2 on
// bad arguments. With --write-crossing, each map crossed with furniture also gets
// FOLDER/MAP.crossing: the run the map's coins belong on, frame by frame (CrossingFile.h has the
// format; the map generator lays its coin lines along it). --only-with-furniture leaves out the
// search without furniture (the generator's drafts need only the game's world).

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tools/mapcheck/CrossingFile.h"
#include "tools/mapcheck/CrossingSearch.h"
#include "tools/mapcheck/MapGeometry.h"
#include "tools/mapcheck/StopExplanation.h"
#include "tools/mapcheck/TutorialRun.h"

namespace fs = std::filesystem;
using namespace mapcheck;

namespace {

struct Options {
  int minMargin = kPersonsPressWindow;  ///< frames
  int minCoinShare = 0;                 ///< percent
  std::string crossingFolder;           ///< where to write the crossings; none when empty
  bool onlyWithFurniture = false;
  int jobs = 2;
  bool quiet = false;
  std::vector<std::string> files;
};

bool isTeachMap(const std::string& name) {
  return name.rfind("teach", 0) == 0;
}

/// "map2" for "map2Pass17", "teach" for the tutorial, the name itself otherwise.
std::string setOf(const std::string& name) {
  if (isTeachMap(name)) return "teach";
  std::size_t pass = name.find("Pass");
  return pass == std::string::npos ? name : name.substr(0, pass);
}

/// Orders "map0Pass9" before "map0Pass10".
bool byNumber(const std::string& a, const std::string& b) {
  auto key = [](const std::string& path) {
    std::string name = fs::path(path).stem().string();
    std::size_t digits = name.find_last_not_of("0123456789") + 1;
    return std::make_pair(name.substr(0, digits), std::atoi(name.c_str() + digits));
  };
  return key(a) < key(b);
}

bool parseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--min-margin" && i + 1 < argc) {
      options.minMargin = std::atoi(argv[++i]);
    } else if (arg == "--min-coin-share" && i + 1 < argc) {
      options.minCoinShare = std::atoi(argv[++i]);
    } else if (arg == "--write-crossing" && i + 1 < argc) {
      options.crossingFolder = argv[++i];
    } else if (arg == "--only-with-furniture") {
      options.onlyWithFurniture = true;
    } else if (arg == "--jobs" && i + 1 < argc) {
      options.jobs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (std::error_code error; fs::is_directory(arg, error)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(arg, error))
        if (entry.path().extension() == ".tmx") options.files.push_back(entry.path().string());
    } else if (fs::exists(arg, error)) {
      options.files.push_back(arg);
    } else {
      std::fprintf(stderr, "mapcheck: %s: no such map or folder\n", arg.c_str());
      return false;
    }
  }
  std::sort(options.files.begin(), options.files.end(), byNumber);
  if (options.files.empty())
    std::fprintf(
        stderr,
        "usage: mapcheck [--min-margin FRAMES] [--min-coin-share PERCENT] "
        "[--write-crossing FOLDER] [--only-with-furniture] [--jobs N] [--quiet] PATH...\n");
  return !options.files.empty();
}

struct Mode {
  Furniture furniture;
  const char* label;
};
constexpr Mode kModes[] = {{Furniture::BlocksAndCarries, "with furniture"},
                           {Furniture::Absent, "without furniture"}};
constexpr std::size_t kModeCount = std::size(kModes);

struct Tightest {
  int frames = -1;  ///< -1 while no map needs a press
  std::string where;
};

struct SetSummary {
  int maps = 0;
  std::array<Tightest, kModeCount> tightest;
  std::array<int, kModeCount> mostDamage{};  ///< the largest least stamina lost of any map
  std::array<int, kModeCount> perfectCoins{}, coins{};
};

class Checker {
 public:
  explicit Checker(const Options& options)
      : options_(options), modes_(options.onlyWithFurniture ? 1 : kModeCount) {}

  int run() {
    std::vector<MapGeometry> maps, teachMaps;
    for (const std::string& path : options_.files) {
      std::string error;
      std::optional<MapGeometry> map = loadMapGeometry(path, error);
      if (!map) {
        failure(path + ": " + error);
        continue;
      }
      for (const std::string& problem : map->problems) failure(map->name + ": " + problem);
      (isTeachMap(map->name) ? teachMaps : maps).push_back(std::move(*map));
    }
    for (const MapGeometry& map : maps) ++sets_[setOf(map.name)].maps;
    for (std::size_t mode = 0; mode < modes_; ++mode) {
      std::vector<CrossingReport> reports = searchAll(maps, kModes[mode].furniture);
      for (std::size_t i = 0; i < maps.size(); ++i) record(maps[i], reports[i], mode);
      if (kModes[mode].furniture == Furniture::BlocksAndCarries) writeCrossings(maps, reports);
      checkTutorialMaps(teachMaps, kModes[mode]);
    }
    printSummary();
    return failures_ == 0 ? 0 : 1;
  }

 private:
  /// Maps are searched side by side, `--jobs` at a time.
  std::vector<CrossingReport> searchAll(const std::vector<MapGeometry>& maps,
                                        Furniture furniture) const {
    std::vector<CrossingReport> reports(maps.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i = next++; i < maps.size(); i = next++)
        reports[i] = checkCrossing(maps[i], furniture, kFullStamina, options_.minMargin);
    };
    std::vector<std::thread> workers;
    for (int j = 1; j < options_.jobs; ++j) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    return reports;
  }

  void record(const MapGeometry& map, const CrossingReport& report, std::size_t mode) {
    const std::string label = std::string(" (") + kModes[mode].label + ")";
    if (report.tooManyHazards) {
      failure(map.name + ": more traps, chasers and missiles than the search tells apart");
      return;
    }
    if (!report.crossed) {
      failure(map.name + ": " + explainStop(map, report, kModes[mode].furniture) + label);
      return;
    }
    std::string margin = report.marginFrames
                             ? std::to_string(*report.marginFrames) + " frames at x " +
                                   std::to_string(int(report.marginX))
                             : "no jump needed";
    if (!options_.quiet)
      std::printf(
          "%-12s crossed %s, tightest press window %s, least stamina lost %d, coins a perfect "
          "run takes %d of %d (%zu states)\n",
          map.name.c_str(), kModes[mode].label, margin.c_str(), report.leastDamage,
          report.perfectCoins, report.coinsOnMap, report.states);
    SetSummary& set = sets_[setOf(map.name)];
    set.mostDamage[mode] = std::max(set.mostDamage[mode], report.leastDamage);
    set.perfectCoins[mode] += report.perfectCoins;
    set.coins[mode] += report.coinsOnMap;
    Tightest& tightest = sets_[setOf(map.name)].tightest[mode];
    if (report.marginFrames && (tightest.frames < 0 || *report.marginFrames < tightest.frames)) {
      tightest.frames = *report.marginFrames;
      tightest.where = map.name + " at x " + std::to_string(int(report.marginX));
    }
    if (report.perfectCoins * 100 < options_.minCoinShare * report.coinsOnMap)
      failure(map.name + ": a perfect run takes only " + std::to_string(report.perfectCoins) +
              " of its " + std::to_string(report.coinsOnMap) + " coins" + label);
    if (report.marginFrames && *report.marginFrames < options_.minMargin)
      failure(map.name + ": press window of " + std::to_string(*report.marginFrames) +
              " frames at x " + std::to_string(int(report.marginX)) + " is too tight" + label);
  }

  /// The crossings of the game's world, with its furniture, for the maps that have one.
  void writeCrossings(const std::vector<MapGeometry>& maps,
                      const std::vector<CrossingReport>& reports) {
    if (options_.crossingFolder.empty()) return;
    std::error_code error;
    fs::create_directories(options_.crossingFolder, error);
    for (std::size_t i = 0; i < maps.size(); ++i) {
      if (reports[i].route.empty()) continue;
      const fs::path path = fs::path(options_.crossingFolder) / (maps[i].name + ".crossing");
      std::ofstream out(path);
      out << crossingFileText(maps[i].name, reports[i], options_.minMargin);
      if (!out.flush()) failure(path.string() + ": cannot be written");
    }
  }

  void checkTutorialMaps(std::vector<MapGeometry>& maps, const Mode& mode) {
    if (maps.empty()) return;
    if (maps.size() != 5) {
      failure("the tutorial needs teach1 ... teach5 together");
      return;
    }
    std::sort(maps.begin(), maps.end(),
              [](const MapGeometry& a, const MapGeometry& b) { return a.name < b.name; });
    TutorialReport report = checkTutorial(maps, mode.furniture);
    sets_["teach"].maps = 5;
    if (!report.finished) {
      failure("tutorial: " + report.failure + " (" + mode.label + ")");
      return;
    }
    std::string lessons;
    for (int type : report.lessonsTaken)
      lessons += (lessons.empty() ? "" : " ") + std::to_string(type);
    if (!options_.quiet)
      std::printf("tutorial     followed %s, lessons %s\n", mode.label, lessons.c_str());
  }

  void printSummary() {
    for (const auto& [name, set] : sets_) {
      std::string margins;
      for (std::size_t mode = 0; mode < modes_; ++mode) {
        const Tightest& t = set.tightest[mode];
        margins += std::string(mode ? "; " : "") + kModes[mode].label + ": " +
                   (t.frames < 0 ? "no jump needed"
                                 : std::to_string(t.frames) + " frames (" + t.where + ")");
      }
      if (name == "teach") {
        std::printf("set %-6s %3d maps, followed lesson by lesson\n", name.c_str(), set.maps);
        continue;
      }
      std::printf(
          "set %-6s %3d maps, smallest margin %s; stamina a map costs at least: at most %d; coins "
          "a perfect run takes: %d of %d\n",
          name.c_str(), set.maps, margins.c_str(), set.mostDamage[0], set.perfectCoins[0],
          set.coins[0]);
    }
    if (failures_) std::printf("mapcheck: %d problem(s)\n", failures_);
  }

  void failure(const std::string& what) {
    ++failures_;
    std::fflush(stdout);
    std::fprintf(stderr, "mapcheck: %s\n", what.c_str());
  }

  const Options& options_;
  const std::size_t modes_;  ///< of kModes, searched in order
  std::map<std::string, SetSummary> sets_;
  int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseArguments(argc, argv, options)) return 2;
  return Checker(options).run();
}
