#pragma once
// A list of a run's objects (furniture, roommates, traps, missiles) that its members may join or
// leave at any time, also while it is being walked: a member that removes itself (or another) from
// inside a walk is skipped from then on but stays in the list, alive, until the next sweep; a
// member added during a walk waits for the sweep and is not visited before it. The world sweeps
// once per frame, at the start of its update, as the engine's scheduler does with its entries.

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

/// The list without its member type, so that it can be swept and counted where the members'
/// classes are not known.
class RunObjectListCore {
 public:
  /// Marks `member` removed: no walk visits it again. The list keeps it (and so keeps it alive)
  /// until the next sweep. Nothing happens for a member not in the list.
  void remove(const engine::Ref* member);
  /// Whether `member` is in the list (joined or waiting) and not removed.
  bool contains(const engine::Ref* member) const;
  /// Drops the removed members and lets the waiting ones join. Does nothing during a walk.
  void sweep();
  /// Members joined or waiting, not removed.
  std::size_t size() const;
  bool empty() const { return size() == 0; }

 protected:
  /// Adds `member` (once: a live member is not added twice). Outside a walk it joins at once;
  /// during a walk it waits for the next sweep.
  void addMember(engine::Ptr<engine::Ref> member);
  /// Calls `visit` for every joined member not removed, in the order they joined, until it returns
  /// false. Walks may nest. Returns the member at which the walk stopped, or null.
  template <class Visit>
  engine::Ref* walk(Visit&& visit) {
    Walking walking(*this);
    // Indexing, not iterators: nothing is inserted into or erased from entries_ during a walk.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].removed) continue;
      engine::Ref* member = entries_[i].member.get();
      if (!visit(member)) return member;
    }
    return nullptr;
  }

 private:
  struct Entry {
    engine::Ptr<engine::Ref> member;
    bool removed;
  };
  /// Counts a walk for as long as it lasts, however it ends.
  struct Walking {
    explicit Walking(RunObjectListCore& list) : list(list) { ++list.walking_; }
    ~Walking() { --list.walking_; }
    RunObjectListCore& list;
  };

  std::vector<Entry> entries_;
  std::vector<Entry> waiting_;
  int walking_ = 0;
};

template <class T>
class RunObjectList : public RunObjectListCore {
 public:
  void add(engine::Ptr<T> member) { addMember(engine::Ptr<engine::Ref>(member)); }

  /// Calls `visit(T&)` for every joined member not removed, in the order they joined.
  template <class Visit>
  void forEach(Visit&& visit) {
    walk([&visit](engine::Ref* member) {
      visit(static_cast<T&>(*member));
      return true;
    });
  }

  /// The first joined member not removed for which `test(T&)` holds, or null.
  template <class Test>
  T* findIf(Test&& test) {
    return static_cast<T*>(
        walk([&test](engine::Ref* member) { return !test(static_cast<T&>(*member)); }));
  }
};
