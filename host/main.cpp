// The game's binary: the desktop host around the application object.

#include <memory>

#include "host/DemoApp.h"
#include "host/Host.h"

int main(int argc, char** argv) {
  // The application the host runs. The game's GameApp takes the demo's place here.
  return host::runHost(argc, argv, [] { return std::make_unique<host::DemoApp>(); });
}
