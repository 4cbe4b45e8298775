/*
 * Runs one simulated runner through the teach maps at a fixed 60 frames a second, until it takes
 * the last lesson, a failure is noted or the frame limit is reached. Each frame presses for the
 * lesson touched in the frame before, scrolls the world, steps the physics and then looks for
 * teach points at the runner's new place. The report carries the lessons met so far, even when the
 * run fails.
 */
#include "tools/mapcheck/TutorialRun.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "run/RunnerPhysics.h"
#include "tools/mapcheck/RunWorld.h"

namespace mapcheck {
namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr int kLastLesson = 5;
constexpr int kDefenceLesson = 3;
/// Enough frames for the five maps many times over.
constexpr int kFrameLimit = 20000;

/// A teach point's own rectangle, which the runner touches (container coordinates).
engine::Rect teachRect(engine::Vec2 p) {
  return {p.x - 32, p.y, 65, 50};
}

class TutorialRun {
 public:
  // Map numbers wrap round the list, so `maps` must not be empty, and it must outlive this object,
  // which keeps only a reference.
  TutorialRun(const std::vector<MapGeometry>& maps, Furniture furniture)
      : maps_(maps),
        world_([this](int n) -> const MapGeometry& { return maps_[n % maps_.size()]; }, furniture) {
  }

  TutorialReport run() {
    rebuildRects();
    for (int frame = 0; frame < kFrameLimit && report_.failure.empty(); ++frame) {
      if (lesson_) takeLesson(*lesson_);
      lesson_.reset();
      if (world_.scroll()) rebuildRects();
      run::RunnerWorld around;
      around.containerX = world_.containerX();
      around.solidRects = rects_;
      around.furnitureRects = world_.furnitureRects();
      run::RunnerFrameResult result = run::stepRunningFrame(body_, around, kFrameTime);
      if (result.landed) run::landAndResetJumps(body_);
      if (result.died) failHere("the runner falls");
      touchTeachPoints();
      if (report_.finished) return report_;
    }
    // Changes nothing when the loop ended on a failure, as `fail` keeps the first one.
    failHere("the last lesson is never reached");
    return report_;
  }

 private:
  void rebuildRects() { rects_ = run::buildSolidRects(world_.liveSolids(), body_.position.x); }

  void takeLesson(int type) {
    // Every lesson but the defence and the last ends with the runner jumping at once.
    if (type != kDefenceLesson && type != kLastLesson) run::pressJump(body_);
  }

  void touchTeachPoints() {
    engine::Rect runner = run::runnerRect(body_.position);
    for (const LiveTeachPoint& point : world_.teachPoints()) {
      auto key = std::make_pair(point.mapNumber, point.index);
      if (taken_.count(key)) continue;
      engine::Rect touch = teachRect(point.position);
      // Points already taken were skipped above, so only a missed one fails here. A point at x 500
      // is touched over 468 to 533, and is missed once the runner's left edge is beyond 533.
      if (runner.minX() > touch.maxX()) {
        fail(point.mapNumber, static_cast<int>(point.position.x) % kMapWidth,
             "the runner passes lesson " + std::to_string(point.type) + " by");
        return;
      }
      if (!touch.intersectsRect(runner)) continue;
      taken_.insert(key);
      report_.lessonsTaken.push_back(point.type);
      if (point.type == kLastLesson) {
        report_.finished = true;
        return;
      }
      // If two points are first touched in one frame, both count as taken but only the first one's
      // press is made.
      if (!lesson_) lesson_ = point.type;
    }
  }

  void failHere(const std::string& what) {
    int x = static_cast<int>(body_.position.x);
    fail(x / kMapWidth, x % kMapWidth, what);
  }

  void fail(int mapNumber, int x, const std::string& what) {
    if (!report_.failure.empty()) return;
    report_.failure =
        maps_[mapNumber % maps_.size()].name + ": " + what + " at x " + std::to_string(x);
  }

  const std::vector<MapGeometry>& maps_;
  RunWorld world_;
  run::RunnerBody body_;
  std::vector<engine::Rect> rects_;
  std::optional<int> lesson_;
  std::set<std::pair<int, int>> taken_;  ///< (map number, index) of lessons taken
  TutorialReport report_;
};

}  // namespace

TutorialReport checkTutorial(const std::vector<MapGeometry>& teachMaps, Furniture furniture) {
  return TutorialRun(teachMaps, furniture).run();
}

}  // namespace mapcheck
