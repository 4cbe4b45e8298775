#pragma once
// The settings panel: four sliding switches (music, sound effects, the run's on-screen buttons,
// reduce flashes and shaking).
// A press flips its setting at once and slides the knob; presses while the knob slides are ignored.
// Keys move a focus over the switches and the close button.

#include <array>

#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

namespace engine::ui {
class LoadingBar;
}

class OptionLayer : public engine::ui::TouchGroup {
 public:
  static engine::Ptr<OptionLayer> create();
  bool init() override;
  void update(float frameTime) override;

  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  void music_callBack();
  void sound_callBack();
  void showButton_callBack();
  void reduceFlashes_callBack();
  void musicFinish();
  void soundFinish();
  void showButtonFinish();
  void reduceFlashesFinish();

  /// The bar's percent for a knob `offset` points from the middle of its switch (−48 off, +48 on).
  static int barPercentFor(float offset);
  static constexpr float kKnobTravel = 48;

 private:
  struct Switch {
    const char* key = nullptr;
    engine::ui::Widget* area = nullptr;
    engine::ui::Widget* knob = nullptr;
    engine::ui::LoadingBar* bar = nullptr;
    float middleX = 0;  ///< the knob's x half-way between off and on
    bool busy = false;
  };
  enum { kMusic, kSound, kShowButton, kReduceFlashes, kSwitchCount };
  /// Flips the setting and slides the knob; false (nothing done) while the knob still slides.
  bool flip(Switch& toggle, void (OptionLayer::*finish)());
  void close();
  void listenForKeys();

  std::array<Switch, kSwitchCount> switches{};
  engine::ui::Widget* frame = nullptr;
  FocusRing focusRing;
};
