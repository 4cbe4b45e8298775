#pragma once
// What the boards laid over a menu share: the dark veil behind them, their layout, buttons hooked
// to one handler, and the back key closing the topmost board.

#include <functional>
#include <string>

#include "engine/actions/Action.h"
#include "engine/ui/TouchGroup.h"

namespace popup {

using TouchHandler = std::function<void(engine::Ref* sender, engine::ui::TouchEventType type)>;

/// The black veil (alpha 188) under a board, at z −9.
void addDimLayer(engine::Node* board);
/// Loads `file` into `board` and makes the board modal (touches never reach the screen below).
bool loadLayout(engine::ui::TouchGroup& board, const std::string& file);
/// Hooks the widget `name` of `board` to `handler`; returns it (null when it is missing).
engine::ui::Widget* hook(engine::ui::TouchGroup& board, const std::string& name,
                         const TouchHandler& handler);
/// The back key (Escape, a controller's B) runs `onBack` while `board` is the newest listener.
void closeOnBackKey(engine::Node* board, std::function<void()> onBack);
/// Whether a modal board (a sign-in, a panel) is showing on `screen`: the screen's own keys wait.
bool isBoardOpenOn(engine::Node* screen);
/// Closes `board`: plays `leave` on `animated` (its panel), then `exit` (null: the board removes
/// itself). A second close while the first plays does nothing; without `animated` it exits at once.
void closeBoard(engine::Node* board, engine::Node* animated,
                engine::Ptr<engine::FiniteTimeAction> leave, std::function<void()> exit = nullptr);
/// The usual leave: the panel shrinks to nothing in 0.2 s.
engine::Ptr<engine::FiniteTimeAction> shrinkToNothing();

}  // namespace popup
