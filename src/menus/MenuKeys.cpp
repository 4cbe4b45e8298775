#include "menus/MenuKeys.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <cstdint>

#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "menus/PopupBoard.h"

using engine::KeyboardDispatcher;

namespace {

constexpr int controllerKey(SDL_GameControllerButton button) {
  return KeyboardDispatcher::controllerButtonKey(button);
}

// The run gives a controller's B to the defence, so only the menus make it their back key: it
// comes back as Escape next frame, and goes to the newest back-key listener like Escape does.
// Every menu listener hears the same B; the first one of the frame sends the Escape.
void sendBackForControllerB(int keycode, bool pressed) {
  static uint64_t lastFrameSent = UINT64_MAX;
  if (keycode == SDLK_ESCAPE) lastFrameSent = UINT64_MAX;  // the one sent has arrived
  if (!pressed || keycode != controllerKey(SDL_CONTROLLER_BUTTON_B)) return;
  engine::Director& director = engine::Director::instance();
  if (director.getTotalFrames() == lastFrameSent) return;
  lastFrameSent = director.getTotalFrames();
  director.getKeyboardDispatcher().queueKey(SDLK_ESCAPE, true);
  director.getKeyboardDispatcher().queueKey(SDLK_ESCAPE, false);
}

}  // namespace

MenuKey menuKeyFor(int sdlKeycode) {
  switch (sdlKeycode) {
    case SDLK_LEFT:
    case SDLK_a:
    case controllerKey(SDL_CONTROLLER_BUTTON_DPAD_LEFT):
      return MenuKey::Left;
    case SDLK_RIGHT:
    case SDLK_d:
    case controllerKey(SDL_CONTROLLER_BUTTON_DPAD_RIGHT):
      return MenuKey::Right;
    case SDLK_UP:
    case SDLK_w:
    case controllerKey(SDL_CONTROLLER_BUTTON_DPAD_UP):
      return MenuKey::Up;
    case SDLK_DOWN:
    case SDLK_s:
    case controllerKey(SDL_CONTROLLER_BUTTON_DPAD_DOWN):
      return MenuKey::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
    case controllerKey(SDL_CONTROLLER_BUTTON_A):
      return MenuKey::Press;
    default:
      return MenuKey::None;
  }
}

void listenForMenuKeys(engine::Node* owner, std::function<void(MenuKey)> onKey,
                       std::function<void()> onBack) {
  KeyboardDispatcher& keys = engine::Director::instance().getKeyboardDispatcher();
  keys.addKeyHandler(owner, [owner, onKey](int keycode, bool pressed) {
    MenuKey key = menuKeyFor(keycode);
    if (popup::isBoardOpenOn(owner)) return;  // the board on top has the keys
    if (pressed && key != MenuKey::None) onKey(key);
  });
  listenForBackKey(owner, std::move(onBack));
}

void listenForBackKey(engine::Node* owner, std::function<void()> onBack) {
  KeyboardDispatcher& keys = engine::Director::instance().getKeyboardDispatcher();
  keys.addKeyHandler(owner, sendBackForControllerB);
  keys.addBackKeyHandler(owner, std::move(onBack));
}
