// The self-playing runner and the drinks and phones that float across an endless run: the items'
// own path (which the reach foresees), the runner jumping to take them, and never into a gap.

#include "app/SavedKeys.h"
#include "run/ItemRules.h"
#include "run/RunnerPhysics.h"
#include "run_ui/AutoPlayer.h"
#include "run_ui/FloatingGifts.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/GiftReach.h"
#include "tests/game/support/ObjectWorldFixture.h"

namespace {

class AutoPlayReachTest : public ObjectWorldFixture {
 protected:
  void SetUp() override {
    ObjectWorldFixture::SetUp();
    writeFirstRunValues(store());
  }
  // Searches the world's direct children and returns the first gift of this type, or null. The
  // pointer is borrowed, so callers keep it in an engine::Ptr to go on asking for its parent once
  // the world has dropped it.
  static Gift* floating(int type) {
    for (const engine::Ptr<engine::Node>& child : world()->getChildren())
      if (auto* gift = dynamic_cast<Gift*>(child.get()); gift && gift->getGiftType() == type)
        return gift;
    return nullptr;
  }
};

TEST_F(AutoPlayReachTest, AFloatingItemFollowsThePathTheReachForesees) {
  startTutoredRun();
  floating_gifts::floatIn(*world(), floating_gifts::kPhone, floating_gifts::kPhoneStart);
  engine::Ptr<Gift> phone(floating(floating_gifts::kPhone));
  ASSERT_NE(phone, nullptr);
  int stepped = 0;
  // Frame numbers count from the start of the float, so the loop steps the difference: 1, then 14
  // to reach 15, then 15 to reach 30.
  for (const int frame : {1, 15, 30, 44, 75, 120, 170}) {
    frames(frame - stepped);
    stepped = frame;
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    const engine::Vec2 foreseen =
        floating_gifts::positionAt(floating_gifts::kPhoneStart, frame / 60.0f);
    EXPECT_NEAR(phone->getPositionX(), foreseen.x, 1.0f);
    EXPECT_NEAR(phone->getPositionY(), foreseen.y, 1.0f);
    // The inverse is checked as well: the time worked out from the item's x alone must agree
    // within 0.002 s, about an eighth of a frame.
    EXPECT_NEAR(floating_gifts::secondsSince(floating_gifts::kPhoneStart, phone->getPositionX()),
                frame / 60.0f, 0.002f);
  }
  // 170 + 15 = 185 frames, just past the 180 that make three seconds.
  frames(15);
  EXPECT_EQ(phone->getParent(), nullptr) << "across and gone after three seconds";
}

TEST_F(AutoPlayReachTest, TheSelfPlayingRunnerJumpsForAPhoneAndADrink) {
  struct Case {
    int type;
    engine::Vec2 start;
    bool autoplay;
    bool taken;
  };
  const Case cases[] = {
      {floating_gifts::kPhone, floating_gifts::kPhoneStart, true, true},
      {floating_gifts::kDrink, floating_gifts::kDrinkStart, true, true},
      {floating_gifts::kPhone, floating_gifts::kPhoneStart, false, false},  // over a runner's head
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.type << (c.autoplay ? ", autoplay" : ""));
    startTutoredRun();
    GameUILayer* hud = GameScene::shareUILayer();
    // The stamina to beat is read after this drop, so a drink's gain shows as a rise above it.
    hud->addPower(-50);
    const int stamina = hud->getStamina();
    floating_gifts::floatIn(*world(), c.type, c.start);
    engine::Ptr<Gift> item(floating(c.type));
    AutoPlayer player;
    bool landedEmptyHanded = false;  // a jump that missed it
    // The item loses its parent both when it is taken and when it has floated across; 200 frames
    // leave time for either.
    for (int frame = 0; frame < 200 && item->getParent(); ++frame) {
      if (c.autoplay) player.beforeFrame();
      const bool inTheAir = runner()->getJumpCount() > 0;
      frames(1);
      // A landing is the frame in which the jump count falls back to 0. It counts as a miss if the
      // item is still in the world after that frame.
      landedEmptyHanded = landedEmptyHanded || (inTheAir && runner()->getJumpCount() == 0 &&
                                                item->getParent() != nullptr);
    }
    EXPECT_EQ(item->getParent(), nullptr);
    EXPECT_FALSE(landedEmptyHanded) << "taken by the first jump for it";
    // A missing parent does not tell a catch from a miss, so the effect decides: a phone starts a
    // task, a drink raises stamina.
    const bool taken = c.type == floating_gifts::kPhone ? hud->getTasks().isRunning()
                                                        : hud->getStamina() > stamina;
    EXPECT_EQ(taken, c.taken);
    // Rebuilds the fixture so that the next case gets a fresh world; the last rebuild is the one
    // the framework's own TearDown ends.
    TearDown();
    SetUp();
  }
}

TEST(GiftReach, NeverJumpsForAnItemWhereTheLandingIsAGap) {
  struct Case {
    float floorEnd;  // container x where the floor under the runner ends
    bool reaches;
  };
  for (const Case& c : {Case{100000, true}, Case{700, false}}) {
    SCOPED_TRACE(testing::Message() << "floor to " << c.floorEnd);
    // The width is measured from x = -1000, so the right edge lies at floorEnd: -1000 + 1700 =
    // 700. The top, 128, is the height the body stands on.
    const std::vector<engine::Rect> floor{{-1000, 0, c.floorEnd + 1000, 128}};
    run::RunnerWorld world;
    world.solidRects = floor;
    run::RunnerBody body;
    body.position = {300, 128};
    // Shifts the container so that the body, at container x 300, appears at the runner's home
    // place on the screen.
    world.containerX = run::kRunnerHomeScreenX - body.position.x;
    const engine::Vec2 start = floating_gifts::kPhoneStart;
    float seconds = 0;
    GiftReach reach;
    bool pressed = false, met = false;
    const double scroll = run::worldStep(world.mapMoveTime, world.baseMapMoveTime);
    for (int frame = 0; frame < 150; ++frame) {
      const GiftReach::FloatingItem item{
          start, floating_gifts::positionAt(start, seconds), {64, 64}};
      // The decision uses the item's place before this frame's step, and a press takes effect in
      // the same frame.
      if (reach.shouldPress(body, world, std::span(&item, 1))) {
        pressed = true;
        run::pressJump(body);
      }
      world.containerX = static_cast<float>(world.containerX - scroll);
      if (run::stepRunningFrame(body, world, 1.0f / 60).landed) run::landAndResetJumps(body);
      seconds += 1.0f / 60;
      const engine::Vec2 at = floating_gifts::positionAt(start, seconds);
      // Latched, because the overlap may last just a few frames of the 150 simulated.
      met = met || run::runnerRect(body.position)
                       .intersectsRect(run::floatingItemRect(at, {64, 64}, world.containerX));
    }
    EXPECT_EQ(pressed, c.reaches);
    // With the floor ending at 700 this must be false, which also shows that a runner who does not
    // jump misses the phone.
    EXPECT_EQ(met, c.reaches);
  }
}

}  // namespace
