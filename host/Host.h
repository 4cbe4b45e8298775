#pragma once
// The desktop host: reads the command line, prepares the engine (assets, save, clock, sound),
// opens the platform (a window, or headless) and runs the application made by `makeApplication`.

#include <functional>
#include <memory>

#include "engine/platform/Application.h"

struct SDL_Window;

namespace host {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

/// The whole program. Exit codes: 0 done; 1 the platform, a replay, a screenshot or the state
/// dump failed (one line on stderr says why); 2 bad command line (usage on stderr).
int runHost(int argc, char** argv, const ApplicationFactory& makeApplication);

/// The window the application runs in, or null when headless. Set before the application is
/// made; valid while runHost runs (dialogs of the host bridge use it as their parent).
SDL_Window* hostWindow();

}  // namespace host
