/*
 * Steps an animation by hand, one fixed frame at a time, and compares the movement events it
 * reports with an expected list. SetUp parses the two-bone fixture, builds the animation with a
 * null armature as its owner and registers a callback that appends to events. step() raises
 * updates before it calls update(), so the callback stamps each event with the 1-based number of
 * the update in progress. Tests that measure from a later point clear events and set updates back
 * to zero first.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/armature/ArmatureFileReader.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60;  // one movement frame at the fixture's 60 frames per second

struct Event {
  MovementEventType type;
  std::string movement;
  int update;  ///< the update (1-based) that delivered it
  bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
  // Indexed by the enumerator's value, so the order here has to follow the declaration of
  // MovementEventType.
  const char* names[] = {"Start", "Complete", "LoopComplete"};
  return out << names[static_cast<int>(e.type)] << " " << e.movement << " @" << e.update;
}

class ArmatureAnimationTest : public testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(std::string(FD_FIXTURES) + "/armature/two_bone.ExportJson");
    std::stringstream text;
    text << in.rdbuf();
    auto file = ArmatureFileReader::parse(text.str(), "two_bone.ExportJson");
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a null
    // animation.
    ASSERT_TRUE(file);
    animation = std::make_unique<ArmatureAnimation>(nullptr, file->armatures[0]);
    animation->setMovementEventCallFunc(
        [this](Armature*, MovementEventType type, const std::string& id) {
          events.push_back({type, id, updates});
        });
  }
  void step(int count) {
    for (int i = 0; i < count; ++i) {
      ++updates;
      animation->update(kFrame);
    }
  }
  // Poses are indexed by bone, not by draw order: 0 is the body, 1 the arm that hangs on it.
  float armRotation() const { return animation->poses()[1].rotation; }
  float bodyY() const { return animation->poses()[0].y; }

  std::unique_ptr<ArmatureAnimation> animation;
  std::vector<Event> events;
  int updates = 0;
};

using E = MovementEventType;

TEST_F(ArmatureAnimationTest, LoopingMovementStartsThenCompletesEveryPass) {
  animation->play("run");
  EXPECT_TRUE(events.empty());  // nothing inside play: callers register after playing
  step(12);
  // A pass of "run" lasts four frames, so twelve updates end three passes. Start comes with the
  // first update.
  EXPECT_EQ(events, (std::vector<Event>{{E::Start, "run", 1},
                                        {E::LoopComplete, "run", 4},
                                        {E::LoopComplete, "run", 8},
                                        {E::LoopComplete, "run", 12}}));
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(animation->getCurrentMovementID(), "run");
}

TEST_F(ArmatureAnimationTest, OneShotCompletesOnItsLastFrameAndHolds) {
  animation->play("jump");
  step(5);
  // The body climbs 5 per frame towards 30, so frame 5 of 6 gives 25.
  EXPECT_FLOAT_EQ(bodyY(), 25);
  EXPECT_EQ(animation->poses()[1].display, 1);  // switched at frame 3
  // Ten updates in all: the four after the sixth must add no event and leave the body at 30.
  step(5);
  EXPECT_EQ(events, (std::vector<Event>{{E::Start, "jump", 1}, {E::Complete, "jump", 6}}));
  EXPECT_TRUE(animation->isComplete());
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(bodyY(), 30);
}

TEST_F(ArmatureAnimationTest, PlayArgumentsOverrideTheMovement) {
  struct Case {
    const char* what;
    const char* movement;
    // -1 keeps the movement's own length or looping. A tween of 12 spreads the six frames of
    // "jump" over twelve updates, and loop forces one pass (0) or repetition (1).
    int tween, loop;
    float speed;
    std::vector<Event> expected;
  } cases[] = {
      {"one pass stretched to 12 frames",
       "jump",
       12,
       -1,
       1,
       {{E::Start, "jump", 1}, {E::Complete, "jump", 12}}},
      {"a one-shot made to loop",
       "jump",
       -1,
       1,
       1,
       {{E::Start, "jump", 1}, {E::LoopComplete, "jump", 6}, {E::LoopComplete, "jump", 12}}},
      {"a loop played once", "run", -1, 0, 1, {{E::Start, "run", 1}, {E::Complete, "run", 4}}},
      {"twice the speed", "jump", -1, -1, 2, {{E::Start, "jump", 1}, {E::Complete, "jump", 3}}},
  };
  for (const auto& c : cases) {
    // The cases share one animation, so the record and the count restart for each, and the speed
    // is set every time because an earlier case may have changed it.
    events.clear();
    updates = 0;
    animation->setSpeedScale(c.speed);
    animation->play(c.movement, 0, c.tween, c.loop);
    step(12);
    EXPECT_EQ(events, c.expected) << c.what;
  }
}

TEST_F(ArmatureAnimationTest, BlendsFromTheCurrentPoseBeforeStarting) {
  animation->play("run");
  step(2);  // the arm is up at 90°
  ASSERT_FLOAT_EQ(armRotation(), 90);
  events.clear();
  updates = 0;
  // The blend takes updates 1 to 4, turning the arm from 90° to 0°, which makes 45° after two.
  // Start arrives on update 4 and the six frames of "jump" end on 4 + 6 = 10.
  animation->play("jump", 4);
  step(2);
  EXPECT_FLOAT_EQ(armRotation(), 45);  // halfway back to the jump's first frame
  EXPECT_TRUE(events.empty());
  step(8);
  EXPECT_EQ(events, (std::vector<Event>{{E::Start, "jump", 4}, {E::Complete, "jump", 10}}));
}

TEST_F(ArmatureAnimationTest, PauseFreezesAndResumeGoesOn) {
  animation->play("jump");
  step(2);
  animation->pause();
  EXPECT_FALSE(animation->isPlaying());
  step(20);
  EXPECT_FLOAT_EQ(animation->getCurrentFrame(), 2);
  animation->resume();
  step(4);
  // updates keeps counting during the pause: 2 before it, 20 frozen and 4 after make 26, while the
  // movement itself advanced only 2 + 4 = 6 frames.
  EXPECT_EQ(events, (std::vector<Event>{{E::Start, "jump", 1}, {E::Complete, "jump", 26}}));
}

TEST_F(ArmatureAnimationTest, UnknownNamesAndStopChangeNothingElse) {
  animation->play("run");
  animation->play("fly");
  animation->playByIndex(7);
  animation->playByIndex(-1);
  EXPECT_EQ(animation->getCurrentMovementID(), "run");
  animation->playByIndex(1);
  EXPECT_EQ(animation->getCurrentMovementID(), "jump");
  step(2);
  animation->stop();
  step(10);
  // "run" was replaced before any update, so not even its Start is reported, and stopping "jump"
  // on frame 2 yields no Complete.
  EXPECT_EQ(events, (std::vector<Event>{{E::Start, "jump", 1}}));
  EXPECT_FALSE(animation->isPlaying());
}

TEST_F(ArmatureAnimationTest, CallbackMayPlayAnotherMovement) {
  // The pattern of a runner: when the one-shot ends, go back to running.
  animation->setMovementEventCallFunc(
      [this](Armature*, MovementEventType type, const std::string& id) {
        // This callback takes the place of the fixture's recorder, so it has to record events
        // itself. The movement played from inside it starts on the next update, 7, and its four
        // frames end on 10.
        events.push_back({type, id, updates});
        if (type == E::Complete) animation->play("run");
      });
  animation->play("jump");
  step(10);
  EXPECT_EQ(events, (std::vector<Event>{{E::Start, "jump", 1},
                                        {E::Complete, "jump", 6},
                                        {E::Start, "run", 7},
                                        {E::LoopComplete, "run", 10}}));
}

TEST_F(ArmatureAnimationTest, HugeFrameTimesNeitherHangNorFlood) {
  animation->play("run");
  // This many seconds span far more four-frame passes than could be reported one by one, so the
  // events must stay bounded. The NaN that follows must not end the movement either.
  animation->update(1e30f);
  animation->update(std::numeric_limits<float>::quiet_NaN());
  EXPECT_LE(events.size(), 70u);
  EXPECT_TRUE(animation->isPlaying());
}

}  // namespace
}  // namespace engine
