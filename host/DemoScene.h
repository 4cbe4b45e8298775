#pragma once
// A small scene that shows the engine at work until the game takes over: colour layers, pictures
// turning, mirrored, jumping and fading under actions, and a button that answers taps
// ("demoButton").

#include "engine/scene/Scene.h"

namespace host {

class DemoButton;

class DemoScene : public engine::Scene {
 public:
  static engine::Ptr<DemoScene> create();
  bool init() override;

  /// Taps the button has had.
  int tapCount() const;

 private:
  void addLayers();
  void addPictures();
  DemoButton* button_ = nullptr;  // owned by the tree
};

}  // namespace host
