/*
 * Steps in around each tick of the platform loop. Before a tick it settles background loads, plays
 * the replay's events and then runs the frame drivers; after it, it logs the state, advances the
 * clock and the replay, and decides whether to go on. Input hooks pass what they are told to the
 * recorder, if there is one. Failures go through one place that logs a line and sets the exit
 * code, which nothing here sets back to 0.
 */
#include "host/HostLoop.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>

#include "engine/assets/ImageLibrary.h"
#include "engine/base/Log.h"
#include "engine/platform/BackgroundLoads.h"
#include "engine/render/Renderer.h"
#include "host/StateDump.h"

namespace host {

// taken_ runs parallel to screenshots_: whatever adds to one must add to the other. The board
// namer is copied here, so it must be set before the loop is made.
HostLoop::HostLoop(engine::Application& app, const HostOptions& options)
    : app_(app),
      frameLimit_(options.frames),
      waitsForLoads_(options.headless || options.fixedStep),
      screenshots_(options.screenshots),
      taken_(options.screenshots.size(), false),
      frameTimesPath_(options.frameTimesPath),
      frameTimes_(frameTimeBoardNamer()),
      stateLog_(options.stateLog) {
  // Waiting alone is not enough: a load that finishes within the frame that asked for it would
  // complete in that frame on a fast machine and in the next on a slow one.
  if (waitsForLoads_) engine::holdBackgroundCompletionsForWaits(true);
}

// The hold lives outside this object and would outlast the loop if it were not lifted here.
HostLoop::~HostLoop() {
  if (waitsForLoads_) engine::holdBackgroundCompletionsForWaits(false);
}

void HostLoop::setReplay(std::unique_ptr<ReplayPlayer> replay) {
  replay_ = std::move(replay);
  if (!replay_) return;
  replay_->setScreenshotTaker([this](const std::string& file) {
    screenshots_.push_back({playingTick_, file});
    taken_.push_back(false);
  });
}

void HostLoop::fail(const std::string& message) {
  engine::logError(message);
  exitCode_ = 1;
}

namespace {
std::vector<std::function<void()>>& frameDrivers() {
  static std::vector<std::function<void()>> drivers;
  return drivers;
}
}  // namespace

void addFrameDriver(std::function<void()> driver) {
  frameDrivers().push_back(std::move(driver));
}

bool HostLoop::beforeTick(uint64_t tick) {
  if (waitsForLoads_) engine::waitForBackgroundLoads();
  // Set before play(), because the screenshot taker stamps its requests with this tick.
  playingTick_ = tick;
  std::string error;
  if (replay_ && !replay_->play(tick, app_, error)) {
    fail(error);
    return false;
  }
  // Drivers run after the replay's events, and not at all on a tick whose replay failed.
  for (const auto& drive : frameDrivers()) drive();
  return true;
}

bool HostLoop::afterTick(uint64_t tick, double seconds) {
  ticks_ = tick;
  if (tick == 1) engine::logInfo("first frame done");  // bench/launch_time.py waits for it
  // Zero means no log, and testing it first keeps the modulo from dividing by zero. With every =
  // 30, ticks 30, 60 and 90 are logged, each before the clock moves on.
  if (stateLog_.every && tick % stateLog_.every == 0) logState(tick);
  if (clock_) clock_->advance(seconds);
  if (replay_) replay_->advance(seconds);
  // With a limit of 3 this is true after ticks 1 and 2 and false after 3; without one the run goes
  // on.
  return !frameLimit_ || tick < *frameLimit_;
}

bool HostLoop::wantsPicture(uint64_t tick) {
  for (const ScreenshotRequest& shot : screenshots_) {
    if (shot.frame == tick) return true;
  }
  return false;
}

void HostLoop::onPicture(uint64_t tick, engine::Renderer& renderer) {
  SDL_Surface* picture = nullptr;
  for (size_t i = 0; i < screenshots_.size(); ++i) {
    if (screenshots_[i].frame != tick || taken_[i]) continue;
    // Read at the first request due on this tick and shared by the rest, so two files of one frame
    // cost one read. After a failed read the next request tries again.
    if (!picture) picture = renderer.readPixels();
    std::string reason = picture ? "" : SDL_GetError();
    if (!picture || !engine::ImageLibrary::savePNG(picture, screenshots_[i].path, reason)) {
      fail("cannot save the screenshot of frame " + std::to_string(tick) + " to " +
           screenshots_[i].path + ": " + reason);
    }
    // Marked even when saving failed, so that reportMissedScreenshots does not report the same
    // picture twice.
    taken_[i] = true;
  }
  if (picture) SDL_FreeSurface(picture);
}

// Meant for after the run, when ticks_ holds the last tick; earlier, pictures still to come would
// count as missed.
void HostLoop::reportMissedScreenshots() {
  for (size_t i = 0; i < screenshots_.size(); ++i) {
    if (taken_[i]) continue;
    fail("no screenshot of frame " + std::to_string(screenshots_[i].frame) + " for " +
         screenshots_[i].path + ": the run ended after frame " + std::to_string(ticks_));
  }
}

void HostLoop::onFrameTimed(uint64_t tick, double workSeconds) {
  if (!frameTimesPath_.empty()) frameTimes_.record(tick, workSeconds);
}

bool HostLoop::writeFrameTimes() {
  std::string error;
  // No path means nothing was asked for, which counts as success.
  if (frameTimesPath_.empty() || frameTimes_.write(frameTimesPath_, error)) return true;
  fail(error);
  return false;
}

void HostLoop::logState(uint64_t tick) {
  // Opened at the first line due, so a run too short to log leaves an existing file as it was.
  if (!stateLogFile_.is_open()) stateLogFile_.open(stateLog_.path, std::ios::trunc);
  // Flushed line by line: a soak that crashes keeps every line up to the crash.
  stateLogFile_ << collectState(tick).dump() << std::endl;
  if (stateLogFile_) return;
  fail("cannot write the state log " + stateLog_.path + ": " + std::strerror(errno));
  stateLog_.every = 0;  // one error line, not one per interval
}

void HostLoop::record(const ReplayEvent& event) {
  if (recorder_) recorder_->record(event);
}

void HostLoop::onTouch(uint64_t tick, engine::TouchPhase phase, int id, engine::Vec2 point) {
  record(ReplayEvent::touch(tick, phase, id, point));
}

void HostLoop::onKey(uint64_t tick, int sdlKeycode, bool pressed) {
  record(ReplayEvent::key(tick, sdlKeycode, pressed));
}

void HostLoop::onLifecycle(uint64_t tick, bool background) {
  record(ReplayEvent::lifecycle(
      tick, background ? ReplayEvent::Kind::Background : ReplayEvent::Kind::Foreground));
}

}  // namespace host
