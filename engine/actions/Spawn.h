#pragma once
// Actions at the same time; lasts as long as the longest.

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Spawn : public ActionInterval {
 public:
  /// Null members are left out.
  static Ptr<Spawn> create(std::vector<Ptr<FiniteTimeAction>> actions);
  template <class... A>
  static Ptr<Spawn> create(Ptr<A>... actions) {
    return create(std::vector<Ptr<FiniteTimeAction>>{Ptr<FiniteTimeAction>(actions)...});
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Ptr<Action> clone() const override;

 private:
  std::vector<Ptr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

}  // namespace engine
