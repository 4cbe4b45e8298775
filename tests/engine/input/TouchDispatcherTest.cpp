/*
 * Checks who receives a touch, in what order, and what happens when receivers change during
 * delivery. Touches are queued and then delivered by a frame; Began is offered to one delegate
 * after another, and those that claim it get the later events of the same touch id. Pads log each
 * event with their name and the id, so one list shows both the receivers and their order. Layers
 * register themselves while on stage, whereas plain delegates are added and removed by hand.
 */
#include "engine/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A layer that logs what reaches it and claims touches when told to.
class Pad : public Layer {
 public:
  // The log must be set before a touch can arrive, since every handler writes through it
  // unchecked.
  static Ptr<Pad> create(std::string name, Log* log, bool claims = true) {
    Ptr<Pad> pad(new Pad());
    pad->init();
    pad->setName(std::move(name));
    pad->log_ = log;
    pad->claims_ = claims;
    pad->setTouchEnabled(true);
    return pad;
  }
  bool onTouchBegan(Touch* t) override {
    note("began", t);
    if (onBegan) onBegan();
    // Read after onBegan has run, so that callback must leave the pad alive.
    return claims_;
  }
  void onTouchMoved(Touch* t) override { note("moved", t); }
  void onTouchEnded(Touch* t) override {
    note("ended", t);
    // Comes last because the callback may destroy this pad; no member is used after it.
    if (onEnded) onEnded();
  }
  void onTouchCancelled(Touch* t) override { note("cancelled", t); }

  std::function<void()> onBegan, onEnded;

 private:
  void note(const char* what, Touch* t) {
    log_->push_back(getName() + " " + what + " " + std::to_string(t->getId()));
  }
  Log* log_ = nullptr;
  bool claims_ = true;
};

class TouchDispatcherTest : public EngineTest {
 protected:
  static void touch(TouchPhase phase, int id = 0, Vec2 at = {10, 10}) {
    director().getTouchDispatcher().queueTouch(phase, id, at);
  }
  // One frame delivers both events, so a whole tap is over when this returns.
  static void tap(int id = 0) {
    touch(TouchPhase::Began, id);
    touch(TouchPhase::Ended, id);
    frame();
  }
  Log log;
};

}  // namespace

// None of the pads claims the touch, so it is offered to all three and the log shows the full
// order.
TEST_F(TouchDispatcherTest, TheTopmostLayerGetsTheTouchFirst) {
  auto back = Pad::create("back", &log, false);
  auto front = Pad::create("front", &log, false);
  auto middle = Pad::create("middle", &log, false);
  scene->addChild(back, 0);
  scene->addChild(front, 5);
  scene->addChild(middle, 0);  // after back among equals: drawn later, so above it
  tap();
  EXPECT_EQ(log, (Log{"front began 0", "middle began 0", "back began 0"}));
}

TEST_F(TouchDispatcherTest, PriorityComesBeforeDrawOrder) {
  auto top = Pad::create("top", &log, false);
  auto urgent = Pad::create("urgent", &log, false);
  // Lower numbers go first: -10 beats the default priority of the other pad, although that one is
  // drawn above.
  urgent->setTouchPriority(-10);
  scene->addChild(top, 9);
  scene->addChild(urgent, 0);
  tap();
  EXPECT_EQ(log, (Log{"urgent began 0", "top began 0"}));
}

TEST_F(TouchDispatcherTest, AClaimantGetsTheRestOfItsTouchAndSwallowingStopsTheOthers) {
  auto below = Pad::create("below", &log);
  auto above = Pad::create("above", &log);
  scene->addChild(below, 0);
  scene->addChild(above, 1);
  touch(TouchPhase::Began);
  touch(TouchPhase::Moved, 0, {20, 20});
  touch(TouchPhase::Ended);
  frame();
  EXPECT_EQ(log, (Log{"above began 0", "above moved 0", "above ended 0"}));

  log.clear();
  // Without swallowing, the lower pad is offered the touch as well and claims it too. Each event
  // goes to both claimants before the next event is handled, hence the two began entries ahead of
  // the two ended ones.
  above->setSwallowsTouches(false);
  tap();
  EXPECT_EQ(log, (Log{"above began 0", "below began 0", "above ended 0", "below ended 0"}));
}

TEST_F(TouchDispatcherTest, UnclaimedTouchesGetNoLaterEvents) {
  auto pad = Pad::create("pad", &log, false);
  scene->addChild(pad);
  tap();
  EXPECT_EQ(log, (Log{"pad began 0"}));
}

// The two touches overlap and finish in the opposite order, one by ending and one by cancellation;
// either way the dispatcher must forget them.
TEST_F(TouchDispatcherTest, TouchesAreTrackedById) {
  auto pad = Pad::create("pad", &log);
  scene->addChild(pad);
  touch(TouchPhase::Began, 1, {1, 1});
  touch(TouchPhase::Began, 2, {2, 2});
  touch(TouchPhase::Moved, 1, {5, 1});
  touch(TouchPhase::Ended, 2);
  touch(TouchPhase::Cancelled, 1);
  frame();
  EXPECT_EQ(log,
            (Log{"pad began 1", "pad began 2", "pad moved 1", "pad ended 2", "pad cancelled 1"}));
  EXPECT_EQ(director().getTouchDispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, TheTouchKnowsWhereItStartedAndWhereItWas) {
  struct Tracker : TouchDelegate {
    Vec2 start, previous, now;
    bool onTouchBegan(Touch*) override { return true; }
    void onTouchMoved(Touch* t) override {
      // The second move overwrites what the first one stored, so the previous location is (2, 2),
      // the last stop, while the start stays at (1, 1).
      start = t->getStartLocation(), previous = t->getPreviousLocation(), now = t->getLocation();
    }
  } tracker;
  director().getTouchDispatcher().addTargetedDelegate(&tracker, 0, true);
  touch(TouchPhase::Began, 0, {1, 1});
  touch(TouchPhase::Moved, 0, {2, 2});
  touch(TouchPhase::Moved, 0, {3, 4});
  frame();
  EXPECT_EQ(tracker.start, (Vec2{1, 1}));
  EXPECT_EQ(tracker.previous, (Vec2{2, 2}));
  EXPECT_EQ(tracker.now, (Vec2{3, 4}));
  // The dispatcher was given a plain pointer to a local, so it has to be withdrawn before the test
  // returns.
  director().getTouchDispatcher().removeDelegate(&tracker);
}

// All priorities are equal here. The layer goes first although it registered after the first plain
// delegate, because it is in the running scene; the rest, including a layer outside the scene,
// follow in the order they were added.
TEST_F(TouchDispatcherTest, DelegatesOutsideTheSceneComeAfterInRegistrationOrder) {
  struct Plain : TouchDelegate {
    Plain(Log* log, std::string name) : log(log), name(std::move(name)) {}
    bool onTouchBegan(Touch*) override {
      log->push_back(name);
      return false;
    }
    Log* log;
    std::string name;
  } first(&log, "first"), second(&log, "second");
  auto& dispatcher = director().getTouchDispatcher();
  dispatcher.addTargetedDelegate(&first, 0, true);
  auto layer = Pad::create("layer", &log, false);
  scene->addChild(layer);
  dispatcher.addTargetedDelegate(&second, 0, true);
  auto offStage = Pad::create("off stage", &log, false);
  dispatcher.addTargetedDelegate(offStage.get(), 0, true);  // not in the scene
  tap();
  EXPECT_EQ(log, (Log{"layer began 0", "first", "second", "off stage began 0"}));
  dispatcher.removeDelegate(&first);
  dispatcher.removeDelegate(&second);
  dispatcher.removeDelegate(offStage.get());
}

TEST_F(TouchDispatcherTest, ALayerMayRemoveAndDestroyItselfInItsHandler) {
  auto below = Pad::create("below", &log, false);
  auto board = Pad::create("board", &log);
  scene->addChild(below, 0);
  scene->addChild(board, 1);
  Pad* raw = board.get();
  board->onEnded = [raw] { raw->removeFromParent(); };
  // The scene now holds the only reference, so the removal in onEnded destroys the board while its
  // own handler is still running.
  board = nullptr;
  tap();
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  log.clear();
  tap();
  EXPECT_EQ(log, (Log{"below began 0"}));
}

TEST_F(TouchDispatcherTest, ADelegateRemovedDuringDeliveryIsNotCalledAgain) {
  auto lower = Pad::create("lower", &log, false);
  auto upper = Pad::create("upper", &log, false);
  scene->addChild(lower, 0);
  scene->addChild(upper, 1);
  // Began is still on its way when the lower pad is switched off, so it must be skipped even
  // though it was registered when the delivery started.
  upper->onBegan = [&] { lower->setTouchEnabled(false); };
  tap();
  EXPECT_EQ(log, (Log{"upper began 0"}));
}

// Covers a pad that was never added and one that was added and removed again before any frame;
// touch being enabled is not enough in either case.
TEST_F(TouchDispatcherTest, ALayerTakesTouchesOnlyWhileOnStage) {
  auto pad = Pad::create("pad", &log);
  tap();
  scene->addChild(pad);
  pad->removeFromParent();
  tap();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(director().getTouchDispatcher().hasDelegate(pad.get()));
}
