#pragma once
// The host's side of the platform loop: plays the replay, records input, takes the screenshots,
// moves the injected clock on with the frames, logs the state every few frames (--state-log) and
// stops after --frames. At a fixed step (headless
// or --fixed-step) it lets every background load finish before each frame, so that a run repeats
// frame for frame however fast the machine is.

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/platform/Application.h"
#include "engine/platform/LoopObserver.h"
#include "host/FrameTimeLog.h"
#include "host/HostOptions.h"
#include "host/InputRecorder.h"
#include "host/ReplayPlayer.h"

namespace host {

/// Adds `driver`, called before every tick after the replay's events are queued (the game's
/// autoplay presses its buttons there). Drivers live for the whole process.
void addFrameDriver(std::function<void()> driver);

class HostLoop : public engine::LoopObserver {
 public:
  /// `app` is borrowed for the loop's lifetime. Screenshots and the frame limit come from
  /// `options`.
  HostLoop(engine::Application& app, const HostOptions& options);
  ~HostLoop() override;
  HostLoop(const HostLoop&) = delete;
  HostLoop& operator=(const HostLoop&) = delete;

  /// The replay's `screenshot` lines become screenshots of the tick they play on.
  void setReplay(std::unique_ptr<ReplayPlayer> replay);
  void setRecorder(std::unique_ptr<InputRecorder> recorder) { recorder_ = std::move(recorder); }
  /// The clock that advances by each tick's time (--clock).
  void setClock(std::shared_ptr<engine::ManualClock> clock) { clock_ = std::move(clock); }

  bool beforeTick(uint64_t tick) override;
  bool afterTick(uint64_t tick, double seconds) override;
  bool wantsPicture(uint64_t tick) override;
  void onPicture(uint64_t tick, engine::Renderer& renderer) override;
  void onTouch(uint64_t tick, engine::TouchPhase phase, int id, engine::Vec2 point) override;
  void onKey(uint64_t tick, int sdlKeycode, bool pressed) override;
  void onLifecycle(uint64_t tick, bool background) override;
  void onFrameTimed(uint64_t tick, double workSeconds) override;

  /// Ticks run so far.
  uint64_t ticks() const { return ticks_; }
  /// Reports the screenshots that were never taken (the run ended first), one line each.
  void reportMissedScreenshots();
  /// Writes --frame-times, when asked for; false (after one error line) when it cannot.
  bool writeFrameTimes();
  /// 0, or 1 after a failed replay or screenshot.
  int exitCode() const { return exitCode_; }

 private:
  void fail(const std::string& message);
  void record(const ReplayEvent& event);
  void logState(uint64_t tick);

  engine::Application& app_;
  std::optional<uint64_t> frameLimit_;
  bool waitsForLoads_ = false;
  std::vector<ScreenshotRequest> screenshots_;
  std::vector<bool> taken_;
  std::string frameTimesPath_;
  FrameTimeLog frameTimes_;
  StateLogRequest stateLog_;
  std::ofstream stateLogFile_;  ///< opened at the first line
  std::unique_ptr<ReplayPlayer> replay_;
  std::unique_ptr<InputRecorder> recorder_;
  std::shared_ptr<engine::ManualClock> clock_;
  uint64_t ticks_ = 0;
  uint64_t playingTick_ = 0;  ///< the tick whose replay events are being played
  int exitCode_ = 0;
};

}  // namespace host
