#include "host/GameHost.h"

#include "app/GameApp.h"
#include "app/GameStateDump.h"
#include "host/DesktopHostBridge.h"
#include "host/FrameTimeLog.h"
#include "host/Host.h"
#include "host/HostLoop.h"
#include "host/HostOptions.h"
#include "host/StateDump.h"
#include "run/RunStateDump.h"
#include "run_ui/AutoPlayer.h"
#include "run_ui/BoardAutoPlayer.h"
#include "run_ui/BoardStateDump.h"

namespace host {

std::unique_ptr<engine::Application> makeGameApplication() {
  const int hostSound = static_cast<int>(hostOptions().hostSound);
  setHostBridge(std::make_shared<DesktopHostBridge>(hostSound, [](const std::string& question) {
    // A headless run has no one to answer: it stays rather than wait on a box that a desktop
    // session would still put up.
    if (hostOptions().headless) return false;
    return DesktopHostBridge::askInMessageBox(hostWindow(), question);  // the window of the moment
  }));
  addStateDumper([](nlohmann::json& state) {
    nlohmann::json game = dumpGameState();
    for (auto& [section, value] : game.items()) state[section] = value;
    state["run"] = dumpRunState();
    nlohmann::json boards = dumpBoards();
    for (auto& [section, value] : boards.items()) state[section] = value;
  });
  setFrameTimeBoardNamer(topmostBoardName);
  if (hostOptions().autoplay) {
    auto player = std::make_shared<AutoPlayer>();
    player->setLifeSeconds(hostOptions().autoplayLifeSeconds);
    auto boards = std::make_shared<BoardAutoPlayer>();
    addFrameDriver([player, boards] {
      player->beforeFrame();
      boards->beforeFrame();
    });
  }
  return std::make_unique<GameApp>();
}

}  // namespace host
