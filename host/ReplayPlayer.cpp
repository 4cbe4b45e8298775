/*
 * Feeds a parsed replay script into the running game. play takes events in order from next_, sends
 * the due ones on through playOne and stops at a wait or until line that is not over yet. shift_
 * moves the later frame numbers by the time such lines took, and advance counts the game time that
 * limits them. The caller therefore runs play before each tick and advance after it. The free
 * functions at the end find widgets by name for taps and waits.
 */
#include "host/ReplayPlayer.h"

#include <sstream>

#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "host/StateDump.h"

namespace host {

using Kind = ReplayEvent::Kind;

namespace {

// A stream prints 2.5 as "2.5", where std::to_string would give "2.500000".
std::string secondsText(double seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

}  // namespace

ReplayPlayer::ReplayPlayer(std::vector<ReplayEvent> events, std::string fileName)
    : events_(std::move(events)), fileName_(std::move(fileName)), stateReader_(collectState) {}

bool ReplayPlayer::play(uint64_t tick, engine::Application& app, std::string& error) {
  // Stops at the first event that is not due, so an earlier frame number placed after a later one
  // waits behind it.
  while (next_ < events_.size() && events_[next_].frame + shift_ <= tick) {
    const ReplayEvent& event = events_[next_];
    if (event.kind == Kind::Wait || event.kind == Kind::Until) {
      // A false from waitIsOver means either still holding or failed; error tells them apart, and
      // holding is a success for this tick.
      if (!waitIsOver(event, tick, error)) return error.empty();
      ++next_;
      continue;
    }
    ++next_;
    if (!playOne(event, app, error)) return false;
  }
  return true;
}

void ReplayPlayer::advance(double seconds) {
  // holding_ is set by the first check that fails, so the tick run right after that check is the
  // first one counted.
  if (holding_) heldSeconds_ += seconds;
}

std::string ReplayPlayer::lineText(const ReplayEvent& event) const {
  return fileName_ + ":" + std::to_string(event.line) + ": ";
}

bool ReplayPlayer::conditionIsMet(const ReplayEvent& event, uint64_t tick, std::string& seen,
                                  std::string& error) {
  if (!event.condition) return true;
  const auto outcome = event.condition->evaluate(stateReader_(tick), seen);
  if (outcome == StateCondition::Outcome::Ambiguous) {
    error = lineText(event) + "state member " + seen + ": write more of its path (frame " +
            std::to_string(tick) + ")";
  }
  // An ambiguous member also returns false, but with error set, which keeps waitIsOver from
  // replacing it with a time-out message.
  return outcome == StateCondition::Outcome::Met;
}

bool ReplayPlayer::waitIsOver(const ReplayEvent& event, uint64_t tick, std::string& error) {
  std::string seen;
  const bool over = event.kind == Kind::Wait ? widgetIsReady(event.widgetName)
                                             : conditionIsMet(event, tick, seen, error);
  if (over) {
    // Set, not added to: event.frame is the script's own number, so the difference is already the
    // total delay. A wait at frame 100 that ends at tick 130 gives 30, and an event at frame 110
    // then plays at tick 140. The event was due, so tick is never below event.frame.
    shift_ = tick - event.frame;  // the lines below count from now
    holding_ = false;
    heldSeconds_ = 0;
    return true;
  }
  // The small margin absorbs rounding when many frame times are summed. With a limit of 1 s and
  // steps of 1/60 s, the check after 60 held ticks may still succeed; the one after 61 reports the
  // time-out.
  if (error.empty() && holding_ && heldSeconds_ > event.waitSeconds + 1e-7) {
    const std::string within =
        " within " + secondsText(event.waitSeconds) + " s (frame " + std::to_string(tick);
    error = event.kind == Kind::Wait ? lineText(event) + "widget \"" + event.widgetName +
                                           "\" was not on screen and touchable" + within + ")"
                                     : lineText(event) + "state " + event.condition->text() +
                                           " was not met" + within + "; " + seen + ")";
  }
  holding_ = true;
  return false;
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
      // The centre is looked up when the tap is played, so it follows the layout of that moment.
      const auto centre = visibleNodeCentre(director.getRunningScene(), event.widgetName);
      if (!centre) {
        error = lineText(event) + "no visible widget named \"" + event.widgetName + "\" at frame " +
                std::to_string(event.frame);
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
    case Kind::Wait:  // play() holds the script on them
    case Kind::Until:
      return true;
    case Kind::Screenshot:
      if (screenshotTaker_) screenshotTaker_(event.widgetName);
      return true;
    case Kind::Quit:
      director.end();
      return true;
  }
  return true;
}

// A parent wins over its descendants, and an earlier child's whole subtree is searched before the
// next child. A hidden node ends the search below it.
engine::Node* visibleNode(engine::Node* root, const std::string& name) {
  if (!root || !root->isVisible()) return nullptr;
  if (root->getName() == name) return root;
  for (const auto& child : root->getChildren()) {
    if (engine::Node* found = visibleNode(child.get(), name)) return found;
  }
  return nullptr;
}

std::optional<engine::Vec2> visibleNodeCentre(engine::Node* root, const std::string& name) {
  const engine::Node* node = visibleNode(root, name);
  if (!node) return std::nullopt;
  const engine::Size size = node->getContentSize();
  // The centre is taken in the node's own coordinates and then converted, so the placing of its
  // ancestors is included.
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

bool widgetIsReady(const std::string& name) {
  engine::Director& director = engine::Director::instance();
  if (director.isChangingScene()) return false;
  auto* widget = dynamic_cast<engine::ui::Widget*>(visibleNode(director.getRunningScene(), name));
  // The cast gives null both for a missing node and for one that is not a widget. Later nodes of
  // the same name are not tried.
  if (!widget || !widget->isTouchEnabled()) return false;
  const engine::Size size = widget->getContentSize();
  const engine::Vec2 centre = widget->convertToWorldSpace({size.width / 2, size.height / 2});
  const engine::Size screen = director.getVisibleSize();
  // Only the centre has to be on screen, edges included, because that is the point a tap touches.
  return centre.x >= 0 && centre.y >= 0 && centre.x <= screen.width && centre.y <= screen.height;
}

}  // namespace host
