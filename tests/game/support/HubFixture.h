#pragma once
// The hub's screens on the baked assets with a fresh first-run save, a clock the test moves, and
// taps on widgets by name, stepped the way the host's fixed-step loop steps them.

#include <SDL2/SDL_keycode.h>

#include <memory>
#include <string>

#include "app/SavedKeys.h"
#include "app/SceneWithLayer.h"
#include "engine/base/Clock.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/platform/BackgroundLoads.h"
#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"
#include "tests/game/support/GameTestEnvironment.h"

class HubFixture : public GameTestEnvironment {
 protected:
  void SetUp() override {
    GameTestEnvironment::SetUp();
    setenv("TZ", "UTC", 1);
    tzset();
    engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
    clock = std::make_shared<engine::ManualClock>(1780000000);  // 2026-05-28, mid-year
    engine::setClock(clock);
    writeFirstRunValues(store());
    // The menus' atlas, which the title or loading screen has loaded before any menu shows.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("player/RoleIcon.plist");
    Global& global = Global::instance();
    global.isTeached = true;
    global.currentRole = 1;
    global.isReadyScreenBusy = false;
  }
  void TearDown() override {
    Global::instance().isReadyScreenBusy = false;
    Global::instance().currentRole = 1;
    engine::setClock(std::make_shared<engine::SystemClock>());
    GameTestEnvironment::TearDown();
    unsetenv("TZ");
    tzset();
  }

  /// Shows `layer` as the only layer of a new running scene and lets it enter.
  template <class Screen>
  Screen* show(engine::Ptr<Screen> layer) {
    EXPECT_TRUE(layer) << "the screen failed to set up";
    Screen* raw = layer.get();
    director().runWithScene(getSceneWithLayer(layer));
    step();
    return raw;
  }
  /// One frame as the host's fixed-step loop runs it.
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      engine::waitForBackgroundLoads();
      frames(1);
      clock->advance(kFrame);
    }
  }
  /// The screen shown: the running scene's first layer, when it is a `Screen`.
  template <class Screen>
  static Screen* shown() {
    engine::Scene* scene = director().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<Screen*>(scene->getChildren().front().get());
  }
  /// The first widget named `name` in `root`'s subtree, boards and bars added to it included
  /// (walked here, so a miss is the test's failure rather than a lookup warning).
  static engine::ui::Widget* widget(engine::Node* root, const std::string& name) {
    if (auto* own = dynamic_cast<engine::ui::Widget*>(root); own && own->getName() == name)
      return own;
    for (const engine::Ptr<engine::Node>& child : root->getChildren())
      if (engine::ui::Widget* found = widget(child.get(), name)) return found;
    return nullptr;
  }
  static engine::Vec2 centreOf(engine::Node* node) {
    engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
  }
  /// Taps the middle of the widget named `name` (the test fails when it is missing).
  void tapWidget(engine::Node* screen, const std::string& name) {
    engine::ui::Widget* target = widget(screen, name);
    ASSERT_NE(target, nullptr) << name;
    tap(centreOf(target));
    step();
  }
  /// Two fingers released on the same widget within one frame.
  void doubleTapWidget(engine::Node* screen, const std::string& name) {
    engine::ui::Widget* target = widget(screen, name);
    ASSERT_NE(target, nullptr) << name;
    engine::Vec2 at = centreOf(target);
    auto& touches = director().getTouchDispatcher();
    touches.queueTouch(engine::TouchPhase::Began, 1, at);
    touches.queueTouch(engine::TouchPhase::Began, 2, at);
    frames(1);
    touches.queueTouch(engine::TouchPhase::Ended, 1, at);
    touches.queueTouch(engine::TouchPhase::Ended, 2, at);
    frames(1);
    step();
  }
  void press(int sdlKeycode) {
    director().getKeyboardDispatcher().queueKey(sdlKeycode, true);
    director().getKeyboardDispatcher().queueKey(sdlKeycode, false);
    step();
  }
  static int stored(const std::string& key) { return store().getIntegerForKey(key); }
  static void put(const std::string& key, int value) { store().setIntegerForKey(key, value); }

  std::shared_ptr<engine::ManualClock> clock;
};
