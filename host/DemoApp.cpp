/*
 * Sets up the director, starts the demo scene and adds the tap count to state dumps; a scene that
 * cannot be created makes the launch report failure.
 */
#include "host/DemoApp.h"

#include "engine/director/Director.h"
#include "host/DemoScene.h"
#include "host/StateDump.h"

namespace host {

bool DemoApp::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  director.setDesignResolutionSize({1280, 768});
  director.setAnimationInterval(1.0 / 60);
  auto scene = DemoScene::create();
  if (!scene) return false;
  director.runWithScene(scene);
  addStateDumper([](nlohmann::json& state) {
    // The scene is looked up at each dump, so the entry is left out while another scene runs.
    auto* demo = dynamic_cast<DemoScene*>(engine::Director::instance().getRunningScene());
    if (demo) state["demo"] = {{"taps", demo->tapCount()}};
  });
  return true;
}

void DemoApp::applicationDidEnterBackground() {
  engine::Director::instance().stopAnimation();
}

void DemoApp::applicationWillEnterForeground() {
  engine::Director::instance().startAnimation();
}

}  // namespace host
