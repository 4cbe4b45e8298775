#pragma once
// Runs actions. Every running action is stepped once per frame with the frame time, in the order
// the actions were added. A target is retained while it has actions, so an action's end callback
// may remove (and so release) its own target. Actions added while the manager is stepping take
// their first step in the next frame; removed ones are stopped and never stepped again.

#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  /// Starts `action` on `target` at once; with `paused` it waits until the target is resumed.
  /// An action that is already running elsewhere is not added again.
  void addAction(Ptr<Action> action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;
  /// Pauses every target that has running, unpaused actions and returns exactly those targets.
  std::vector<Ptr<Node>> pauseAllRunningActions();
  /// Resumes the targets pauseAllRunningActions returned.
  void resumeTargets(const std::vector<Ptr<Node>>& targets);

  /// One frame: steps every unpaused action by `dt`; finished actions stop and are removed.
  void update(float dt);

 private:
  struct Entry {
    Ptr<Action> action;
    Ptr<Node> target;
    bool removed = false;
  };
  struct TargetState {
    size_t actions = 0;
    bool paused = false;
  };
  void flag(Entry& entry);
  void sweep();

  std::vector<Entry> entries_;
  std::unordered_map<const Node*, TargetState> targets_;
  bool stepping_ = false;
  bool needsSweep_ = false;
};

}  // namespace engine
