#pragma once
// The application the host runs until the game's own takes its place: shows the demo scene and
// stops or restarts the frame loop with the window.

#include "engine/platform/Application.h"

namespace host {

class DemoApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

}  // namespace host
