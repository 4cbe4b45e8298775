#include "run/RunObjectList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

/// A run object in miniature: its number, and a count of the members destroyed so far.
struct Member : engine::Ref {
  Member(int id, int* destroyed, RunObjectList<Member>* leaveOnDestruction = nullptr)
      : id(id), destroyed(destroyed), list(leaveOnDestruction) {}
  ~Member() override {
    ++*destroyed;
    if (list) list->remove(this);  // as a run object leaves its list when it goes
  }
  int id;
  int* destroyed;
  RunObjectList<Member>* list;
};

class RunObjectListTest : public ::testing::Test {
 protected:
  /// Fills the list with members 1…n, which the list alone holds.
  void fill(int n) {
    for (int id = 1; id <= n; ++id) list.add(make(id));
  }
  engine::Ptr<Member> make(int id) {
    engine::Ptr<Member> member = engine::makeRef<Member>(id, &destroyed);
    made[id] = member.get();
    return member;
  }
  std::vector<int> walk() {
    std::vector<int> ids;
    list.forEach([&ids](Member& m) { ids.push_back(m.id); });
    return ids;
  }

  RunObjectList<Member> list;
  std::map<int, Member*> made;
  int destroyed = 0;
};

// What members do to the list while it is walked: (the member being visited, the list, the
// members by number, a maker of new members).
using Action = std::function<void(Member&, RunObjectList<Member>&, std::map<int, Member*>&,
                                  const std::function<engine::Ptr<Member>(int)>&)>;

TEST_F(RunObjectListTest, MembersJoinAndLeaveDuringAWalk) {
  struct Case {
    const char* what;
    int actor;  ///< the member that acts when visited
    Action action;
    std::vector<int> visited;  ///< during the walk in which it acts
    std::vector<int> after;    ///< a walk after the sweep
  };
  const Case cases[] = {
      {"nothing happens", 2, [](auto&, auto&, auto&, auto&) {}, {1, 2, 3}, {1, 2, 3}},
      {"the visited member leaves",
       2,
       [](Member& m, auto& l, auto&, auto&) { l.remove(&m); },
       {1, 2, 3},
       {1, 3}},
      {"a member yet to come is removed",
       1,
       [](auto&, auto& l, auto& by, auto&) { l.remove(by[2]); },
       {1, 3},
       {1, 3}},
      {"a member already visited is removed",
       3,
       [](auto&, auto& l, auto& by, auto&) { l.remove(by[1]); },
       {1, 2, 3},
       {2, 3}},
      {"a new member waits for the sweep",
       2,
       [](auto&, auto& l, auto&, auto& make) { l.add(make(4)); },
       {1, 2, 3},
       {1, 2, 3, 4}},
      {"a new member leaves before it joined",
       2,
       [](auto&, auto& l, auto& by, auto& make) {
         l.add(make(4));
         l.remove(by[4]);
       },
       {1, 2, 3},
       {1, 2, 3}},
      {"the visited member leaves and comes back",
       2,
       [](Member& m, auto& l, auto&, auto&) {
         l.remove(&m);
         l.add(engine::Ptr<Member>(&m));
       },
       {1, 2, 3},
       {1, 3, 2}},
      {"a member clears the list",
       2,
       [](auto&, auto& l, auto& by, auto&) {
         for (auto& [id, member] : by) l.remove(member);
       },
       {1, 2},
       {}},
      {"a member joins twice",
       1,
       [](Member& m, auto& l, auto&, auto&) { l.add(engine::Ptr<Member>(&m)); },
       {1, 2, 3},
       {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunObjectList<Member> fresh;
    std::swap(list, fresh);
    made.clear();
    fill(3);
    std::function<engine::Ptr<Member>(int)> maker = [this](int id) { return make(id); };
    std::vector<int> visited;
    list.forEach([&](Member& m) {
      if (visited.size() >= 10) return;  // a member that joins at once would be met for ever
      visited.push_back(m.id);
      if (m.id == c.actor) c.action(m, list, made, maker);
      EXPECT_EQ(m.id, visited.back());  // the visited member is alive to the end of its visit
    });
    EXPECT_EQ(visited, c.visited);
    list.sweep();
    EXPECT_EQ(walk(), c.after);
    EXPECT_EQ(list.size(), c.after.size());
  }
}

// The list is the members' only owner here: one that leaves during the walk lives until the
// sweep and goes with it.
TEST_F(RunObjectListTest, ALeavingMemberLivesUntilTheSweep) {
  fill(3);
  list.forEach([this](Member& m) {
    if (m.id == 2) list.remove(&m);
  });
  EXPECT_EQ(destroyed, 0);
  EXPECT_FALSE(list.contains(made[2]));
  EXPECT_EQ(list.size(), 2u);
  list.sweep();
  EXPECT_EQ(destroyed, 1);
}

// A sweep asked for inside a walk (by a member, or a nested walk) waits for the walk to end.
TEST_F(RunObjectListTest, NoSweepDuringAWalk) {
  fill(3);
  std::vector<int> visited;
  list.forEach([&](Member& m) {
    if (m.id == 1) {
      list.remove(made[3]);
      list.forEach([&](Member& inner) { list.sweep(); });
    }
    list.sweep();
    visited.push_back(m.id);
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 2}));
  EXPECT_EQ(destroyed, 0);
  list.sweep();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(walk(), (std::vector<int>{1, 2}));
}

// Members that leave their list from their destructor, when the sweep lets them go.
TEST_F(RunObjectListTest, MembersThatLeaveAsTheyGoAreSweptCleanly) {
  for (int id = 1; id <= 4; ++id) list.add(engine::makeRef<Member>(id, &destroyed, &list));
  list.forEach([this](Member& m) {
    if (m.id % 2 == 0) list.remove(&m);
  });
  list.sweep();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(walk(), (std::vector<int>{1, 3}));
}

TEST_F(RunObjectListTest, FindIfSkipsRemovedMembers) {
  fill(3);
  list.remove(made[2]);
  EXPECT_EQ(list.findIf([](Member& m) { return m.id >= 2; }), made[3]);
  EXPECT_EQ(list.findIf([](Member& m) { return m.id > 3; }), nullptr);
}

}  // namespace
