#pragma once
// The title screen, shown once per launch: the flatmates tumble into the picture while the menu's
// pictures load, then the game goes on to the mode menu or, for a new player, into the tutorial.

#include "engine/scene/Layer.h"

class LoadInstance;
namespace engine {
class Texture;
}

class StartScene : public engine::Layer {
 public:
  static engine::Ptr<StartScene> create();
  bool init() override;
  void update(float frameTime) override;

  /// Seconds the title is shown at least: the queue only starts then.
  static constexpr float kMinimumShowSeconds = 2.0f;

 private:
  void showBackground(engine::Texture* bg);
  void showTitleEffect();
  void showTitleAnimation();
  void loadUI();
  void leave();

  LoadInstance* loader = nullptr;
  bool left = false;
};
