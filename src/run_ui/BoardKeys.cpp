/*
 * Maps a key code to a board's answer, with `kNone` for unlisted keys.
 */
#include "run_ui/BoardKeys.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "engine/input/KeyboardDispatcher.h"

BoardAnswer boardAnswerForKey(int keycode) {
  using engine::KeyboardDispatcher;
  // Case labels must be distinct constants, so `controllerButtonKey` has to stay constexpr.
  switch (keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A):
      return BoardAnswer::kYes;
    case KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_B):
      return BoardAnswer::kNo;
    default:
      return BoardAnswer::kNone;
  }
}
