/*
 * Runs per-frame updates and timed callbacks from two lists that own the entries, while owners_
 * indexes the same entries by owner through raw pointers. add() and remove() change the index at
 * once, so lookups are right even in the middle of a frame, but the lists change later: update()
 * walks updates_, then timers_, then merges what was added and sweeps out what was flagged.
 * Entries are destroyed in sweep() during normal running, which is what keeps the raw pointers and
 * the references held across callbacks valid.
 */
#include "engine/schedule/Scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::Entry {
  // Serves only as a map key and is never dereferenced.
  const void* owner = nullptr;
  Node* node = nullptr;  // retained while called; for updates without a callback, node->update
  std::string key;       // empty for per-frame updates
  // Shared so that a callback may replace or unschedule itself while it runs.
  std::shared_ptr<Callback> callback;
  bool isUpdate = false;
  float interval = 0;
  float delay = 0;
  unsigned repeat = kRepeatForever;
  unsigned calls = 0;
  // Seconds gathered towards the next call; frames spent paused add nothing.
  double elapsed = 0;
  bool paused = false;
  bool removed = false;
};

// What one owner has scheduled, so that lookups and pausing never walk the whole lists.
struct Scheduler::Owner {
  // Neither pointer kind owns its entry; remove() takes them out of here before the sweep can
  // destroy the entry.
  Entry* update = nullptr;
  std::vector<Entry*> timers;
  bool paused = false;

  bool empty() const { return !update && timers.empty(); }
};

// Defined here because Entry and Owner are complete only in this file, and destroying the lists
// needs the full types.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Node* node, bool paused) {
  if (isUpdateScheduled(node)) return;
  auto entry = std::make_unique<Entry>();
  entry->owner = node;
  entry->node = node;
  entry->isUpdate = true;
  entry->paused = paused;
  add(std::move(entry));
}

void Scheduler::scheduleUpdate(Callback callback, const void* owner, bool paused) {
  if (isUpdateScheduled(owner)) return;
  auto entry = std::make_unique<Entry>();
  entry->owner = owner;
  entry->callback = std::make_shared<Callback>(std::move(callback));
  entry->isUpdate = true;
  entry->paused = paused;
  add(std::move(entry));
}

void Scheduler::schedule(Callback callback, Node* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
  // The cast selects the overload for plain owners; without it this function would call itself.
  schedule(std::move(callback), static_cast<const void*>(target), key, interval, repeat, delay,
           paused);
  // Never null: the call above either changed an existing entry or indexed a new one at once, even
  // during update().
  findTimer(target, key)->node = target;
}

void Scheduler::schedule(Callback callback, const void* owner, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
  if (Entry* existing = findTimer(owner, key)) {
    // Scheduling a key again changes it where it stands; its time so far still counts.
    existing->callback = std::make_shared<Callback>(std::move(callback));
    // The count of calls and the paused state stay as they are, so a new delay matters only if the
    // timer has not fired yet.
    existing->interval = std::max(0.0f, interval);
    existing->repeat = repeat;
    existing->delay = std::max(0.0f, delay);
    return;
  }
  auto entry = std::make_unique<Entry>();
  entry->owner = owner;
  entry->key = key;
  entry->callback = std::make_shared<Callback>(std::move(callback));
  entry->interval = std::max(0.0f, interval);
  entry->repeat = repeat;
  entry->delay = std::max(0.0f, delay);
  entry->paused = paused;
  add(std::move(entry));
}

Scheduler::Entry* Scheduler::findTimer(const void* owner, const std::string& key) const {
  auto found = owners_.find(owner);
  if (found == owners_.end()) return nullptr;
  for (Entry* e : found->second.timers)
    if (e->key == key) return e;
  return nullptr;
}

void Scheduler::add(std::unique_ptr<Entry> entry) {
  Owner& owner = owners_[entry->owner];
  // An entry added to a paused owner starts paused, whatever the caller asked for.
  entry->paused = entry->paused || owner.paused;
  // Taken before the move below; the entry stays at the same heap address when the list that owns
  // it grows or is reordered.
  Entry* raw = entry.get();
  if (raw->isUpdate)
    owner.update = raw;
  else
    owner.timers.push_back(raw);
  // The walks in update() test the list size on every turn, so appending directly would run the
  // new entry in the same frame.
  if (iterating_)
    additions_.push_back(std::move(entry));
  else
    (raw->isUpdate ? updates_ : timers_).push_back(std::move(entry));
}

// Flags the entry and drops it from its owner's index; the lists are swept after the next frame.
void Scheduler::remove(Entry* entry) {
  if (entry->removed) return;
  entry->removed = true;
  needsSweep_ = true;
  auto found = owners_.find(entry->owner);
  if (found != owners_.end()) {
    Owner& owner = found->second;
    if (owner.update == entry) owner.update = nullptr;
    std::erase(owner.timers, entry);
    // The owner's pause goes with it: anything scheduled for it later starts unpaused unless the
    // caller asks otherwise.
    if (owner.empty()) owners_.erase(found);
  }
  // Captured objects go now (a running callback keeps its own share until it returns).
  entry->callback.reset();
}

void Scheduler::unscheduleUpdate(const void* owner) {
  auto found = owners_.find(owner);
  if (found != owners_.end() && found->second.update) remove(found->second.update);
}

bool Scheduler::isUpdateScheduled(const void* owner) const {
  auto found = owners_.find(owner);
  return found != owners_.end() && found->second.update;
}

void Scheduler::unschedule(const void* owner, const std::string& key) {
  if (Entry* e = findTimer(owner, key)) remove(e);
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const {
  return findTimer(owner, key) != nullptr;
}

void Scheduler::unscheduleAll(const void* owner) {
  auto found = owners_.find(owner);
  if (found == owners_.end()) return;
  // A copy, because each remove() erases from the owner's own vector and the last one erases the
  // owner.
  std::vector<Entry*> entries = found->second.timers;
  if (found->second.update) entries.push_back(found->second.update);
  for (Entry* e : entries) remove(e);  // the last removal erases the owner
}

void Scheduler::unscheduleEverything() {
  // Collected first, since remove() may erase from owners_ during the walk. Removed entries live
  // until the sweep, so these pointers hold even if releasing one callback unschedules another
  // entry.
  std::vector<Entry*> entries;
  for (auto& [owner, state] : owners_) {
    entries.insert(entries.end(), state.timers.begin(), state.timers.end());
    if (state.update) entries.push_back(state.update);
  }
  for (Entry* e : entries) remove(e);
}

void Scheduler::pauseTarget(const void* owner) {
  auto found = owners_.find(owner);
  if (found == owners_.end()) return;
  Owner& state = found->second;
  // Kept on the owner as well, so that add() can apply it to entries scheduled later.
  state.paused = true;
  if (state.update) state.update->paused = true;
  for (Entry* e : state.timers) e->paused = true;
}

void Scheduler::resumeTarget(const void* owner) {
  auto found = owners_.find(owner);
  if (found == owners_.end()) return;
  Owner& state = found->second;
  state.paused = false;
  // Also wakes an entry that was itself scheduled as paused while its owner was not.
  if (state.update) state.update->paused = false;
  for (Entry* e : state.timers) e->paused = false;
}

bool Scheduler::isTargetPaused(const void* owner) const {
  auto found = owners_.find(owner);
  return found != owners_.end() && found->second.paused;
}

void Scheduler::update(float dt) {
  iterating_ = true;
  runUpdates(dt);
  runTimers(dt);
  iterating_ = false;
  // Must precede the sweep, so that an entry both added and removed within this frame is swept
  // with the rest.
  mergeAdditions();
  sweep();
}

void Scheduler::runUpdates(float dt) {
  for (size_t i = 0; i < updates_.size(); ++i) {
    Entry& entry = *updates_[i];
    if (!entry.removed && !entry.paused) call(entry, dt);
  }
}

void Scheduler::runTimers(float dt) {
  for (size_t i = 0; i < timers_.size(); ++i) {
    Entry& entry = *timers_[i];
    if (entry.removed || entry.paused) continue;
    entry.elapsed += dt;
    // The first call waits for the delay, later ones for the interval.
    double due = entry.calls == 0 && entry.delay > 0 ? entry.delay : entry.interval;
    // With delay 2 and interval 0.5, due is 2 for the first call and 0.5 afterwards. The small
    // margin accepts a sum of frame times that rounding leaves just short.
    if (entry.elapsed + 1e-6 < due) continue;
    float since = entry.interval == 0 && entry.calls > 0 ? dt : float(entry.elapsed);
    // The overshoot is not carried over: with interval 0.5 and frames of 0.2, the call comes at
    // 0.6, receives 0.6, and counting restarts from 0. A timer is called at most once per frame.
    entry.elapsed = 0;
    ++entry.calls;
    // repeat counts the calls after the first: with repeat 2, the third call is the last, as 3 >
    // 2.
    bool last = entry.repeat != kRepeatForever && entry.calls > entry.repeat;
    call(entry, since);
    if (last) remove(&entry);
  }
}

void Scheduler::call(Entry& entry, float dt) {
  // Holds the node until this function returns, even if its update or callback drops the last
  // other reference. It is null for plain owners, which always come with a callback.
  Ptr<Node> keepAlive(entry.node);
  if (!entry.callback) {
    entry.node->update(dt);
    return;
  }
  std::shared_ptr<Callback> running = entry.callback;
  (*running)(dt);
}

void Scheduler::mergeAdditions() {
  for (auto& entry : additions_) (entry->isUpdate ? updates_ : timers_).push_back(std::move(entry));
  additions_.clear();
}

void Scheduler::sweep() {
  if (!needsSweep_) return;
  needsSweep_ = false;
  // Callbacks destroyed here may release nodes whose destructors unschedule: collect first, destroy
  // once the lists are consistent again.
  std::vector<std::unique_ptr<Entry>> swept;
  for (auto* list : {&updates_, &timers_, &additions_}) {
    // Stable, so the survivors keep their registration order: A, B (removed), C becomes A, C with
    // B at the end, ready to move out.
    auto keep = std::stable_partition(list->begin(), list->end(),
                                      [](const std::unique_ptr<Entry>& e) { return !e->removed; });
    std::move(keep, list->end(), std::back_inserter(swept));
    list->erase(keep, list->end());
  }
}

}  // namespace engine
