/*
 * Builds small trees of nodes and checks the order of children, lookup, the rule of one parent,
 * and what entering and leaving the stage does to callbacks and schedules. The fixture supplies
 * `scene`, which is running, and `frame()`, which advances the engine. A node added to the scene
 * enters and its schedules run; once it is removed they stop, for good or until it returns,
 * depending on the cleanup flag.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

namespace {

std::vector<int> tagsOf(const Node& parent) {
  std::vector<int> tags;
  for (auto& child : parent.getChildren()) tags.push_back(child->getTag());
  return tags;
}

// Records enter and exit with its name.
class Witness : public Node {
 public:
  static Ptr<Witness> create(std::string name, Log* log) {
    Ptr<Witness> w(new Witness());
    w->setName(std::move(name));
    w->log_ = log;
    return w;
  }
  // Logs before the base call, in which the children enter; logging after it would put the child's
  // line first.
  void onEnter() override {
    log_->push_back("enter " + getName());
    Node::onEnter();
  }
  // The reverse of onEnter: the base call lets the children exit, and the node's own line follows.
  void onExit() override {
    Node::onExit();
    log_->push_back("exit " + getName());
  }

 private:
  // Not owned, so the log must outlive the node.
  Log* log_ = nullptr;
};

}  // namespace

using NodeTreeTest = EngineTest;

TEST_F(NodeTreeTest, ChildrenSortByZThenArrival) {
  auto parent = Node::create();
  // The numbers after the child are its z and its tag. Tags 10 and 12 share z 1 and so keep the
  // order they were added in.
  parent->addChild(Node::create(), 1, 10);
  parent->addChild(Node::create(), -1, 11);
  parent->addChild(Node::create(), 1, 12);
  parent->addChild(Node::create(), 0, 13);
  EXPECT_EQ(tagsOf(*parent), (std::vector<int>{11, 13, 10, 12}));

  parent->reorderChild(parent->getChildByTag(10), 1);  // arrives anew among its equals
  EXPECT_EQ(tagsOf(*parent), (std::vector<int>{11, 13, 12, 10}));
  parent->reorderChild(parent->getChildByTag(12), -5);
  EXPECT_EQ(tagsOf(*parent), (std::vector<int>{12, 11, 13, 10}));
}

TEST_F(NodeTreeTest, LookupByTagAndName) {
  auto root = Node::create();
  auto child = Node::create();
  auto grandchild = Node::create();
  grandchild->setName("deep");
  child->addChild(grandchild);
  root->addChild(child, 0, 7);
  EXPECT_EQ(root->getChildByTag(7), child.get());
  EXPECT_EQ(root->getChildByTag(8), nullptr);
  EXPECT_EQ(root->findByName("deep"), grandchild.get());
  EXPECT_EQ(root->findByName("missing"), nullptr);
  EXPECT_TRUE(grandchild->isInSubtreeOf(root));
  EXPECT_FALSE(root->isInSubtreeOf(grandchild));
}

TEST_F(NodeTreeTest, AChildHasOneParent) {
  auto a = Node::create(), b = Node::create(), child = Node::create();
  a->addChild(child);
  b->addChild(child);  // refused: still a's
  EXPECT_EQ(child->getParent(), a.get());
  EXPECT_EQ(b->getChildrenCount(), 0u);
  a->addChild(a);  // a node cannot be its own child
  // The one child counted is `child` from the first call.
  EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTreeTest, EnterGoesParentFirstAndExitChildFirst) {
  Log log;
  auto parent = Witness::create("parent", &log);
  parent->addChild(Witness::create("child", &log));
  EXPECT_TRUE(log.empty()) << "nothing enters outside a running scene";
  scene->addChild(parent);
  // The local pointer keeps the parent alive after its removal, so it can still be asked whether
  // it runs.
  parent->removeFromParent();
  EXPECT_EQ(log, (Log{"enter parent", "enter child", "exit child", "exit parent"}));
  EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTreeTest, RemovalWithCleanupStopsActionsAndSchedulesAndReleases) {
  bool destroyed = false;
  auto probe = Probe::create(&destroyed);
  int updates = 0;
  probe->onUpdate = [&](float) { ++updates; };
  probe->scheduleUpdate();
  probe->schedule("tick", [&](float) { ++updates; });
  auto child = Node::create();
  child->schedule("child tick", [&](float) { ++updates; });
  probe->addChild(child);
  scene->addChild(probe);
  frame();
  // One frame makes three calls: onUpdate, the probe's tick and the child's tick.
  EXPECT_EQ(updates, 3);

  // Once the smart pointer is cleared the tree holds the last reference, so removal destroys the
  // probe and `raw` must not be used afterwards. The test still holds `child`, so a count that
  // stays at 3 shows that cleanup reached the child's schedule too.
  Node* raw = probe.get();
  probe = nullptr;
  raw->removeFromParent(true);
  EXPECT_TRUE(destroyed);
  frame();
  EXPECT_EQ(updates, 3);
}

TEST_F(NodeTreeTest, RemovalWithoutCleanupKeepsSchedulesForLater) {
  auto probe = Probe::create();
  int updates = 0;
  probe->onUpdate = [&](float) { ++updates; };
  probe->scheduleUpdate();
  scene->addChild(probe);
  probe->removeFromParent(false);
  frame();
  EXPECT_EQ(updates, 0) << "off stage: paused";
  // scheduleUpdate is not called again: the registration made before the removal is the one that
  // resumes.
  scene->addChild(probe);
  frame();
  EXPECT_EQ(updates, 1) << "back on stage: runs again";
}

TEST_F(NodeTreeTest, SchedulesMadeOffStageWaitForTheStage) {
  auto probe = Probe::create();
  int calls = 0;
  probe->schedule("tick", [&](float) { ++calls; });
  frame();
  EXPECT_EQ(calls, 0);
  scene->addChild(probe);
  frame();
  // One call and not two: the frame spent off stage is not made up for.
  EXPECT_EQ(calls, 1);
}
