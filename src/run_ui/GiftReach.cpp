/*
 * Decides, frame by frame, when the self-playing runner jumps for a floating drink or phone. With
 * no plan under way and an item close ahead, shouldPress has tryReach simulate jumps on copies of
 * the runner and world, one for each timing of the second press, and keeps the first that works.
 * Later calls only replay that stored plan, so the caller must ask exactly once per frame until
 * isReaching turns false.
 */
#include "run_ui/GiftReach.h"

#include "run/GameLayer.h"
#include "run/Gift.h"
#include "run/ItemRules.h"
#include "run/Player.h"
#include "run_ui/FloatingGifts.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kFrameTime = 1.0f / 60;
/// How far ahead of the runner (screen points) an item is worth a try: a second of its flight.
constexpr float kLookAhead = 800;
/// The latest second press tried, in frames after the first (past the top of the first jump).
constexpr int kLastSecondPress = 45;

bool meetsAny(const Rect& runner, std::span<const GiftReach::FloatingItem> items, float later,
              float containerX) {
  for (const GiftReach::FloatingItem& item : items) {
    // The item's age is worked back from its current x, so no clock has to be kept for it; `later`
    // then moves it on along the same path.
    const float seconds = floating_gifts::secondsSince(item.start, item.position.x) + later;
    const Vec2 at = floating_gifts::positionAt(item.start, seconds);
    if (runner.intersectsRect(run::floatingItemRect(at, item.size, containerX))) return true;
  }
  return false;
}

bool isComingNear(const run::RunnerBody& body, const run::RunnerWorld& world,
                  std::span<const GiftReach::FloatingItem> items) {
  const float runnerScreenX = body.position.x + world.containerX;
  for (const GiftReach::FloatingItem& item : items) {
    // Both values are screen x, so the container's offset is added to the runner first. An item
    // level with the runner or behind it doesn't count.
    const float ahead = item.position.x - runnerScreenX;
    if (ahead > 0 && ahead < kLookAhead) return true;
  }
  return false;
}

}  // namespace

bool GiftReach::shouldPress(const run::RunnerBody& body, const run::RunnerWorld& world,
                            std::span<const FloatingItem> items) {
  // While a plan runs, the live body, world and items are not looked at; each call uses up one
  // entry.
  if (isReaching()) return plan_[next_++];
  plan_.clear();
  next_ = 0;
  if (body.jumpCount != 0 || !isComingNear(body, world, items)) return false;
  std::vector<bool> presses;
  for (int secondPress = 0; secondPress <= kLastSecondPress; ++secondPress) {
    if (!tryReach(body, world, items, secondPress, presses)) continue;
    plan_ = std::move(presses);
    // Entry 0 is returned right here, so the replay goes on from entry 1.
    next_ = 1;
    return plan_[0];
  }
  return false;
}

bool GiftReach::tryReach(const run::RunnerBody& body, const run::RunnerWorld& world,
                         std::span<const FloatingItem> items, int secondPress,
                         std::vector<bool>& presses) const {
  presses.clear();
  // The trial flies a copy, so a failed attempt leaves the real runner untouched and the next
  // timing starts from the same state.
  run::RunnerBody flying = body;
  run::RunnerWorld at = world;
  const double scroll = run::worldStep(world.mapMoveTime, world.baseMapMoveTime);
  bool met = false;
  for (int frame = 0; frame < kHorizon; ++frame) {
    // With secondPress 0 both tests name the same frame, which gives a single jump; with 20 the
    // presses fall on frames 0 and 20.
    const bool press = frame == 0 || frame == secondPress;
    presses.push_back(press);
    if (press) run::pressJump(flying);
    // Taken from the starting offset each time instead of summed up, so float rounding doesn't
    // build up over the 150 frames.
    at.containerX = static_cast<float>(world.containerX - scroll * (frame + 1));
    const run::RunnerFrameResult result = run::stepRunningFrame(flying, at, kFrameTime);
    if (result.died) return false;
    // The frame has already been stepped, so the item is placed at the frame's end: frame 0 looks
    // 1/60 s ahead. A meeting is remembered, as it only counts once the runner lands.
    met = met || meetsAny(run::runnerRect(flying.position), items, (frame + 1) * kFrameTime,
                          at.containerX);
    if (result.landed) return met;
  }
  return false;  // still in the air: no safe landing in sight
}

bool GiftReach::shouldPress(const Player& runner, const GameLayer& world) {
  const std::vector<FloatingItem> items = floatingItems(world);
  return shouldPress(runner.getBody(), runner.currentWorld(), items);
}

std::vector<GiftReach::FloatingItem> GiftReach::floatingItems(const GameLayer& world) {
  std::vector<FloatingItem> items;
  for (const engine::Ptr<engine::Node>& child : world.getChildren()) {
    const auto* gift = dynamic_cast<const Gift*>(child.get());
    if (!gift || gift->isMapItem()) continue;
    const int type = gift->getGiftType();
    if (type != floating_gifts::kDrink && type != floating_gifts::kPhone) continue;
    const Vec2 start =
        type == floating_gifts::kDrink ? floating_gifts::kDrinkStart : floating_gifts::kPhoneStart;
    items.push_back({start, gift->getPosition(), gift->getContentSize()});
  }
  return items;
}
