// The game's binary: the desktop host around the game's application object.

#include "host/GameHost.h"
#include "host/Host.h"

int main(int argc, char** argv) {
  return host::runHost(argc, argv, host::makeGameApplication);
}
