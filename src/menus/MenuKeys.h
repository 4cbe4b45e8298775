#pragma once
// Keys in the menus: the arrows move (switch character, turn the map's page, move the focus),
// Enter / keypad Enter / Space press the focused or main button, and the back key (Escape) leaves
// the screen. A controller's d-pad, A and B arrive as these same keys.

#include <functional>

#include "engine/scene/Node.h"

enum class MenuKey { None, Left, Right, Up, Down, Press };

/// What an SDL keycode means in a menu.
MenuKey menuKeyFor(int sdlKeycode);

/// Sends `owner`'s key presses (not releases) to `onKey` and its back key to `onBack`, while
/// `owner` is in the running scene and no modal board (a panel, the shop) covers it.
void listenForMenuKeys(engine::Node* owner, std::function<void(MenuKey)> onKey,
                       std::function<void()> onBack);
/// Only the back key (Escape, a controller's B): `onBack` runs while `owner` is the newest
/// back-key listener in the running scene.
void listenForBackKey(engine::Node* owner, std::function<void()> onBack);
