// `FRAME wait NAME [SECONDS]`: the script holds until the widget can be tapped, the lines after it
// count from then, and a widget that never comes stops the run naming the line.
// `FRAME until MEMBER OP VALUE [SECONDS]` holds it the same way until a member of the state dump
// meets the condition.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"
#include "host/ReplayPlayer.h"
#include "host/ReplayScript.h"
#include "host/StateCondition.h"

using host::ReplayEvent;
using host::StateCondition;
using Kind = ReplayEvent::Kind;
using Outcome = StateCondition::Outcome;
using json = nlohmann::json;

namespace {

// Seconds per tick. The limits in scripts are in seconds, so this fixes how many ticks they last:
// 0.5 s is 30 ticks.
constexpr double kTick = 1.0 / 60;

// Reads a script from memory; the name is there for the error messages.
std::optional<std::vector<ReplayEvent>> parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return host::parseReplay(in, "script.txt", error);
}

// What a wait waits for: the widget's name, or the until line's condition.
std::string waitTarget(const ReplayEvent& event) {
  // The condition is tested before it is used, so an until event without one gives its widget name
  // instead of failing. This lets the cases below treat both kinds alike.
  return event.kind == Kind::Until && event.condition ? event.condition->text() : event.widgetName;
}

TEST(ReplayWaitLine, ReadsWhatItWaitsForAndTheTimeLimit) {
  struct Case {
    const char* line;
    const char* target;  ///< the widget or the condition; nullptr: refused with `reason`
    double seconds;
    const char* reason;
  };
  // A last word that is a number is the time limit, so "start Button 12" waits for "start Button"
  // up to 12 s. For until, the third word is always the value and a limit can just be a fourth.
  // Ordering comparisons need a number to compare with, while == and != also take words. Zero,
  // negative and overflowing limits are refused.
  const Case cases[] = {
      {"5 wait btn_start", "btn_start", host::kDefaultWaitSeconds, ""},
      {"5 wait  btn_start   2.5 ", "btn_start", 2.5, ""},
      {"5 wait start Button 12", "start Button", 12, ""},
      // limits no float holds still read back as themselves
      {"5 wait btn 6.5e100", "btn", 6.5e100, ""},
      {"5 wait btn 1e-50", "btn", 1e-50, ""},
      {"5 wait", nullptr, 0, "script.txt:1: wait needs a widget name"},
      {"5 wait btn 0", nullptr, 0, "script.txt:1: wait btn: \"0\" is not a time in seconds"},
      {"5 wait btn -3", nullptr, 0, "is not a time in seconds"},
      {"5 wait btn 1e999", nullptr, 0, "is not a time in seconds"},
      {"5 until inGold == true", "inGold == true", host::kDefaultWaitSeconds, ""},
      {"5 until  run.hud.stamina   <  50.5  90 ", "run.hud.stamina < 50.5", 90, ""},
      {"5 until board != ReliveBoard 2", "board != ReliveBoard", 2, ""},
      {"5 until fireList >= -1e3", "fireList >= -1e3", host::kDefaultWaitSeconds, ""},
      {"5 until", nullptr, 0, "script.txt:1: until needs a state member, a comparison"},
      {"5 until inGold ==", nullptr, 0, "until needs a state member"},
      {"5 until inGold == true 30 more", nullptr, 0, "until needs a state member"},
      {"5 until inGold = true", nullptr, 0, "\"=\" is not a comparison (== != < <= > >=)"},
      {"5 until in-gold == true", nullptr, 0, "\"in-gold\" is not a state member name"},
      {"5 until run..inGold == true", nullptr, 0, "is not a state member name"},
      {"5 until .inGold == true", nullptr, 0, "is not a state member name"},
      {"5 until scene < GameScene", nullptr, 0, "< needs a number, not \"GameScene\""},
      {"5 until stamina > nan", nullptr, 0, "> needs a number"},
      {"5 until inGold == true 0", nullptr, 0,
       "until inGold == true: \"0\" is not a time in seconds (more than 0)"},
      {"5 until inGold == true soon", nullptr, 0, "is not a time in seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    const auto events = parse(std::string(c.line) + "\n", error);
    // Refused lines are matched by part of the reason, which lets some rows leave out the file
    // name and line number.
    if (!c.target) {
      EXPECT_FALSE(events);
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 1u);
    // The expected kind comes from the line itself; the space keeps the search to the word after
    // the frame number.
    const Kind kind =
        std::string(c.line).find(" until") != std::string::npos ? Kind::Until : Kind::Wait;
    EXPECT_EQ((*events)[0].kind, kind);
    // Extra spaces are gone from the text of a condition: "run.hud.stamina   <  50.5" reads as
    // "run.hud.stamina < 50.5".
    EXPECT_EQ(waitTarget((*events)[0]), c.target);
    EXPECT_DOUBLE_EQ((*events)[0].waitSeconds, c.seconds);
    // Written out and read again, the event must keep its target and its limit. A limit stored as
    // a float would fail here: 6.5e100 would overflow and 1e-50 would become 0.
    const auto again = parse(host::formatReplayEvent((*events)[0]) + "\n", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(waitTarget((*again)[0]), c.target);
    EXPECT_DOUBLE_EQ((*again)[0].waitSeconds, c.seconds);
  }
}

// Counts trips to the background. The scripts put a background line after a wait, so the count
// shows whether the script got past it.
class CountingApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { ++backgrounds; }
  void applicationWillEnterForeground() override {}
  int backgrounds = 0;
};

// Sets up a real scene with one button, because a wait asks whether a tap would reach the widget.
// The button starts hidden, and a test shows it when the wait is meant to end.
class ReplayWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Director outlives a test, so each starts from a new one. It also lets SetUp be called
    // again in the middle of a test.
    engine::Director::reset();
    auto scene = engine::Scene::create();
    auto group = engine::ui::TouchGroup::create();
    button = engine::ui::Button::create();
    button->setName("btn_go");
    button->setSize({120, 120});
    button->setPosition({640, 384});
    button->setTouchEnabled(true);
    button->setVisible(false);
    group->addWidget(button);
    scene->addChild(group);
    engine::Director::instance().runWithScene(scene);
    // One pass before the script starts, so tick 1 meets a scene that has already been through the
    // main loop.
    engine::Director::instance().mainLoop(float(kTick));
  }
  void TearDown() override {
    // The fixture lets go of its button before the Director is reset, so it does not keep part of
    // the old scene alive.
    button = nullptr;
    engine::Director::reset();
  }

  /// Runs ticks 1 … `last`, calling `each(tick)` before each; returns the first tick whose play
  /// failed (0: none) and leaves the error in `error`.
  template <class F>
  uint64_t run(host::ReplayPlayer& player, uint64_t last, F each) {
    // Ticks start at 1, which leaves 0 free to mean that none failed.
    for (uint64_t tick = 1; tick <= last; ++tick) {
      each(tick);
      // The script plays before the scene's own tick, and `each` runs before both, so a change
      // made in each(41) is seen by play(41). A failure returns at once, without advancing the
      // player's clock.
      if (!player.play(tick, app, error)) return tick;
      engine::Director::instance().mainLoop(float(kTick));
      // Time moves on after the tick, so on the tick a wait begins none of its limit has been
      // used.
      player.advance(kTick);
    }
    return 0;
  }

  CountingApp app;
  engine::Ptr<engine::ui::Button> button;
  std::string error;
};

TEST_F(ReplayWaitTest, TheLinesAfterAWaitCountFromTheTickItEnded) {
  host::ReplayPlayer player(
      {ReplayEvent::wait(10, "btn_go", 5), ReplayEvent::lifecycle(12, Kind::Background)},
      "script.txt");
  uint64_t backgroundTick = 0;
  const uint64_t failed = run(player, 80, [&](uint64_t tick) {
    if (tick == 41) button->setVisible(true);  // shown by tick 40's end, seen before tick 41
    // This runs before the tick is played, so a background seen now happened one tick earlier. The
    // second test keeps the first such tick from being overwritten.
    if (app.backgrounds == 1 && !backgroundTick) backgroundTick = tick - 1;
  });
  // The button comes after 31 ticks of waiting, well inside the 5 s or 300 ticks allowed.
  EXPECT_EQ(failed, 0u) << error;
  EXPECT_EQ(backgroundTick, 43u);  // the wait ended at 41, so frame 12 became 43
  EXPECT_TRUE(player.finished());
}

TEST_F(ReplayWaitTest, OnlyAWidgetThatATapWouldReachEndsTheWait) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  // Each row breaks one condition on a button that is otherwise ready to be tapped. The lambdas
  // reach the button through the fixture, so they act on the one the latest SetUp made.
  const Case cases[] = {
      {"hidden", [&] { button->setVisible(false); }},
      {"takes no touches", [&] { button->setTouchEnabled(false); }},
      {"off the screen",
       [&] {
         button->setPosition({1400, 384});
       }},
      {"the scene is being replaced",
       [&] { engine::Director::instance().replaceScene(engine::Scene::create(), 10); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Builds the scene again so that one case's damage does not reach the next. The first round
    // repeats what the framework has just done, which is harmless because SetUp begins with a
    // reset.
    SetUp();
    // Both lines are at frame 2, so if the wait ended the background would follow without a gap.
    // The limit of 100 s is 6000 ticks, far past the 30 played, so running out of time cannot be
    // the reason nothing happens.
    host::ReplayPlayer player(
        {ReplayEvent::wait(2, "btn_go", 100), ReplayEvent::lifecycle(2, Kind::Background)},
        "script.txt");
    // Shown first and spoiled after, because SetUp leaves the button hidden and the other cases
    // need it visible.
    button->setVisible(true);
    c.spoil();
    // 0 means the wait is still holding: it has neither ended nor failed. The app is not rebuilt
    // between cases, so a background in an earlier one would show here too.
    EXPECT_EQ(run(player, 30, [](uint64_t) {}), 0u) << error;
    EXPECT_EQ(app.backgrounds, 0);
    EXPECT_FALSE(player.finished());
  }
}

TEST_F(ReplayWaitTest, AWidgetThatNeverComesStopsTheRunNamingTheLine) {
  std::string script = "3 touch began 0 1 1\n\n7 wait btn_go 0.5\n9 background\n";
  const auto events = parse(script, error);
  ASSERT_TRUE(events) << error;
  host::ReplayPlayer player(*events, "script.txt");
  const uint64_t failed = run(player, 200, [](uint64_t) {});
  // held from tick 7; after 31 ticks of 1/60 s more than half a second has gone by
  EXPECT_EQ(failed, 38u);
  EXPECT_EQ(error,
            "script.txt:3: widget \"btn_go\" was not on screen and touchable within 0.5 s "
            "(frame 38)");
  // The line after a failed wait must not play.
  EXPECT_EQ(app.backgrounds, 0);
}

StateCondition condition(const std::string& member, const std::string& op,
                         const std::string& value) {
  std::string reason;
  auto read = StateCondition::parse(member, op, value, reason);
  // A function that returns a value cannot use ASSERT, so a condition that does not parse is
  // reported here and the test goes on with a default one.
  EXPECT_TRUE(read) << reason;
  return read.value_or(StateCondition());
}

// A state shaped as --dump-state writes it, with the few members the cases need.
const json kState = {
    {"scene", "GameScene"},
    {"board", nullptr},
    {"results", {{"score", 10}}},
    {"run",
     {{"inGold", false},
      {"fireList", 2},
      {"hud", {{"stamina", 49.5}, {"score", 120.25}}},
      {"player", {{"x", 3}, {"shieldFromItem", 2}}}}},
};

TEST(StateCondition, ComparesTheMemberTheNameEndsWith) {
  struct Case {
    const char* member;
    const char* op;
    const char* value;
    Outcome outcome;
    const char* seen;
  };
  // A short name matches when it equals the last parts of a path, in whole parts: "hud.score"
  // finds run.hud.score, "Gold" does not find inGold, and "score" fits two paths and is ambiguous.
  // A missing member meets nothing, not even !=, so a misspelt name cannot end a wait. A null can
  // be compared with a word, and an object is never equal to a number, even though player.x is 3.
  const Case cases[] = {
      {"inGold", "==", "false", Outcome::Met, "inGold: false"},
      {"inGold", "==", "true", Outcome::NotMet, "inGold: false"},
      {"inGold", "==", "0", Outcome::Met, "inGold: false"},  // false and true are 0 and 1
      {"inGold", "<", "1", Outcome::Met, "inGold: false"},
      {"fireList", ">", "1", Outcome::Met, "fireList: 2"},
      {"fireList", ">", "2", Outcome::NotMet, "fireList: 2"},
      {"fireList", ">=", "2", Outcome::Met, "fireList: 2"},
      {"fireList", "<=", "1.999", Outcome::NotMet, "fireList: 2"},
      {"fireList", "<=", "2", Outcome::Met, "fireList: 2"},
      {"fireList", "<", "2", Outcome::NotMet, "fireList: 2"},
      {"fireList", "!=", "2", Outcome::NotMet, "fireList: 2"},
      {"stamina", "<", "50", Outcome::Met, "stamina: 49.5"},
      {"hud.stamina", "==", "49.5", Outcome::Met, "hud.stamina: 49.5"},
      {"run.player.shieldFromItem", "==", "2", Outcome::Met, "run.player.shieldFromItem: 2"},
      {"board", "==", "null", Outcome::Met, "board: null"},
      {"board", "!=", "ReliveBoard", Outcome::Met, "board: null"},
      {"scene", "==", "GameScene", Outcome::Met, "scene: \"GameScene\""},
      {"scene", "!=", "GameScene", Outcome::NotMet, "scene: \"GameScene\""},
      {"scene", "==", "1", Outcome::NotMet, "scene: \"GameScene\""},  // a word is no number
      {"scene", ">", "1", Outcome::NotMet, "scene: \"GameScene\""},
      {"player", "==", "3", Outcome::NotMet, "player: {\"shieldFromItem\":2,\"x\":3}"},
      {"bonusCount", "==", "0", Outcome::NotMet, "no member \"bonusCount\""},
      {"bonusCount", "!=", "0", Outcome::NotMet, "no member \"bonusCount\""},
      {"Gold", "==", "false", Outcome::NotMet, "no member \"Gold\""},  // whole names only
      {"score", ">", "0", Outcome::Ambiguous, "\"score\" is results.score, run.hud.score"},
      {"hud.score", ">", "120", Outcome::Met, "hud.score: 120.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " " + c.op + " " + c.value);
    std::string seen;
    // `seen` is filled in for all outcomes, since a failed wait prints it to show what the state
    // held. The object in the player row has its keys in alphabetical order, which is how the JSON
    // library stores them, and not as written in kState.
    EXPECT_EQ(condition(c.member, c.op, c.value).evaluate(kState, seen), c.outcome);
    EXPECT_EQ(seen, c.seen);
  }
}

// Plays scripts against a made-up state instead of a scene, so no Director is involved and the
// tick alone decides when the condition is met.
class ReplayUntilTest : public ::testing::Test {
 protected:
  /// Plays ticks 1 … `last` on a state whose inGold turns true before tick `goldTick`; returns
  /// the first tick whose play failed (0: none), with the error in `error`.
  uint64_t run(host::ReplayPlayer& player, uint64_t last, uint64_t goldTick) {
    // The tick is captured by value because the player keeps the reader after this function has
    // returned.
    player.setStateReader([goldTick](uint64_t tick) {
      // Works on a copy, as kState is constant and shared with the other tests.
      json state = kState;
      state["run"]["inGold"] = tick >= goldTick;
      return state;
    });
    for (uint64_t tick = 1; tick <= last; ++tick) {
      // Checked before the tick is played, so a background seen now belongs to the tick before;
      // the first one found is kept.
      if (app.backgrounds == 1 && !backgroundTick) backgroundTick = tick - 1;
      if (!player.play(tick, app, error)) return tick;
      // Without this the time limit of an until line would never run out.
      player.advance(kTick);
    }
    return 0;
  }

  CountingApp app;
  uint64_t backgroundTick = 0;
  std::string error;
};

TEST_F(ReplayUntilTest, TheLinesAfterItCountFromTheTickTheStateMetIt) {
  host::ReplayPlayer player({ReplayEvent::until(10, condition("inGold", "==", "true"), 5),
                             ReplayEvent::lifecycle(12, Kind::Background)},
                            "script.txt");
  EXPECT_EQ(run(player, 80, 41), 0u) << error;
  // The shift is the 31 ticks spent waiting: the line was due 2 ticks after frame 10, so it plays
  // 2 ticks after 41.
  EXPECT_EQ(backgroundTick, 43u);  // met at 41, so frame 12 became 43
  EXPECT_TRUE(player.finished());
}

TEST_F(ReplayUntilTest, AMomentThatNeverComesOrAnAmbiguousNameStopsTheRunNamingTheLine) {
  struct Case {
    const char* script;
    uint64_t failedTick;
    const char* error;
  };
  // The two failures differ in timing. A condition that is not met uses up its limit first and
  // then reports the value last seen. An ambiguous name stops the run on tick 7, the first time it
  // is looked up, without waiting out its 60 s, because more time would not settle which member is
  // meant.
  const Case cases[] = {
      // held from tick 7; after 31 ticks of 1/60 s more than half a second has gone by
      {"3 touch began 0 1 1\n\n7 until run.inGold == true 0.5\n9 background\n", 38,
       "script.txt:3: state run.inGold == true was not met within 0.5 s (frame 38; "
       "run.inGold: false)"},
      {"7 until score > 0 60\n9 background\n", 7,
       "script.txt:1: state member \"score\" is results.score, run.hud.score: write more of "
       "its path (frame 7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto events = parse(c.script, error);
    ASSERT_TRUE(events) << error;
    host::ReplayPlayer player(*events, "script.txt");
    // Gold would come at tick 1000, past the 200 played, so the condition stays unmet throughout.
    EXPECT_EQ(run(player, 200, 1000), c.failedTick);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(app.backgrounds, 0);
  }
}

}  // namespace
