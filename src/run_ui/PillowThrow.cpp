/*
 * Keeps the score of the pillow throws and plays their animations. count does the sums from two
 * counters, pillowThrows and pillowLevel, and passes the result to showBar; launch and land only
 * add short-lived sprites to the world and touch no counters. findWidgets has to run before the
 * bar or the level can be seen, but the counting works without the widgets.
 */
#include "run_ui/PillowThrow.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "presentation/FrameAnimations.h"
#include "run_ui/HudFormat.h"

using namespace engine;

namespace {

constexpr Vec2 kThrowFrom{420, 250};
constexpr Vec2 kHit{880, 250};
constexpr float kFlightSeconds = 0.5f;
constexpr int kPillowZ = 10;
constexpr int kBlastZ = 9;
constexpr int kFoodZ = 10;

int pointsAtLevel(int level) {
  return 10 * level + 110;
}

int barSizeAtLevel(int level) {
  return 600 * (level + 1);
}

}  // namespace

void PillowThrow::findWidgets(ui::TouchGroup& hud) {
  bar = dynamic_cast<ui::LoadingBar*>(hud.getWidgetByName("progressBar_power1"));
  levelLabel = dynamic_cast<ui::LabelAtlas*>(hud.getWidgetByName("label_power_1"));
}

void PillowThrow::startStage() {
  pillowThrows = 0;
  showBar(0);
}

PillowThrow::Earned PillowThrow::count() {
  Earned earned;
  ++pillowThrows;
  earned.points = pointsAtLevel(pillowLevel);
  // A level's throws are all worth the same and the counter restarts with each level, so a product
  // replaces a running sum. At level 0 a throw is worth 110 and the bar holds 600: five throws
  // make 550, shown as 91 percent, and the sixth makes 660, which fills it and pays a bonus of
  // 1100.
  const int fill = pillowThrows * earned.points;
  const int needed = barSizeAtLevel(pillowLevel);
  earned.percent = static_cast<int>(static_cast<float>(fill) / static_cast<float>(needed) * 100);
  if (fill >= needed) {
    earned.bonus = 10 * earned.points;
    // Points beyond the bar's size are not carried over: the next level starts from no throws.
    pillowThrows = 0;
    ++pillowLevel;
    earned.percent = 0;
  }
  showBar(earned.percent);
  return earned;
}

void PillowThrow::showBar(int percent) {
  if (bar) bar->setPercent(static_cast<float>(percent));
  if (levelLabel) levelLabel->setText(run_ui::formatted("%d", pillowLevel));
}

void PillowThrow::launch(Node& world, std::function<void()> landed) {
  Ptr<Sprite> pillow = Sprite::createWithSpriteFrameName("item_pillow.png");
  if (!pillow) return;
  pillow->setPosition(kThrowFrom);
  const BezierConfig arc{{440, 500}, {840, 500}, kHit};
  // landed runs at the end of the arc, before the pillow is removed. If the sprite cannot be
  // created, launch returns early and landed is not called.
  pillow->runAction(Sequence::create(BezierTo::create(kFlightSeconds, arc),
                                     CallFunc::create(std::move(landed)), RemoveSelf::create()));
  // The half turn runs beside the flight and takes the same time, so both end together.
  pillow->runAction(RotateTo::create(kFlightSeconds, 180));
  world.addChild(pillow, kPillowZ, kPillowTag);
}

void PillowThrow::land(Node& world) {
  if (Ptr<Sprite> blast = Sprite::create()) {
    blast->setPosition(kHit);
    blast->runAction(
        Sequence::create(getAnimate("blast_%02d.png", 3, 0.07f), RemoveSelf::create()));
    world.addChild(blast, kBlastZ, kLandingTag);
  }
  Ptr<Sprite> food = Sprite::createWithSpriteFrameName("item_food.png");
  if (!food) return;
  food->setPosition(kHit);
  // The curve ends at (690, 120) and the move by -280 then carries the food to (410, 120), close
  // to the x where pillows start.
  const BezierConfig tumble{{840, 300}, {740, 200}, {690, 120}};
  food->runAction(Sequence::create(BezierTo::create(0.3f, tumble), MoveBy::create(0.2f, {-280, 0}),
                                   RemoveSelf::create()));
  food->setOpacity(0);
  food->runAction(FadeIn::create(0.1f));
  world.addChild(food, kFoodZ, kLandingTag);
}
