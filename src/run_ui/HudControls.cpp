#include "run_ui/HudControls.h"

#include <SDL_gamecontroller.h>

#include "engine/input/KeyboardDispatcher.h"
#include "run_ui/KeyBindings.h"

HudControl hudControlForKey(int keycode) {
  using engine::KeyboardDispatcher;
  switch (keycode) {
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A):
      return HudControl::Jump;
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_B):
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_X):
      return HudControl::Defend;
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_START):
      return HudControl::Pause;
    default:
      // The keyboard's keys are the player's to change (keys.txt).
      return KeyBindings::instance().controlFor(keycode);
  }
}
