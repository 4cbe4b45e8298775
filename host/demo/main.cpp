// The engine demo: the desktop host around a small demo scene (sprites under actions, a touchable
// button). It proves the host and the engine end to end without the game's assets.

#include <memory>

#include "host/DemoApp.h"
#include "host/Host.h"

int main(int argc, char** argv) {
  return host::runHost(argc, argv, [] { return std::make_unique<host::DemoApp>(); });
}
