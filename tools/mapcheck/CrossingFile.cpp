/*
 * Turns a finished crossing report into text held in memory: two header lines, then one line per
 * route frame, in route order.
 */
#include "tools/mapcheck/CrossingFile.h"

#include <cstdio>

namespace mapcheck {
namespace {

const char* actionWord(RunnerAction action) {
  switch (action) {
    case RunnerAction::Jump:
      return "jump";
    case RunnerAction::Defend:
      return "defend";
    case RunnerAction::None:
      break;
  }
  // A value outside the enum ends here too, so the fourth column is never empty.
  return "-";
}

}  // namespace

std::string crossingFileText(const std::string& mapName, const CrossingReport& report,
                             int routeWindow) {
  // An empty route, as when the map was not crossed, leaves these header lines alone.
  std::string text = "# " + mapName + ": the crossing its coins are laid along, taking " +
                     std::to_string(report.routeCoins) + " of " +
                     std::to_string(report.coinsOnMap) + " coins (press windows of at least " +
                     std::to_string(routeWindow) + " frames; docs/maps.md)\n" +
                     "# frame x y action (the runner's feet after the frame, in the map's "
                     "points; what it does before the next frame: - nothing, jump, defend)\n";
  char line[64];
  for (const CrossingFrame& f : report.route) {
    // Frame 40 at (-200, 280) with a jump gives "40 -200.0 280.0 jump"; text beyond 63 characters
    // would be cut, losing the newline.
    std::snprintf(line, sizeof line, "%d %.1f %.1f %s\n", f.frame, f.feet.x, f.feet.y,
                  actionWord(f.action));
    text += line;
  }
  return text;
}

}  // namespace mapcheck
