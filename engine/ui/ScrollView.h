#pragma once
// A view onto a larger inner container that the player drags (horizontally, vertically or both),
// clipped to the view by default. The inner container holds the scrolled widgets: add them with
// getInnerContainer()->addChild. Its position is the scroll position, kept within its bounds:
// x from −(inner width − view width) to 0, y from −(inner height − view height) to 0; it starts
// with its top edge on the view's top edge.
//
// Percentages: horizontally 0 % shows the left end and 100 % the right end; vertically 0 % the top
// and 100 % the bottom. A drag that starts on a widget inside the view and moves further than a
// few points becomes a scroll: the widget's touch is cancelled and the view follows the finger.
// With inertia on, a released drag glides on and slows down.

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutData.h"

namespace engine::ui {

class ScrollView : public Layout {
 public:
  static Ptr<ScrollView> create();
  bool init() override;

  Layout* getInnerContainer() const { return inner_.get(); }
  /// At least the view's own size in each direction.
  void setInnerContainerSize(Size size);
  Size getInnerContainerSize() const { return inner_->getContentSize(); }
  void setContentSize(Size size) override;

  void setDirection(ScrollDirection direction) { direction_ = direction; }
  ScrollDirection getDirection() const { return direction_; }
  void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertia_; }

  void jumpToPercentHorizontal(float percent);
  void jumpToPercentVertical(float percent);
  /// Glides to the percentage over `seconds` (easing out when `attenuated`).
  void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
  void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
  /// Stops a glide or a scroll under way.
  void stopAutoScroll();
  bool isAutoScrolling() const { return autoScroll_.active || glideVelocity_ != Vec2{}; }

  void onTouchBegan(Touch& touch) override;
  void onTouchMoved(Touch& touch) override;
  void onTouchEnded(Touch& touch) override;
  void onTouchCancelled(Touch& touch) override;
  bool wantsTouchFromDescendant(const Touch& touch) override;

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 private:
  struct AutoScroll {
    bool active = false;
    Vec2 from, to;
    float elapsed = 0, duration = 0;
    bool attenuated = true;
  };
  /// The lowest scroll position (the highest is 0 in both directions).
  Vec2 minimumPosition() const;
  Vec2 positionForPercent(float horizontal, float vertical) const;
  void moveInnerTo(Vec2 position);
  Vec2 allowedPart(Vec2 delta) const;
  void scrollTo(Vec2 target, float seconds, bool attenuated);
  void endDrag();
  void stepAutoScroll(float dt);
  void stepGlide(float dt);

  Ptr<Layout> inner_;
  ScrollDirection direction_ = ScrollDirection::Vertical;
  bool inertia_ = true;
  bool dragging_ = false;
  Vec2 dragSinceLastFrame_;
  Vec2 dragVelocity_;  ///< points per second, measured while dragging
  Vec2 glideVelocity_;
  AutoScroll autoScroll_;
};

}  // namespace engine::ui
