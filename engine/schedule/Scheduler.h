#pragma once
// The scheduler calls per-frame updates and interval callbacks once per frame, after the actions.
//
// Per-frame updates run in registration order; an owner that unschedules and schedules again moves
// to the end. Interval callbacks are keyed by (owner, key) and run after every per-frame update.
// Lists are never changed while they are walked: additions made during Scheduler::update take part
// from the next frame, removals are flagged at once (a removed entry is never called again) and
// swept at the end of the frame. A node target is retained while it is called, so it may remove
// and destroy itself inside its own update or callback.
//
// Owners are plain addresses: a Node (whose destructor unschedules it) or any engine service that
// wants a share of the frame (texture cache completions, armature ticks); a service must unschedule
// itself before it dies.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
 public:
  using Callback = std::function<void(float)>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Calls node->update(dt) every frame. Nothing happens if the node's update is scheduled already.
  void scheduleUpdate(Node* node, bool paused);
  /// Calls `callback(dt)` every frame on behalf of `owner` (one update per owner).
  void scheduleUpdate(Callback callback, const void* owner, bool paused = false);
  void unscheduleUpdate(const void* owner);
  bool isUpdateScheduled(const void* owner) const;

  /// An interval callback (one per owner and key; scheduling the key again changes the callback and
  /// timing in place, keeping the time it has run so far): every
  /// `interval` seconds (0: every frame), `repeat` + 1 calls in all (kRepeatForever: until
  /// unscheduled), the first after `delay`. A callback with an interval receives the time since its
  /// previous call. A node target is retained while its callback runs.
  void schedule(Callback callback, Node* target, const std::string& key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
  void schedule(Callback callback, const void* owner, const std::string& key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
  void unschedule(const void* owner, const std::string& key);
  bool isScheduled(const void* owner, const std::string& key) const;

  /// Removes the update and every interval callback of `owner`.
  void unscheduleAll(const void* owner);
  /// Removes everything (the director's reset).
  void unscheduleEverything();

  /// Paused entries are skipped (their interval time does not run on).
  void pauseTarget(const void* owner);
  void resumeTarget(const void* owner);
  bool isTargetPaused(const void* owner) const;

  /// One frame: every per-frame update, then every interval callback.
  void update(float dt);

 private:
  struct Entry;
  struct Owner;
  void add(std::unique_ptr<Entry> entry);
  Entry* findTimer(const void* owner, const std::string& key) const;
  void remove(Entry* entry);
  void runUpdates(float dt);
  void runTimers(float dt);
  void call(Entry& entry, float dt);
  void mergeAdditions();
  void sweep();

  std::vector<std::unique_ptr<Entry>> updates_;
  std::vector<std::unique_ptr<Entry>> timers_;
  std::vector<std::unique_ptr<Entry>> additions_;  // made during update(), merged after it
  std::unordered_map<const void*, Owner> owners_;
  bool iterating_ = false;
  bool needsSweep_ = false;
};

}  // namespace engine
