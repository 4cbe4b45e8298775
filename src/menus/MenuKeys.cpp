#include "menus/MenuKeys.h"

#include <SDL2/SDL_keycode.h>

#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"

MenuKey menuKeyFor(int sdlKeycode) {
  switch (sdlKeycode) {
    case SDLK_LEFT:
    case SDLK_a:
      return MenuKey::Left;
    case SDLK_RIGHT:
    case SDLK_d:
      return MenuKey::Right;
    case SDLK_UP:
    case SDLK_w:
      return MenuKey::Up;
    case SDLK_DOWN:
    case SDLK_s:
      return MenuKey::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      return MenuKey::Press;
    default:
      return MenuKey::None;
  }
}

void listenForMenuKeys(engine::Node* owner, std::function<void(MenuKey)> onKey,
                       std::function<void()> onBack) {
  engine::KeyboardDispatcher& keys = engine::Director::instance().getKeyboardDispatcher();
  keys.addKeyHandler(owner, [onKey](int keycode, bool pressed) {
    MenuKey key = menuKeyFor(keycode);
    if (pressed && key != MenuKey::None) onKey(key);
  });
  keys.addBackKeyHandler(owner, std::move(onBack));
}
