#include "host/ReplayPlayer.h"

#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace host {

using Kind = ReplayEvent::Kind;

ReplayPlayer::ReplayPlayer(std::vector<ReplayEvent> events, std::string fileName)
    : events_(std::move(events)), fileName_(std::move(fileName)) {}

bool ReplayPlayer::play(uint64_t tick, engine::Application& app, std::string& error) {
  while (next_ < events_.size() && events_[next_].frame <= tick) {
    if (!playOne(events_[next_++], app, error)) return false;
  }
  return true;
}

bool ReplayPlayer::playOne(const ReplayEvent& event, engine::Application& app, std::string& error) {
  engine::Director& director = engine::Director::instance();
  switch (event.kind) {
    case Kind::Touch:
      director.getTouchDispatcher().queueTouch(event.phase, event.touchId, event.point);
      return true;
    case Kind::Key:
      director.getKeyboardDispatcher().queueKey(event.keycode, event.pressed);
      return true;
    case Kind::Tap: {
      const auto centre = visibleNodeCentre(director.getRunningScene(), event.widgetName);
      if (!centre) {
        error = fileName_ + ":" + std::to_string(event.line) + ": no visible widget named \"" +
                event.widgetName + "\" at frame " + std::to_string(event.frame);
        return false;
      }
      director.getTouchDispatcher().queueTouch(engine::TouchPhase::Began, kTapTouchId, *centre);
      director.getTouchDispatcher().queueTouch(engine::TouchPhase::Ended, kTapTouchId, *centre);
      return true;
    }
    case Kind::Background:
      app.applicationDidEnterBackground();
      return true;
    case Kind::Foreground:
      app.applicationWillEnterForeground();
      return true;
  }
  return true;
}

std::optional<engine::Vec2> visibleNodeCentre(engine::Node* root, const std::string& name) {
  if (!root || !root->isVisible()) return std::nullopt;
  if (root->getName() == name) {
    const engine::Size size = root->getContentSize();
    return root->convertToWorldSpace({size.width / 2, size.height / 2});
  }
  for (const auto& child : root->getChildren()) {
    if (auto centre = visibleNodeCentre(child.get(), name)) return centre;
  }
  return std::nullopt;
}

}  // namespace host
