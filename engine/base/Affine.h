#pragma once
// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include "engine/base/Geometry.h"

namespace engine {

struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine identity() { return {}; }
  static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// (*this) after `inner`: first inner, then this. parentWorld * childLocal gives childWorld.
  Affine operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Affine inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  /// Axis-aligned bounds of a rectangle after transformation.
  Rect applyToRect(const Rect& r) const;
};

inline Rect Affine::applyToRect(const Rect& r) const {
  Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
               apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
