#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include "engine/base/Affine.h"

using namespace engine;

TEST(RectTest, ContainmentIncludesTheEdges) {
  const Rect r{10, 20, 30, 40};  // x 10..40, y 20..60
  struct Case {
    Vec2 point;
    bool inside;
  } cases[] = {
      {{10, 20}, true},      {{40, 60}, true},      {{25, 20}, true},
      {{40, 40}, true},      {{25, 40}, true},      {{9.99f, 40}, false},
      {{40.01f, 40}, false}, {{25, 60.01f}, false}, {{25, 19.99f}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(r.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST(RectTest, RectanglesThatOnlyTouchIntersect) {
  const Rect r{0, 0, 10, 10};
  struct Case {
    Rect other;
    bool intersects;
  } cases[] = {
      {{10, 0, 5, 5}, true},       // touching the right edge
      {{-5, 10, 5, 5}, true},      // touching only at the top-left corner
      {{2, 2, 2, 2}, true},        // inside
      {{-5, -5, 30, 30}, true},    // around
      {{10.01f, 0, 5, 5}, false},  // a hair to the right
      {{0, -5.01f, 5, 5}, false},  // a hair below
      {{3, 3, 0, 0}, true},        // an empty rectangle inside is a point
  };
  for (const auto& c : cases) {
    EXPECT_EQ(r.intersectsRect(c.other), c.intersects)
        << c.other.origin.x << "," << c.other.origin.y;
    EXPECT_EQ(c.other.intersectsRect(r), c.intersects) << "symmetric";
  }
}

TEST(AffineTest, InverseUndoesAndComposesInOrder) {
  Affine scale{2, 0, 0, 3, 0, 0};
  Affine move = Affine::translation(5, -1);
  Vec2 p{1, 1};
  EXPECT_EQ((move * scale).apply(p), (Vec2{7, 2}));  // scale first, then move
  Affine both = move * scale;
  Vec2 back = both.inverse().apply(both.apply({4, -2}));
  EXPECT_FLOAT_EQ(back.x, 4);
  EXPECT_FLOAT_EQ(back.y, -2);
}
