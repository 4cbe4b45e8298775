/*
 * Maps a keycode to a HUD control with one switch, keyboard and controller alike.
 */
#include "run_ui/HudControls.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "engine/input/KeyboardDispatcher.h"

HudControl hudControlForKey(int keycode) {
  using engine::KeyboardDispatcher;
  switch (keycode) {
    case SDLK_SPACE:
    case SDLK_UP:
    case SDLK_w:
    // Case labels must be distinct compile-time constants, so the encoded button values have to be
    // constant expressions that differ from each other and from the SDL keycodes listed here.
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A):
      return HudControl::Jump;
    case SDLK_DOWN:
    case SDLK_s:
    case SDLK_x:
    case SDLK_LCTRL:
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_B):
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_X):
      return HudControl::Defend;
    case SDLK_p:
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_START):
      return HudControl::Pause;
    case SDLK_1:
      return HudControl::Offer0;
    case SDLK_2:
      return HudControl::Offer1;
    case SDLK_3:
      return HudControl::Offer2;
    default:
      return HudControl::None;
  }
}
