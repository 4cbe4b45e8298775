// A figure's weight: the squash of a landing and the stretch of a take-off scale it about its feet
// for a few frames and give it back exactly; a death puffs, shakes the world and stops the trail.

#include "app/ReduceFlashes.h"
#include "run/Human.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

class Figure : public Human {
 public:
  static engine::Ptr<Figure> create() { return engine::createWith<Figure>(); }
  void updateDrop(float) override {}
  engine::Rect getRect() override { return {}; }
};

class HumanMotionTest : public GameTestEnvironment {
 protected:
  void SetUp() override {
    GameTestEnvironment::SetUp();
    scene = engine::Scene::create();
    world = engine::Layer::create();
    scene->addChild(world);
    figure = Figure::create();
    figure->setPosition(300, 128);
    world->addChild(figure);
    director().runWithScene(scene);
    frames(1);
  }
  /// The figure's scale, frame by frame, for `count` frames.
  std::vector<std::pair<float, float>> scales(int count) {
    std::vector<std::pair<float, float>> out;
    for (int i = 0; i < count; ++i) {
      frames(1);
      out.push_back({figure->getScaleX(), figure->getScaleY()});
    }
    return out;
  }

  engine::Ptr<engine::Scene> scene;
  engine::Ptr<engine::Layer> world;
  engine::Ptr<Figure> figure;
};

TEST_F(HumanMotionTest, LandingSquashesAndTakeOffStretchesThenTheScaleComesBack) {
  struct Case {
    const char* what;
    void (*start)(Figure&);
    float restScale;
    bool lower;  ///< squashed (lower and wider) rather than stretched
  };
  for (Case c :
       {Case{"landing", [](Figure& f) { f.onLoad(); }, 1.0f, true},
        Case{"take-off", [](Figure& f) { f.stretchForTakeOff(); }, 1.0f, false},
        Case{"landing of a figure drawn at 1.5", [](Figure& f) { f.onLoad(); }, 1.5f, true}}) {
    SCOPED_TRACE(c.what);
    figure->setScale(c.restScale);
    c.start(*figure);
    const auto seen = scales(8);
    float deepest = 0;
    for (auto [x, y] : seen) {
      const float squash = 1 - y / c.restScale;
      if (std::abs(squash) > std::abs(deepest)) deepest = squash;
      EXPECT_EQ(x > c.restScale, y < c.restScale);  // it keeps its volume: lower means wider
    }
    EXPECT_EQ(deepest > 0, c.lower);
    EXPECT_GT(std::abs(deepest), 0.1f);  // about 15 %, seen at a glance
    EXPECT_LT(std::abs(deepest), 0.2f);
    EXPECT_EQ(seen.back(), std::make_pair(c.restScale, c.restScale));  // given back exactly
  }
}

TEST_F(HumanMotionTest, ALandingDuringATakeOffKeepsTheRestScale) {
  figure->setScale(1.2f);
  figure->stretchForTakeOff();
  frames(2);
  figure->onLoad();  // a new squash starts from the figure's own scale, not the stretched one
  frames(10);
  EXPECT_FLOAT_EQ(figure->getScaleX(), 1.2f);
  EXPECT_FLOAT_EQ(figure->getScaleY(), 1.2f);
}

TEST_F(HumanMotionTest, ADeathShakesTheWorldBackToItsPlaceAndStopsTheTrail) {
  engine::Ptr<engine::Sprite> body = engine::Sprite::create();
  engine::Ptr<engine::Sprite> tail = engine::Sprite::create();
  tail->setName("tail");
  tail->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
  body->addChild(tail);
  figure->addChild(body);
  world->setPosition(10, 20);
  const size_t before = world->getChildren().size();
  figure->showDeath();
  EXPECT_GT(world->getChildren().size(), before);  // the puff and the dust join the world
  frames(4);
  EXPECT_NE(world->getPosition(), (engine::Vec2{10, 20}));  // shaking
  frames(30);
  EXPECT_EQ(world->getPosition(), (engine::Vec2{10, 20}));
  EXPECT_EQ(tail->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(tail->getOpacity(), 0);
}

TEST_F(HumanMotionTest, WithFlashesAndShakingReducedADeathLeavesTheWorldStill) {
  setReducesFlashes(true);
  world->setPosition(10, 20);
  const size_t before = world->getChildren().size();
  figure->showDeath();
  EXPECT_GT(world->getChildren().size(), before);  // the puff still shows where it happened
  for (int frame = 0; frame < 30; ++frame) {
    frames(1);
    ASSERT_EQ(world->getPosition(), (engine::Vec2{10, 20})) << frame;
  }
}

}  // namespace
