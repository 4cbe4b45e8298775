#include "engine/schedule/ActionManager.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
  removeAllActions();
}

void ActionManager::addAction(Ptr<Action> action, Node* target, bool paused) {
  if (!action || !target || action->target()) return;
  auto [state, fresh] = targets_.try_emplace(target);
  if (fresh) state->second.paused = paused;
  ++state->second.actions;
  entries_.push_back({action, Ptr<Node>(target)});
  action->startWithTarget(target);
}

void ActionManager::flag(Entry& entry) {
  if (entry.removed) return;
  entry.removed = true;
  needsSweep_ = true;
  // Stopped actions let go of their target (a blink shows it again), also mid-step: composites
  // check their target after every callback and end there.
  if (entry.action->target()) entry.action->stop();
  auto state = targets_.find(entry.target.get());
  if (state != targets_.end() && --state->second.actions == 0) targets_.erase(state);
}

void ActionManager::removeAction(Action* action) {
  for (auto& entry : entries_)
    if (entry.action.get() == action) flag(entry);
  if (!stepping_) sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  for (auto& entry : entries_) {
    if (!entry.removed && entry.target.get() == target && entry.action->getTag() == tag) {
      flag(entry);
      break;
    }
  }
  if (!stepping_) sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  if (!targets_.count(target)) return;
  for (auto& entry : entries_)
    if (entry.target.get() == target) flag(entry);
  if (!stepping_) sweep();
}

void ActionManager::removeAllActions() {
  for (auto& entry : entries_) flag(entry);
  if (!stepping_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (auto& entry : entries_)
    if (!entry.removed && entry.target.get() == target && entry.action->getTag() == tag)
      return entry.action.get();
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  auto state = targets_.find(target);
  return state == targets_.end() ? 0 : state->second.actions;
}

void ActionManager::pauseTarget(Node* target) {
  auto state = targets_.find(target);
  if (state != targets_.end()) state->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  auto state = targets_.find(target);
  if (state != targets_.end()) state->second.paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  auto state = targets_.find(target);
  return state != targets_.end() && state->second.paused;
}

std::vector<Ptr<Node>> ActionManager::pauseAllRunningActions() {
  std::vector<Ptr<Node>> paused;
  for (auto& entry : entries_) {
    auto state = targets_.find(entry.target.get());
    if (entry.removed || state == targets_.end() || state->second.paused) continue;
    state->second.paused = true;
    paused.push_back(entry.target);
  }
  return paused;
}

void ActionManager::resumeTargets(const std::vector<Ptr<Node>>& targets) {
  for (auto& target : targets) resumeTarget(target.get());
}

void ActionManager::update(float dt) {
  stepping_ = true;
  // Actions added during this loop are appended beyond `count` and first step next frame. The
  // vector may grow while an action runs, so entries are reached by index and the action and its
  // target are held here for the duration of the step.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].removed) continue;
    auto state = targets_.find(entries_[i].target.get());
    if (state == targets_.end() || state->second.paused) continue;
    Ptr<Action> action = entries_[i].action;
    Ptr<Node> target = entries_[i].target;
    action->step(dt);
    // A callback inside the step may have removed this action (stopping its target, say).
    if (!entries_[i].removed && action->isDone()) {
      action->stop();
      flag(entries_[i]);
    }
  }
  stepping_ = false;
  sweep();
}

void ActionManager::sweep() {
  if (!needsSweep_) return;
  needsSweep_ = false;
  // Releasing a target may destroy it; do so after the list is consistent again.
  std::vector<Entry> swept;
  auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const Entry& e) { return !e.removed; });
  std::move(keep, entries_.end(), std::back_inserter(swept));
  entries_.erase(keep, entries_.end());
}

}  // namespace engine
