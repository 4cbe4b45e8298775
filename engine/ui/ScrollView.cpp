/*
 * Scrolls by moving one inner layout inside the view, with three sources of motion: touch moves,
 * timed scrolls and the glide after a release. All of them go through moveInnerTo, which clamps
 * the position, so none can pass an end. Touch moves shift the content at once and add up the
 * distance; while dragging, update turns that into a velocity each frame, then it advances the
 * timed scroll and the glide. A new touch, jump or timed scroll first stops whatever is under way.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {
/// A finger that moves this far (points) from where it went down starts a scroll.
constexpr float kDragThreshold = 10;
/// Gliding slows by this factor each second; below kStopSpeed (points per second) it stops.
constexpr float kGlideDecayPerSecond = 0.05f;
constexpr float kStopSpeed = 10;
}  // namespace

Ptr<ScrollView> ScrollView::create() {
  return createWith<ScrollView>();
}

bool ScrollView::init() {
  if (!Layout::init()) return false;
  inner_ = Layout::create();
  addChild(inner_);
  setClippingEnabled(true);
  setTouchEnabled(true);
  return true;
}

// inner_ is null until init creates it. Sending the inner size back through the setter enlarges it
// where the view has outgrown it, and also returns a vertically scrolled view to the top.
void ScrollView::setContentSize(Size size) {
  Layout::setContentSize(size);
  if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
  Size view = getContentSize();
  inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
  moveInnerTo({inner_->getPositionX(), minimumPosition().y});  // top edge on the view's top
}

Vec2 ScrollView::minimumPosition() const {
  Size view = getContentSize(), inner = inner_->getContentSize();
  return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

// Vertical percentages run against y: with a view 300 high and an inner height of 1000 the range
// is -700 to 0, so 0 percent gives -700, 25 percent -525 and 100 percent 0.
Vec2 ScrollView::positionForPercent(float horizontal, float vertical) const {
  Vec2 low = minimumPosition();
  return {low.x * std::clamp(horizontal, 0.f, 100.f) / 100,
          low.y * (1 - std::clamp(vertical, 0.f, 100.f) / 100)};
}

void ScrollView::moveInnerTo(Vec2 position) {
  Vec2 low = minimumPosition();
  inner_->setPosition(std::clamp(position.x, low.x, 0.f), std::clamp(position.y, low.y, 0.f));
}

Vec2 ScrollView::allowedPart(Vec2 delta) const {
  switch (direction_) {
    case ScrollDirection::Horizontal:
      return {delta.x, 0};
    case ScrollDirection::Vertical:
      return {0, delta.y};
    case ScrollDirection::Both:
      return delta;
  }
  return delta;
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  stopAutoScroll();
  moveInnerTo({positionForPercent(percent, 0).x, inner_->getPositionY()});
}

void ScrollView::jumpToPercentVertical(float percent) {
  stopAutoScroll();
  moveInnerTo({inner_->getPositionX(), positionForPercent(0, percent).y});
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
  scrollTo({positionForPercent(percent, 0).x, inner_->getPositionY()}, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
  scrollTo({inner_->getPositionX(), positionForPercent(0, percent).y}, seconds, attenuated);
}

void ScrollView::scrollTo(Vec2 target, float seconds, bool attenuated) {
  stopAutoScroll();
  // The negated test catches NaN as well as zero, so stepAutoScroll never divides by such a
  // duration.
  if (!(seconds > 0)) {
    moveInnerTo(target);
    return;
  }
  autoScroll_ = {true, inner_->getPosition(), target, 0, seconds, attenuated};
}

void ScrollView::stopAutoScroll() {
  autoScroll_.active = false;
  glideVelocity_ = {};
}

void ScrollView::onTouchBegan(Touch& touch) {
  stopAutoScroll();
  dragging_ = true;
  dragSinceLastFrame_ = dragVelocity_ = {};
  Layout::onTouchBegan(touch);
}

void ScrollView::onTouchMoved(Touch& touch) {
  Vec2 delta = allowedPart(touch.getDelta());
  moveInnerTo(inner_->getPosition() + delta);
  dragSinceLastFrame_ += delta;
  Layout::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(Touch& touch) {
  endDrag();
  Layout::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(Touch& touch) {
  endDrag();
  Layout::onTouchCancelled(touch);
}

void ScrollView::endDrag() {
  dragging_ = false;
  // The velocity is that of the last frame, so a finger that rests for a frame before lifting
  // leaves no glide.
  if (inertia_) glideVelocity_ = dragVelocity_;
}

bool ScrollView::wantsTouchFromDescendant(const Touch& touch) {
  if (!isTouchEnabled()) return false;
  return allowedPart(touch.getLocation() - touch.getStartLocation()).length() > kDragThreshold;
}

void ScrollView::onEnter() {
  Layout::onEnter();
  scheduleUpdate();
}

void ScrollView::onExit() {
  unscheduleUpdate();
  Layout::onExit();
}

void ScrollView::update(float dt) {
  if (!(dt > 0)) return;
  if (dragging_) {
    dragVelocity_ = dragSinceLastFrame_ * (1 / dt);
    dragSinceLastFrame_ = {};
  }
  stepAutoScroll(dt);
  stepGlide(dt);
}

void ScrollView::stepAutoScroll(float dt) {
  if (!autoScroll_.active) return;
  autoScroll_.elapsed += dt;
  float t = std::min(1.f, autoScroll_.elapsed / autoScroll_.duration);
  // Easing out covers 0.75 of the way at half time and still reaches exactly 1 at t = 1.
  float eased = autoScroll_.attenuated ? t * (2 - t) : t;
  moveInnerTo(autoScroll_.from + (autoScroll_.to - autoScroll_.from) * eased);
  if (t >= 1) autoScroll_.active = false;
}

void ScrollView::stepGlide(float dt) {
  if (dragging_ || glideVelocity_ == Vec2{}) return;
  Vec2 before = inner_->getPosition();
  moveInnerTo(before + glideVelocity_ * dt);
  // Raising to dt makes the decay independent of the frame rate: 1000 points per second becomes 50
  // after one second, in however many steps.
  glideVelocity_ = glideVelocity_ * std::pow(kGlideDecayPerSecond, dt);
  // One blocked axis is not enough: in a two-way view the glide goes on along the other.
  bool stuck = inner_->getPosition() == before;  // ran into an end
  if (stuck || glideVelocity_.length() < kStopSpeed) glideVelocity_ = {};
}

}  // namespace engine::ui
