#include "app/HostBridge.h"

namespace {

constexpr int kSoundFallback = 1;

std::shared_ptr<HostBridge>& installed() {
  static std::shared_ptr<HostBridge> bridge;
  return bridge;
}

}  // namespace

void setHostBridge(std::shared_ptr<HostBridge> bridge) {
  installed() = std::move(bridge);
}

int GetSound() {
  // Held for the call, so a bridge replaced meanwhile stays alive until it returns.
  std::shared_ptr<HostBridge> bridge = installed();
  return bridge ? bridge->getSound() : kSoundFallback;
}

void QuitGame() {
  std::shared_ptr<HostBridge> bridge = installed();
  if (bridge) bridge->quitGame();
}
