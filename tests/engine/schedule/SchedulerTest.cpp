/*
 * Checks which callbacks the scheduler runs in a frame, in which order and with what elapsed time.
 * Nodes register per-frame updates or keyed timers, the tests advance whole frames, and logs or
 * counters show what was called. Many cases alter the schedule while a frame is running: a
 * callback adds or removes entries, or destroys its own node or one whose turn is still to come.
 * The scheduler is also used directly, with targets that are not nodes.
 */
#include "engine/schedule/Scheduler.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A probe on stage whose update logs its name.
Ptr<Probe> onStage(Node* scene, const std::string& name, Log* log) {
  auto probe = Probe::create();
  probe->setName(name);
  // Only sets what an update does. Nothing is called until the test schedules the update, which is
  // what lets it choose the registration order.
  probe->onUpdate = [log, name](float) { log->push_back(name); };
  scene->addChild(probe);
  return probe;
}

}  // namespace

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, UpdatesRunInRegistrationOrderAndRescheduleMovesToTheEnd) {
  Log log;
  auto a = onStage(scene, "a", &log), b = onStage(scene, "b", &log), c = onStage(scene, "c", &log);
  b->scheduleUpdate();
  a->scheduleUpdate();
  c->scheduleUpdate();
  frame();
  EXPECT_EQ(log, (Log{"b", "a", "c"}));

  log.clear();
  b->unscheduleUpdate();
  b->scheduleUpdate();
  frame();
  EXPECT_EQ(log, (Log{"a", "c", "b"}));
}

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
  struct Case {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> firingFrames;  // within the first 40 frames
  } cases[] = {
      {"every frame", 0, kRepeatForever, 0, {}},
      {"every 10 frames", 10 * kFrame, kRepeatForever, 0, {10, 20, 30, 40}},
      {"three calls in all", 10 * kFrame, 2, 0, {10, 20, 30}},
      {"once after a delay", 0, 0, 5 * kFrame, {5}},
      {"delay then interval", 10 * kFrame, 1, 5 * kFrame, {5, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = Probe::create();
    scene->addChild(node);
    std::vector<int> fired;
    // The callback captures this by reference and so records the frame it fires in. The loop below
    // must therefore count with this same variable.
    int frameNumber = 0;
    node->schedule(
        "t", [&](float) { fired.push_back(frameNumber); }, c.interval, c.repeat, c.delay);
    for (frameNumber = 1; frameNumber <= 40; ++frameNumber) frame();
    if (c.interval == 0 && c.repeat == kRepeatForever)
      EXPECT_EQ(fired.size(), 40u);
    else
      EXPECT_EQ(fired, c.firingFrames);
    // A schedule with a finite count drops out by itself after its last call, which in these cases
    // comes before frame 40.
    EXPECT_EQ(node->isScheduled("t"), c.repeat == kRepeatForever);
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, AnIntervalCallbackReceivesTheTimeSinceItsLastCall) {
  auto node = Probe::create();
  scene->addChild(node);
  std::vector<float> times;
  node->schedule(
      "t", [&](float dt) { times.push_back(dt); }, 0.5f);
  frames(60, 0.1f);
  ASSERT_GE(times.size(), 2u);
  // The callback gets the accumulated 0.5 s, not the 0.1 s of the frame that triggered it.
  EXPECT_NEAR(times[0], 0.5f, 1e-4);
  EXPECT_NEAR(times[1], 0.5f, 1e-4);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt) {
  auto node = Probe::create();
  scene->addChild(node);
  Log log;
  node->schedule("t", [&](float) { log.push_back("old"); });
  node->schedule("t", [&](float) { log.push_back("new"); });
  frame();
  EXPECT_EQ(log, (Log{"new"}));
}

TEST_F(SchedulerTest, AdditionsDuringAFrameStartNextFrameAndRemovalsStopAtOnce) {
  Log log;
  auto a = onStage(scene, "a", &log), b = onStage(scene, "b", &log), c = onStage(scene, "c", &log);
  // Replaces the logging update set by onStage, hence the explicit log line for a.
  a->onUpdate = [&](float) {
    log.push_back("a");
    b->unscheduleUpdate();  // b comes later this frame: never called again
    c->scheduleUpdate();    // starts next frame
    c->schedule("late", [&](float) { log.push_back("c timer"); });
  };
  a->scheduleUpdate();
  b->scheduleUpdate();
  frame();
  EXPECT_EQ(log, (Log{"a"}));
  log.clear();
  frame();
  // In this frame a makes the same calls again, and still c's update and timer each run once. The
  // timer comes after the updates.
  EXPECT_EQ(log, (Log{"a", "c", "c timer"}));
}

TEST_F(SchedulerTest, ANodeMayRemoveAndDestroyItselfInItsOwnUpdateOrCallback) {
  for (bool fromTimer : {false, true}) {
    SCOPED_TRACE(fromTimer ? "timer" : "update");
    bool destroyed = false;
    auto probe = Probe::create(&destroyed);
    Node* raw = probe.get();
    int calls = 0;
    auto selfRemoval = [raw, &calls, &destroyed](float) {
      ++calls;
      raw->removeFromParent();
      EXPECT_FALSE(destroyed) << "kept alive while it runs";
    };
    if (fromTimer)
      probe->schedule("bye", selfRemoval);
    else
      probe->onUpdate = selfRemoval, probe->scheduleUpdate();
    scene->addChild(probe);
    // Leaves the scene as the only owner, so the removal inside the callback drops the last
    // outside reference.
    probe = nullptr;
    frame();
    EXPECT_TRUE(destroyed);
    // A schedule left behind would call into the destroyed node here and raise the count.
    frame();
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(SchedulerTest, PauseAndResumeByTarget) {
  auto node = Probe::create();
  scene->addChild(node);
  int updates = 0, ticks = 0;
  node->onUpdate = [&](float) { ++updates; };
  node->scheduleUpdate();
  node->schedule(
      "t", [&](float) { ++ticks; }, 10 * kFrame);
  frames(5);
  node->pauseSchedulerAndActions();
  frames(20);
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(ticks, 0);
  node->resumeSchedulerAndActions();
  frames(5);
  EXPECT_EQ(updates, 10);
  // The 5 frames before the pause and the 5 after it make up the interval of 10. The 20 between
  // them are not counted.
  EXPECT_EQ(ticks, 1) << "paused time does not count towards the interval";
}

TEST_F(SchedulerTest, ServicesHookIntoTheFrameWithoutANode) {
  Scheduler& scheduler = director().getScheduler();
  // The address of this variable serves purely as the target's identity.
  int service = 0, ticks = 0;
  scheduler.scheduleUpdate([&](float) { ++ticks; }, &service);
  // Interval 0 with one repeat makes two calls, in the first two frames.
  scheduler.schedule([&](float) { ++ticks; }, &service, "poll", 0, 1);
  frames(3);
  EXPECT_EQ(ticks, 5);  // three updates and two polls
  EXPECT_TRUE(scheduler.isUpdateScheduled(&service));
  EXPECT_FALSE(scheduler.isScheduled(&service, "poll"));
  scheduler.unscheduleAll(&service);
  frame();
  EXPECT_EQ(ticks, 5);
}

TEST_F(SchedulerTest, ADestroyedNodeLeavesNoSchedules) {
  int calls = 0;
  {
    // The node dies at the end of this block, before any frame runs.
    auto node = Probe::create();
    // Unpaused although off stage, so a stale entry would be called (and caught by ASan).
    director().getScheduler().schedule([&](float) { ++calls; }, node.get(), "t", 0, kRepeatForever,
                                       0, false);
    director().getScheduler().scheduleUpdate(node.get(), false);
  }
  frame();
  EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, ANodeDestroyedBeforeItsTurnInTheFrameIsNotCalled) {
  for (bool timers : {false, true}) {
    SCOPED_TRACE(timers ? "timers" : "updates");
    bool laterGone = false;
    int laterCalls = 0;
    auto killer = Probe::create();
    auto later = Probe::create(&laterGone);
    scene->addChild(killer);
    scene->addChild(later);
    Node* victim = later.get();
    later = nullptr;  // the scene holds the only reference
    auto kill = [victim](float) { victim->removeFromParent(); };
    auto count = [&](float) { ++laterCalls; };
    if (timers) {
      // The killer is registered before its victim, so its turn comes first within the frame.
      killer->schedule("kill", kill, 0, 0);
      victim->schedule("count", count);
    } else {
      killer->onUpdate = kill, killer->scheduleUpdate();
      static_cast<Probe*>(victim)->onUpdate = count, victim->scheduleUpdate();
    }
    frame();
    EXPECT_TRUE(laterGone);
    EXPECT_EQ(laterCalls, 0);
    // The killer's update is still scheduled and holds a raw pointer to the destroyed victim, so
    // it has to go before the next round runs a frame.
    killer->removeFromParent();
  }
}
