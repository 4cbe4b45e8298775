#include "host/FrameTimeLog.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <typeinfo>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "host/StateDump.h"

namespace host {
namespace {

// The node whose class names the screen (see runningScreenName).
const engine::Node* screenNode() {
  const engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (!scene) return nullptr;
  if (typeid(*scene) == typeid(engine::Scene) && !scene->getChildren().empty())
    return scene->getChildren().front().get();
  return scene;
}

}  // namespace

std::string runningScreenName() {
  const engine::Node* node = screenNode();
  return node ? readableTypeName(typeid(*node)) : "none";
}

int FrameTimeLog::screenIndex() {
  const engine::Node* node = screenNode();
  if (node == lastScreenNode_ && lastScreen_ >= 0) return lastScreen_;
  lastScreenNode_ = node;
  const std::string name = runningScreenName();
  lastScreen_ = -1;
  for (size_t i = 0; i < screens_.size() && lastScreen_ < 0; ++i)
    if (screens_[i] == name) lastScreen_ = int(i);
  if (lastScreen_ < 0) {
    screens_.push_back(name);
    lastScreen_ = int(screens_.size()) - 1;
  }
  return lastScreen_;
}

void FrameTimeLog::record(uint64_t tick, double workSeconds) {
  frames_.push_back({tick, workSeconds * 1000, screenIndex()});
}

bool FrameTimeLog::write(const std::string& path, std::string& error) const {
  std::ofstream out(path);
  for (const Frame& frame : frames_)
    out << frame.tick << '\t' << frame.milliseconds << '\t' << screens_[frame.screen] << '\n';
  if (!out) {
    error = "cannot write the frame times to " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace host
