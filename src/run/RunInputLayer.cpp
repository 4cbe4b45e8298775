/*
 * Turns touches and two keys into jump presses and releases on the current runner, which is looked
 * up at every event and may be absent. The key handler is registered in init and removed in onExit
 * under the same owner pointer.
 */
#include "run/RunInputLayer.h"

#include <SDL_keycode.h>

#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "run/Player.h"

using namespace engine;

Ptr<RunInputLayer> RunInputLayer::create() {
  return createWith<RunInputLayer>();
}

bool RunInputLayer::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  // The lambda captures this, so it must not outlive the layer.
  Director::instance().getKeyboardDispatcher().addKeyHandler(
      this, [this](int keycode, bool pressed) { onKey(keycode, pressed); });
  return true;
}

void RunInputLayer::onExit() {
  Director::instance().getKeyboardDispatcher().removeKeyHandlers(this);
  Layer::onExit();
}

bool RunInputLayer::onTouchBegan(Touch*) {
  if (Player* runner = Player::sharePlayer()) runner->doJump();
  return true;
}

void RunInputLayer::onTouchEnded(Touch*) {
  if (Player* runner = Player::sharePlayer()) runner->jumpEnd();
}

// A cancelled touch counts as a release, so its press still gets a jumpEnd.
void RunInputLayer::onTouchCancelled(Touch* touch) {
  onTouchEnded(touch);
}

void RunInputLayer::onKey(int keycode, bool pressed) {
  Player* runner = Player::sharePlayer();
  if (!runner || (keycode != SDLK_SPACE && keycode != SDLK_UP)) return;
  if (pressed)
    runner->doJump();
  else
    runner->jumpEnd();
}
