// `FRAME screenshot FILE` and `FRAME quit`: a script takes its own pictures (on the tick the line
// plays, wherever waits moved it) and ends the run.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "host/HostLoop.h"
#include "host/ReplayScript.h"

namespace {

// HostLoop needs an application to drive. This one does nothing, so a saved picture or the end of
// the run can come from the script alone.
class QuietApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// Reads a script from memory. The file name is never opened; it appears in error messages. A
// refused script gives no events and leaves the reason in `error`.
std::optional<std::vector<host::ReplayEvent>> parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return host::parseReplay(in, "tour.txt", error);
}

TEST(ReplayScreenshotLine, ReadsBackAndRefusesWhatIsMissing) {
  struct Case {
    const char* line;
    const char* reason;  ///< empty: read, and formatted back to the same line
  };
  const Case cases[] = {
      {"4 screenshot 01-title.png", ""},
      {"4 screenshot shots/02 loading.png", ""},
      {"9 quit", ""},
      {"4 screenshot", "tour.txt:1: screenshot needs a file name"},
      {"9 quit now", "tour.txt:1: quit takes nothing after it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    const auto events = parse(std::string(c.line) + "\n", error);
    // A reason marks a line that must be refused, and there is then no event to format.
    if (c.reason[0]) {
      EXPECT_FALSE(events);
      EXPECT_EQ(error, c.reason);
      continue;
    }
    // Guards the index below, since a refused line has no first event.
    ASSERT_TRUE(events) << error;
    // The whole rest of the line is the file name, so the space in "shots/02 loading.png" must
    // survive the round trip.
    EXPECT_EQ(host::formatReplayEvent((*events)[0]), c.line);
  }
}

TEST(ReplayScreenshotLine, TheLoopSavesThePictureOfItsTickAndQuitEndsTheRun) {
  // The Director is shared by the whole process; an end left by another test would upset the check
  // after tick 4.
  engine::Director::reset();
  const auto dir = std::filesystem::path(FD_BINARY_DIR) / "replay-screenshot-test";
  // A picture from an earlier run would otherwise let the load below succeed with nothing saved.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string shot = (dir / "three.png").string();
  std::string error;
  auto events = parse("3 screenshot " + shot + "\n5 quit\n", error);
  ASSERT_TRUE(events) << error;

  QuietApp app;
  host::HostLoop loop(app, host::HostOptions{});
  loop.setReplay(std::make_unique<host::ReplayPlayer>(std::move(*events), "tour.txt"));
  // Created before the renderer that draws into it, so it is destroyed after it.
  auto target = engine::OffscreenTarget::create(64, 32);
  engine::Renderer renderer(target->sdl(), {64, 32});
  for (uint64_t tick = 1; tick <= 4; ++tick) {
    // The order within a tick matters: beforeTick plays the script's lines, which is what makes
    // wantsPicture true, the picture is drawn and handed over, and afterTick closes the tick.
    ASSERT_TRUE(loop.beforeTick(tick));
    EXPECT_EQ(loop.wantsPicture(tick), tick == 3) << tick;
    if (loop.wantsPicture(tick)) {
      renderer.beginFrame({10, 20, 30, 255});
      loop.onPicture(tick, renderer);
    }
    loop.afterTick(tick, 1.0 / 60);
  }
  // Reading the file back proves that a whole picture was written; its width must be the target's
  // 64.
  SDL_Surface* saved = IMG_Load(shot.c_str());
  ASSERT_TRUE(saved) << shot;
  EXPECT_EQ(saved->w, 64);
  SDL_FreeSurface(saved);
  EXPECT_FALSE(engine::Director::instance().hasEnded());
  // The quit line plays inside beforeTick, which still returns true: the end is signalled through
  // the Director, and the exit code stays 0.
  ASSERT_TRUE(loop.beforeTick(5));
  EXPECT_TRUE(engine::Director::instance().hasEnded());
  EXPECT_EQ(loop.exitCode(), 0);
  // Leaves no ended Director behind for the tests that follow.
  engine::Director::reset();
}

}  // namespace
