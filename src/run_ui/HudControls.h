#pragma once
// Which button of the run's HUD a key or a game-controller button stands for. Keys never act on
// the runner themselves: they press the layout's buttons, as a finger would.
//
//   Space, Up, W            jump ("btn_jump"; press and release)    controller A
//                           (in the bonus stage: "btn_screen", a pillow throw)
//   Down, S, X, Left Ctrl   defend ("btn_att")                       controller B, X
//   P                       pause ("btn_pause"; Escape is the back key and pauses too)
//                                                                    controller Start
//   1, 2, 3                 the offered props 0, 1, 2 ("img_showProp_0" … "img_showProp_2")

enum class HudControl { None, Jump, Defend, Pause, Offer0, Offer1, Offer2 };

/// The control for an SDL keycode, or for a controller button as KeyboardDispatcher encodes it.
HudControl hudControlForKey(int keycode);
