/*
 * Wraps an interval action so that its progress follows a curve instead of a straight line.
 * ActionEase holds the wrapped action and forwards calls to it; PlainEase and ParamEase add
 * create, clone and the curve call, with the concrete class passed in as Derived so that both
 * build the right type. The curve is a template argument, so a new ease can be one line naming
 * itself and its function.
 */
#pragma once
// Eases: run another action with its time bent by an easing curve (Easing.h). The duration is the
// inner action's. Example: EaseBackInOut::create(MoveBy::create(0.3f, {0, 100})).

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

namespace engine {

// Only the wrapper keeps time: the inner action gets update() but no step() from it, so the inner
// elapsed time does not advance.
class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 protected:
  // False when `inner` is null. Reads the duration once, so a later change to the inner action's
  // duration is not picked up.
  bool initWithAction(Ptr<ActionInterval> inner);
  // Clones the inner action too, so that an ease and its copy do not drive the same one.
  Ptr<ActionInterval> cloneInner() const;
  // Receives t below 1 from update; the result may leave [0, 1], as the back curves do.
  virtual float ease(float t) const = 0;

  Ptr<ActionInterval> inner_;
};

/// An ease whose curve has no parameter.
template <class Derived, float (*Curve)(float)>
class PlainEase : public ActionEase {
 public:
  // Null when `action` is null.
  static Ptr<Derived> create(Ptr<ActionInterval> action) {
    Ptr<Derived> ease(new Derived());
    if (!ease->initWithAction(std::move(action))) return nullptr;
    return ease;
  }
  Ptr<Action> clone() const override { return withTagOf(Derived::create(cloneInner())); }

 protected:
  float ease(float t) const override { return Curve(t); }
};

/// An ease whose curve takes one parameter (a rate or a period).
template <class Derived, float (*Curve)(float, float)>
class ParamEase : public ActionEase {
 public:
  // Null when `action` is null; otherwise `param` becomes the curve's second argument.
  static Ptr<Derived> create(Ptr<ActionInterval> action, float param) {
    Ptr<Derived> ease(new Derived());
    if (!ease->initWithAction(std::move(action))) return nullptr;
    ease->param_ = param;
    return ease;
  }
  Ptr<Action> clone() const override { return withTagOf(Derived::create(cloneInner(), param_)); }

 protected:
  float ease(float t) const override { return Curve(t, param_); }
  float param_ = 1;
};

class EaseIn : public ParamEase<EaseIn, easing::in> {};
class EaseOut : public ParamEase<EaseOut, easing::out> {};
class EaseInOut : public ParamEase<EaseInOut, easing::inOut> {};
class EaseSineIn : public PlainEase<EaseSineIn, easing::sineIn> {};
class EaseSineOut : public PlainEase<EaseSineOut, easing::sineOut> {};
class EaseSineInOut : public PlainEase<EaseSineInOut, easing::sineInOut> {};
class EaseBackIn : public PlainEase<EaseBackIn, easing::backIn> {};
class EaseBackOut : public PlainEase<EaseBackOut, easing::backOut> {};
class EaseBackInOut : public PlainEase<EaseBackInOut, easing::backInOut> {};
class EaseBounceIn : public PlainEase<EaseBounceIn, easing::bounceIn> {};
class EaseBounceOut : public PlainEase<EaseBounceOut, easing::bounceOut> {};
class EaseBounceInOut : public PlainEase<EaseBounceInOut, easing::bounceInOut> {};
class EaseExponentialIn : public PlainEase<EaseExponentialIn, easing::exponentialIn> {};
class EaseExponentialOut : public PlainEase<EaseExponentialOut, easing::exponentialOut> {};

/// Elastic eases take a period (default 0.3: about three wobbles).
class EaseElasticIn : public ParamEase<EaseElasticIn, easing::elasticIn> {
 public:
  using ParamEase::create;
  // This overload alone would hide the two-argument create, which the using line keeps callable.
  static Ptr<EaseElasticIn> create(Ptr<ActionInterval> action) {
    return ParamEase::create(std::move(action), 0.3f);
  }
};
class EaseElasticOut : public ParamEase<EaseElasticOut, easing::elasticOut> {
 public:
  using ParamEase::create;
  static Ptr<EaseElasticOut> create(Ptr<ActionInterval> action) {
    return ParamEase::create(std::move(action), 0.3f);
  }
};

}  // namespace engine
