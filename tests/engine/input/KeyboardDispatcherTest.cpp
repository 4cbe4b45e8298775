/*
 * Checks which handlers a queued key reaches. Each handler is tied to an owner node and is silent
 * while that node is outside the running scene; a back key goes to just one handler, the newest on
 * stage. Keys wait in the queue until a frame delivers them.
 */
#include "engine/input/KeyboardDispatcher.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

class KeyboardDispatcherTest : public EngineTest {
 protected:
  static KeyboardDispatcher& keys() { return director().getKeyboardDispatcher(); }
  // Queues the press and the release together, so one frame delivers both.
  static void press(int key) {
    keys().queueKey(key, true);
    keys().queueKey(key, false);
    frame();
  }
  Log log;
};

TEST_F(KeyboardDispatcherTest, KeysReachHandlersOfNodesInTheRunningScene) {
  auto onStage = Node::create(), offStage = Node::create();
  scene->addChild(onStage);
  keys().addKeyHandler(onStage, [&](int key, bool down) {
    log.push_back(std::to_string(key) + (down ? " down" : " up"));
  });
  keys().addKeyHandler(offStage, [&](int, bool) { log.push_back("off stage"); });
  press(SDLK_SPACE);
  EXPECT_EQ(log, (Log{std::to_string(SDLK_SPACE) + " down", std::to_string(SDLK_SPACE) + " up"}));
}

// Escape and the Android back key both count as back keys; Return does not. The back handler runs
// once for a press and its release together.
TEST_F(KeyboardDispatcherTest, TheBackKeyGoesToTheNewestHandlerOnStageOnly) {
  auto screen = Node::create(), board = Node::create(), leftBehind = Node::create();
  scene->addChild(screen);
  scene->addChild(board);
  keys().addBackKeyHandler(screen, [&] { log.push_back("screen"); });
  keys().addBackKeyHandler(board, [&] { log.push_back("board"); });
  keys().addBackKeyHandler(leftBehind, [&] { log.push_back("left behind"); });
  press(SDLK_ESCAPE);
  press(SDLK_AC_BACK);
  EXPECT_EQ(log, (Log{"board", "board"}));

  log.clear();
  board->removeFromParent();
  press(SDLK_ESCAPE);
  press(SDLK_RETURN);
  EXPECT_EQ(log, (Log{"screen"}));
}

TEST_F(KeyboardDispatcherTest, AHandlerMayRemoveItsOwnerAndAddHandlers) {
  bool destroyed = false;
  auto probe = Probe::create(&destroyed);
  Node* raw = probe.get();
  scene->addChild(probe);
  keys().addBackKeyHandler(probe, [&, raw] {
    log.push_back("closing");
    keys().addBackKeyHandler(scene, [&] { log.push_back("next"); });  // from the next key on
    raw->removeFromParent();
  });
  // Leaves the scene as the probe's only owner, so the removal inside the handler destroys it. The
  // handler captures a plain pointer because an owning one would keep the probe alive.
  probe = nullptr;
  press(SDLK_ESCAPE);
  EXPECT_TRUE(destroyed);
  press(SDLK_ESCAPE);
  EXPECT_EQ(log, (Log{"closing", "next"}));
}
