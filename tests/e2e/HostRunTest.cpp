// Runs the host binary (the engine demo) headless, as a bug report or a CI script would, and checks
// its exit code, its one-line errors, its screenshots and its state dump.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/PictureCompare.h"

namespace fs = std::filesystem;

namespace {

// Launches the host binary through the shell and judges it from outside, by exit code, stderr,
// screenshots and dumped state. Each test first writes its replay scripts into a directory of its
// own, then calls run(), and only then reads the files the binary left there. Good runs must exit
// with 0, while the bad-input table pins down the error code and message of each failure.
struct RunResult {
  int exitCode = -1;
  std::string errors;  // what the binary wrote to stderr
};

class HostRun : public ::testing::Test {
 protected:
  // The directory is named after the running test and emptied first, so a picture or state dump
  // left by an earlier run can't satisfy a check, and tests don't share a save.
  void SetUp() override {
    dir = fs::path(FD_BINARY_DIR) / "e2e" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }

  std::string file(const std::string& name) const { return (dir / name).string(); }

  void write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // binary starts.
    std::ofstream(file(name)) << text;
  }

  /// Runs the binary with `args` (and a save of its own), with `env` before the command.
  RunResult run(const std::vector<std::string>& args, const std::string& env = "") const {
    // The shell reads `env` as an assignment for this command only, which is why it stands before
    // the quoted path. Arguments are wrapped in single quotes, so spaces are fine but an argument
    // must not contain a single quote itself.
    std::string command = env + " '" FD_HOST_BINARY "' --data-dir '" + file("save") + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " 2> '" + file("stderr.txt") + "' > /dev/null";
    const int status = std::system(command.c_str());
    RunResult result;
    // std::system returns a wait status, not the exit code, so it has to be unpacked; anything but
    // a normal exit becomes -1, which no test expects.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(file("stderr.txt"));
    result.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return result;
  }

  nlohmann::json readState(const std::string& name) const {
    std::ifstream in(file(name));
    // With exceptions off, a missing or malformed file yields a discarded value instead of a
    // throw.
    return nlohmann::json::parse(in, nullptr, false);
  }

  fs::path dir;
};

}  // namespace

TEST_F(HostRun, ReplayTapsTheButtonAndTheRunLeavesPicturesAndState) {
  // Three touches count: the named taps at frames 30 and 60, and the hand-made one from 40 to 43,
  // which still counts although it moves slightly. The touch at 100,700 and the Space key must add
  // nothing.
  write("taps.txt",
        "# two taps by name, one by hand, one touch beside the button, a key\n"
        "30 tap demoButton\n"
        "40 touch began 0 640 240\n"
        "42 touch moved 0 650 236\n"
        "43 touch ended 0 650 236\n"
        "50 touch began 1 100 700\n"
        "51 touch ended 1 100 700\n"
        "60 tap demoButton\n"
        "70 key down Space\n"
        "71 key up Space\n");
  const RunResult result =
      run({"--headless", "--window", "640x384", "--frames", "90", "--replay", file("taps.txt"),
           "--screenshot", "10:" + file("early.png"), "--screenshot", "90:" + file("last.png"),
           "--dump-state", file("state.json")});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.errors, "");

  const nlohmann::json state = readState("state.json");
  ASSERT_FALSE(state.is_discarded());
  EXPECT_EQ(state["frames"], 90);
  // One tick per frame, though no fixed step is asked for here.
  EXPECT_EQ(state["ticks"], 90);
  EXPECT_EQ(state["scene"], "host::DemoScene");
  EXPECT_EQ(state["demo"]["taps"], 3);

  for (const char* name : {"early.png", "last.png"}) {
    testsupport::SurfacePtr picture = testsupport::loadRGBA(file(name));
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 384);
  }
}

TEST_F(HostRun, DemoSceneMatchesItsGoldenPicture) {
  const RunResult result =
      run({"--headless", "--frames", "100", "--screenshot", "100:" + file("demo.png")});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  testsupport::SurfacePtr picture = testsupport::loadRGBA(file("demo.png"));
  EXPECT_TRUE(testsupport::matchesReference(picture.get(), FD_FIXTURES "/host/demo_frame100.png"));
}

TEST_F(HostRun, InjectedClockStartsWhereToldAndMovesWithTheFrames) {
  const RunResult result = run({"--headless", "--frames", "150", "--clock", "2026-03-01T09:30:00Z",
                                "--dump-state", file("state.json")});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  // The first number is the given start time in Unix seconds. 150 frames at 60 a second are 2.5
  // seconds, and the integer division drops the half, so the clock must have moved by 2.
  EXPECT_EQ(readState("state.json")["clock"], 1772357400 + 150 / 60);
}

TEST_F(HostRun, BadInputFailsWithOneClearLine) {
  write("bad.txt", "10 tap demoButton\n\n12 touch began 0 1\n");
  write("ghost.txt", "5 tap noSuchWidget\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string env;
    int exitCode;
    std::string message;
  };
  // Exit code 2 marks a bad command line and 1 a run that could not start or finish. The last case
  // leaves out --headless, so that a window is really asked for and the unknown video driver
  // matters.
  const std::vector<Case> cases = {
      {"unknown option", {"--bogus"}, "", 2, "unknown option --bogus"},
      {"bad value", {"--frames", "0"}, "", 2, "--frames 0"},
      {"no asset tree", {"--assets", file("nowhere")}, "", 2, "--assets"},
      {"malformed replay",
       {"--headless", "--replay", file("bad.txt")},
       "",
       1,
       file("bad.txt") + ":3:"},
      {"unreadable replay",
       {"--headless", "--replay", file("none.txt")},
       "",
       1,
       "cannot read replay file " + file("none.txt")},
      {"tap on nothing",
       {"--headless", "--replay", file("ghost.txt")},
       "",
       1,
       file("ghost.txt") + ":1: no visible widget named \"noSuchWidget\""},
      {"screenshot after the end",
       {"--headless", "--frames", "5", "--screenshot", "9:x.png"},
       "",
       1,
       "no screenshot of frame 9"},
      {"no window", {"--frames", "5"}, "SDL_VIDEODRIVER=no-such-driver", 1, "cannot open a window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult result = run(c.args, c.env);
    EXPECT_EQ(result.exitCode, c.exitCode);
    // Only a part of the message is looked for, so the wording around it may change.
    EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    if (c.exitCode == 2) {
      EXPECT_NE(result.errors.find("usage:"), std::string::npos);
    } else {
      // Exactly one newline means one line of error; usage errors are exempt because they print
      // the usage text too.
      EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    }
  }
}
