/*
 * Ends the game only on a yes from the question function the bridge was given; the message box is
 * one such function.
 */
#include "host/DesktopHostBridge.h"

#include <SDL.h>

#include "app/HostExports.h"

void DesktopHostBridge::quitGame() {
  // An empty confirm_ counts as no; calling it would throw.
  if (confirm_ && confirm_(kQuitQuestion))
    Java_com_velmarisk_sdk_SdkManager_ExitApp(nullptr, nullptr);
}

bool DesktopHostBridge::askInMessageBox(void* window, const std::string& question) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = static_cast<SDL_Window*>(window);
  box.title = "Flatmate Dash";
  box.message = question.c_str();
  box.numbuttons = 2;
  box.buttons = buttons;
  int answer = 0;
  if (SDL_ShowMessageBox(&box, &answer) != 0) return false;
  // Only the Yes button's id counts as leaving.
  return answer == 1;
}
