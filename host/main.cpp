// The game's binary: the desktop host around the game's application object.

#include <memory>

#include "app/GameApp.h"
#include "host/Host.h"

int main(int argc, char** argv) {
  return host::runHost(argc, argv, [] { return std::make_unique<GameApp>(); });
}
