/*
 * Small value types for layout arithmetic. A Rect stores one corner and a size and derives its far
 * edges and centre on each call, so containment, intersection and union all work from the same min
 * and max edges. Nothing normalises a negative size: such a Rect has a max edge below its min edge
 * and contains no point.
 */
#pragma once
// Points, sizes and axis-aligned rectangles in design points (origin bottom left, y up).

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares the components exactly, with no tolerance, so values reached by different float
  // arithmetic may differ, and a NaN component makes a vector unequal even to itself.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

/// Rectangle as (left, bottom, width, height). Containment and intersection include the edges:
/// two rectangles that only touch do intersect.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr float minX() const { return origin.x; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midY() const { return origin.y + size.height / 2; }

  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  constexpr bool intersectsRect(const Rect& r) const {
    // Looks for a gap on either axis and negates the answer. A rectangle ending at x = 10 meets
    // one starting at 10, as 10 < 10 is false, but not one starting at 10.5.
    return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
  }
  /// Smallest rectangle holding both.
  Rect unionWith(const Rect& r) const {
    // An empty Rect is not skipped: joining a default one stretches the result to the origin.
    float x0 = std::min(minX(), r.minX()), y0 = std::min(minY(), r.minY());
    float x1 = std::max(maxX(), r.maxX()), y1 = std::max(maxY(), r.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace engine
