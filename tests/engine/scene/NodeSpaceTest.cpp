/*
 * Checks how a node's position, anchor, rotation and scale combine into the transform between its
 * own space and the world, in both directions. A box at a fixed place is the reference for single
 * nodes and bounding boxes, and a chain of three nodes shows the transforms being applied from the
 * innermost outwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "tests/engine/EngineTest.h"

using namespace engine;

namespace {

// Turning a node brings in float rounding, so coordinates are compared within a thousandth.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// A 100 × 50 node at (200, 100) with its anchor in the middle.
Ptr<Node> box() {
  auto node = Node::create();
  node->setContentSize({100, 50});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(200, 100);
  return node;
}

}  // namespace

TEST(NodeSpaceTest, LocalCornersLandWhereTheTransformSays) {
  struct Case {
    const char* what;
    float rotation, scaleX, scaleY;
    Vec2 localOrigin;  // world position of local (0, 0)
    Vec2 localTopRight;
  } cases[] = {
      {"plain", 0, 1, 1, {150, 75}, {250, 125}},
      {"scaled", 0, 2, 2, {100, 50}, {300, 150}},
      {"mirrored in x", 0, -1, 1, {250, 75}, {150, 125}},
      {"mirrored in y", 0, 1, -1, {150, 125}, {250, 75}},
      // Clockwise with y up: local +x turns towards world -y.
      {"rotated 90", 90, 1, 1, {175, 150}, {225, 50}},
      {"rotated 180", 180, 1, 1, {250, 125}, {150, 75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = box();
    node->setRotation(c.rotation);
    node->setScale(c.scaleX, c.scaleY);
    // For the turn by 90: local (0, 0) lies (-50, -25) from the anchor, which turns into (-25, 50)
    // and lands on (175, 150).
    expectNear(node->convertToWorldSpace({0, 0}), c.localOrigin);
    expectNear(node->convertToWorldSpace({100, 50}), c.localTopRight);
    // The anchor stays at the position whatever the transform.
    expectNear(node->convertToWorldSpace({50, 25}), {200, 100});
    expectNear(node->convertToNodeSpace(c.localTopRight), {100, 50});
    // The AR form measures from the anchor, so the node's position gives (0, 0) where
    // convertToNodeSpace would give (50, 25).
    expectNear(node->convertToNodeSpaceAR({200, 100}), {0, 0});
  }
}

TEST(NodeSpaceTest, NestedNodesComposeTheirParentsTransforms) {
  auto outer = Node::create();
  outer->setPosition(100, 0);
  outer->setScale(2);
  auto middle = Node::create();
  middle->setRotation(90);
  middle->setScaleX(-1);  // mirrored before it is turned
  auto inner = Node::create();
  inner->setPosition(10, 0);
  outer->addChild(middle);
  middle->addChild(inner);
  // inner's origin: (10, 0) mirrored → (−10, 0), turned 90° clockwise → (0, 10), scaled → (0, 20),
  // moved → (100, 20).
  expectNear(inner->convertToWorldSpace({0, 0}), {100, 20});
  expectNear(inner->convertToNodeSpace({100, 20}), {0, 0});
  // A point off inner's origin has to survive the whole chain: (3, -4) goes to (92, 26) in the
  // world and back.
  expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace({3, -4})), {3, -4});
}

TEST(NodeSpaceTest, BoundingBoxIsInTheParentsSpace) {
  auto node = box();
  EXPECT_EQ(node->boundingBox(), (Rect{150, 75, 100, 50}));
  node->setRotation(90);
  Rect turned = node->boundingBox();
  // The quarter turn swaps the sides about the centre (200, 100): 50 wide from x = 175, 100 high
  // from y = 50.
  EXPECT_NEAR(turned.minX(), 175, 1e-3);
  EXPECT_NEAR(turned.minY(), 50, 1e-3);
  EXPECT_NEAR(turned.size.width, 50, 1e-3);
  EXPECT_NEAR(turned.size.height, 100, 1e-3);
  node->setScaleX(-2);
  node->setRotation(0);
  EXPECT_EQ(node->boundingBox(), (Rect{100, 75, 200, 50})) << "a mirror keeps a positive size";
}
