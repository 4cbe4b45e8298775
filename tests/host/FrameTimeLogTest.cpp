#include "host/FrameTimeLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// Screens as the game makes them: a layer of its own class wrapped in a plain scene.
class RunLayer : public engine::Layer {};
class ResultsLayer : public engine::Layer {};

namespace {

template <class L>
void show() {
  auto scene = engine::Scene::create();
  scene->addChild(engine::createWith<L>());
  engine::Director::instance().replaceScene(scene);
  engine::Director::instance().mainLoop(1 / 60.f);
}

// The lines of a frame-times file without their last column (when the frame was recorded), and
// those times.
std::vector<std::string> linesOf(const std::filesystem::path& file, std::vector<double>& times) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const size_t last = line.rfind('\t');
    lines.push_back(line.substr(0, last));
    times.push_back(std::stod(line.substr(last + 1)));
  }
  return lines;
}

double secondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Each frame's line names the screen and the board open over it; a board opening or closing on
// the same screen starts a new name, and the results (a screen that is a board itself) show none.
TEST(FrameTimeLog, NamesTheScreenAndTheBoardOverIt) {
  engine::Director::reset();
  const char* board = nullptr;
  host::FrameTimeLog log([&board] { return board; });
  struct Frame {
    void (*screen)();
    const char* board;
    double milliseconds;
    const char* line;
  };
  const std::vector<Frame> frames = {
      {show<RunLayer>, nullptr, 2.5, "1\t2.5\tRunLayer\t-"},
      {nullptr, "ReliveBoard", 4, "2\t4\tRunLayer\tReliveBoard"},
      {nullptr, "ReliveBoard", 1, "3\t1\tRunLayer\tReliveBoard"},
      {nullptr, nullptr, 3, "4\t3\tRunLayer\t-"},
      {show<ResultsLayer>, "ResultsLayer", 7.25, "5\t7.25\tResultsLayer\t-"},
      {nullptr, "PauseBoard", 1, "6\t1\tResultsLayer\tPauseBoard"},
      {show<RunLayer>, "PauseBoard", 1, "7\t1\tRunLayer\tPauseBoard"},
  };
  std::vector<std::string> expected;
  const double before = secondsNow();
  uint64_t tick = 0;
  for (const Frame& frame : frames) {
    if (frame.screen) frame.screen();
    board = frame.board;
    log.record(++tick, frame.milliseconds / 1000);
    expected.push_back(frame.line);
  }
  const auto file = std::filesystem::path(FD_BINARY_DIR) / "frame-time-log-test.txt";
  std::string error;
  ASSERT_TRUE(log.write(file.string(), error)) << error;
  std::vector<double> times;
  EXPECT_EQ(linesOf(file, times), expected);
  // Each frame is stamped when it was recorded, on the clock perf stamps its samples with.
  ASSERT_EQ(times.size(), frames.size());
  EXPECT_GE(times.front(), before - 1e-6);
  EXPECT_LE(times.back(), secondsNow() + 1e-6);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i], times[i - 1]) << "frame " << i;
  engine::Director::reset();
}

TEST(FrameTimeLog, AFileThatCannotBeWrittenIsAnError) {
  host::FrameTimeLog log;
  log.record(1, 0.001);
  std::string error;
  EXPECT_FALSE(log.write("/nonexistent-dir/frames.txt", error));
  EXPECT_NE(error.find("/nonexistent-dir/frames.txt"), std::string::npos) << error;
}
