/*
 * Covers the text form of replay scripts in both directions. parseReplay turns text into events or
 * gives nothing with an error naming file and line, and formatReplayEvent writes an event back as
 * a line. The tests read a sample of each form, send built events through text and back, and try
 * broken lines one at a time. Nothing is played here, so no scene or window is needed.
 */
#include "host/ReplayScript.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <sstream>

using engine::TouchPhase;
using host::ReplayEvent;
using Kind = ReplayEvent::Kind;

namespace {

// The name given here labels errors and opens no file.
std::optional<std::vector<ReplayEvent>> parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return host::parseReplay(in, "script.txt", error);
}

}  // namespace

TEST(ReplayScript, ReadsEveryKindOfEvent) {
  std::string error;
  // Blank lines and comments are mixed in, along with uneven spaces and a Windows line end, none
  // of which may reach the events. Several events may share a frame.
  const auto events = parse(
      "# a comment\n"
      "\n"
      "3 touch began 0 640 384.5\n"
      "3 touch moved 2 10 -4\n"
      "4 touch ended 0 641 385\n"
      "4 touch cancelled 2 10 -4\n"
      "7 key down Space\n"
      "8 key up 1073741906\n"
      "9 key down Left Shift\n"
      "9 key down 1\n"
      "10   tap   start Button \r\n"
      "11 background\n"
      "12 foreground\n",
      error);
  ASSERT_TRUE(events) << error;
  // Thirteen lines less the comment and the blank one.
  ASSERT_EQ(events->size(), 11u);
  const ReplayEvent& began = (*events)[0];
  EXPECT_EQ(began.frame, 3u);
  EXPECT_EQ(began.kind, Kind::Touch);
  EXPECT_EQ(began.phase, TouchPhase::Began);
  EXPECT_EQ(began.point, (engine::Vec2{640, 384.5f}));
  EXPECT_EQ(began.line, 3);
  EXPECT_EQ((*events)[1].touchId, 2);
  EXPECT_EQ((*events)[3].phase, TouchPhase::Cancelled);
  EXPECT_EQ((*events)[4].keycode, SDLK_SPACE);
  EXPECT_TRUE((*events)[4].pressed);
  // No key has the name "1073741906", so the word is taken as a keycode.
  EXPECT_EQ((*events)[5].keycode, SDLK_UP);
  EXPECT_FALSE((*events)[5].pressed);
  // A key name runs to the end of the line, spaces included.
  EXPECT_EQ((*events)[6].keycode, SDLK_LSHIFT);
  EXPECT_EQ((*events)[7].keycode, SDLK_1);  // a key name first, a keycode only failing that
  EXPECT_EQ((*events)[8].kind, Kind::Tap);
  // Spaces around the name and the carriage return are dropped, while the one inside it stays.
  EXPECT_EQ((*events)[8].widgetName, "start Button");
  EXPECT_EQ((*events)[9].kind, Kind::Background);
  EXPECT_EQ((*events)[10].kind, Kind::Foreground);
}

TEST(ReplayScript, FormattedEventsReadBackTheSame) {
  // These are values that text could easily damage: 0.1f has no exact decimal form of few digits
  // and must come back as the same float, and "#" as a key must not turn its line into a comment.
  const std::vector<ReplayEvent> events = {
      ReplayEvent::touch(1, TouchPhase::Moved, 3, {0.1f, 767.25f}),
      ReplayEvent::key(2, SDLK_ESCAPE, true),
      ReplayEvent::key(2, 0x12345, false),  // no name: written as a number
      ReplayEvent::key(3, '\n', true),      // named by a control character: a number too
      ReplayEvent::key(3, '#', true),
      ReplayEvent::tap(5, "btn_start"),
      ReplayEvent::lifecycle(9, Kind::Background),
  };
  // The header goes first as in a recorded script, and must not be read as an event.
  std::string text = std::string(host::kReplayHeader) + "\n";
  for (const ReplayEvent& e : events) text += host::formatReplayEvent(e) + "\n";

  std::string error;
  const auto back = parse(text, error);
  ASSERT_TRUE(back) << error << "\n" << text;
  // Also keeps the index into `back` within range in the loop below.
  ASSERT_EQ(back->size(), events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(host::formatReplayEvent(events[i]));
    EXPECT_EQ((*back)[i].frame, events[i].frame);
    EXPECT_EQ((*back)[i].kind, events[i].kind);
    // Fields that a kind does not use are compared as well; they must keep their defaults on both
    // sides. The line number is left out, as built events come from no script.
    EXPECT_EQ((*back)[i].phase, events[i].phase);
    EXPECT_EQ((*back)[i].touchId, events[i].touchId);
    EXPECT_EQ((*back)[i].point, events[i].point);
    EXPECT_EQ((*back)[i].keycode, events[i].keycode);
    EXPECT_EQ((*back)[i].pressed, events[i].pressed);
    EXPECT_EQ((*back)[i].widgetName, events[i].widgetName);
  }
}

TEST(ReplayScript, MalformedLinesNameTheFileAndTheLine) {
  struct Case {
    const char* line;
    const char* reasonPart;
  };
  // The words "nan" and "inf" read as numbers but are no place on the screen, and 1e99 is beyond
  // what a float can hold, so they are refused like missing coordinates.
  const Case cases[] = {
      {"touch began 0 1 2", "frame number"},
      {"0 tap x", "frame number"},
      {"-1 tap x", "frame number"},
      {"5 jump", "unknown event"},
      {"5 touch pressed 0 1 2", "began, moved"},
      {"5 touch began 0 1", "design point"},
      {"5 touch began -1 1 2", "touch id"},
      {"5 touch began 0 1 2 3", "design point"},
      {"5 touch began 0 nan 2", "design point"},
      {"5 touch began 0 1 nan", "design point"},
      {"5 touch began 0 1 -inf", "design point"},
      {"5 touch moved 0 inf 2", "design point"},
      {"5 touch began 0 1e99 2", "design point"},
      {"5 touch began 0 1 1e99", "design point"},
      {"5 key sideways Space", "down or up"},
      {"5 key down NoSuchKey", "unknown key"},
      {"5 key down", "unknown key"},
      {"5 tap", "widget name"},
      {"5 background now", "nothing after"},
      {"1 tap x", "comes after frame 3"},  // frames never go back
  };
  for (const Case& c : cases) {
    std::string error;
    // The bad line always comes third, after an event at frame 3 and a comment. That gives "1 tap
    // x" something to go back from and proves that comments count as lines.
    const auto events = parse(std::string("3 tap first\n# note\n") + c.line + "\n", error);
    EXPECT_FALSE(events) << c.line;
    // rfind from position 0 can match at the start alone, so this asks whether the error begins
    // with the file and line.
    EXPECT_EQ(error.rfind("script.txt:3: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.line << " → " << error;
  }
}

TEST(ReplayScript, UnreadableFileIsAnErrorNamingIt) {
  std::string error;
  // A file that cannot be opened must not pass for an empty script.
  EXPECT_FALSE(host::loadReplay("/nonexistent/replay.txt", error));
  EXPECT_NE(error.find("/nonexistent/replay.txt"), std::string::npos);
}
