/*
 * Keeps joined members in one vector and those added during a walk in another, and records a
 * removal as a flag, so indexes stay valid until sweep rebuilds the list.
 */
#include "run/RunObjectList.h"

#include <algorithm>

void RunObjectListCore::addMember(engine::Ptr<engine::Ref> member) {
  // A member removed but not yet swept does not count as contained, so it can be added again; the
  // sweep then drops the old entry and keeps the new one.
  if (!member || contains(member.get())) return;
  (walking_ > 0 ? waiting_ : entries_).push_back({std::move(member), false});
}

void RunObjectListCore::remove(const engine::Ref* member) {
  for (std::vector<Entry>* list : {&entries_, &waiting_})
    for (Entry& entry : *list)
      if (entry.member.get() == member) entry.removed = true;
}

bool RunObjectListCore::contains(const engine::Ref* member) const {
  auto live = [member](const Entry& e) { return !e.removed && e.member.get() == member; };
  return std::any_of(entries_.begin(), entries_.end(), live) ||
         std::any_of(waiting_.begin(), waiting_.end(), live);
}

void RunObjectListCore::sweep() {
  if (walking_ > 0) return;
  std::vector<Entry> kept, dropped;
  // Joined entries are read first, so they keep their order and the waiting ones go behind them.
  for (std::vector<Entry>* list : {&entries_, &waiting_})
    for (Entry& entry : *list) (entry.removed ? dropped : kept).push_back(std::move(entry));
  entries_ = std::move(kept);
  waiting_.clear();
  // The dropped members are released last, once the list is whole again: one that goes with them
  // may still call remove() or add() from its destructor.
}

std::size_t RunObjectListCore::size() const {
  auto live = [](const Entry& e) { return !e.removed; };
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                                  std::count_if(waiting_.begin(), waiting_.end(), live));
}
