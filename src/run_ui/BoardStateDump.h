#pragma once
// The boards' part of --dump-state: which board is on top of the screen and, on the results, the
// numbers they computed.

#include <nlohmann/json.hpp>

/// {"board": class name of the topmost board on screen, or null; "results": the results' numbers
/// while they are shown, else null}.
nlohmann::json dumpBoards();
/// The class name of the topmost board on screen ("ReliveBoard"), or null when none is open.
const char* topmostBoardName();
