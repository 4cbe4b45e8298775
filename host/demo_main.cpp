// The engine demo: the same host around a small scene of sprites under actions and a touchable
// button. The host's end-to-end tests run it, so they exercise the host without the game's assets.

#include <memory>

#include "host/DemoApp.h"
#include "host/Host.h"

int main(int argc, char** argv) {
  return host::runHost(argc, argv, [] { return std::make_unique<host::DemoApp>(); });
}
