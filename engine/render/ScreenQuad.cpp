#include "engine/render/ScreenQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool samePoint(const SDL_FPoint& p, const SDL_FPoint& q) {
  return p.x == q.x && p.y == q.y;
}
bool sameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool hasPoint(const SDL_Vertex* v, const int* triangle, const SDL_FPoint& p) {
  return samePoint(v[triangle[0]].position, p) || samePoint(v[triangle[1]].position, p) ||
         samePoint(v[triangle[2]].position, p);
}

// The whole texel nearest to `texel`, if it is that close (texture coordinates of tiles and frames
// are whole texels, give or take float rounding).
std::optional<int> wholeTexel(float texel) {
  const float nearest = std::round(texel);
  if (std::abs(texel - nearest) > 0.01f) return std::nullopt;
  return int(nearest);
}

// The source rectangle and mirrors of a picture whose texture coordinates are upright along the
// quad's edges: u changes only from `left` to `right`, v only from `top` to `bottom`.
std::optional<QuadCopy> uprightSource(const SDL_Vertex& topLeft, const SDL_Vertex& topRight,
                                      const SDL_Vertex& bottomRight, const SDL_Vertex& bottomLeft,
                                      int textureWidth, int textureHeight) {
  const SDL_FPoint &uvTL = topLeft.tex_coord, &uvTR = topRight.tex_coord,
                   &uvBR = bottomRight.tex_coord, &uvBL = bottomLeft.tex_coord;
  if (uvTL.x != uvBL.x || uvTR.x != uvBR.x || uvTL.y != uvTR.y || uvBL.y != uvBR.y)
    return std::nullopt;
  const auto u0 = wholeTexel(uvTL.x * float(textureWidth));
  const auto u1 = wholeTexel(uvTR.x * float(textureWidth));
  const auto v0 = wholeTexel(uvTL.y * float(textureHeight));
  const auto v1 = wholeTexel(uvBL.y * float(textureHeight));
  if (!u0 || !u1 || !v0 || !v1 || *u0 == *u1 || *v0 == *v1) return std::nullopt;
  QuadCopy copy;
  copy.source = {std::min(*u0, *u1), std::min(*v0, *v1), std::abs(*u1 - *u0), std::abs(*v1 - *v0)};
  copy.flip = (*u0 > *u1 ? SDL_FLIP_HORIZONTAL : 0) | (*v0 > *v1 ? SDL_FLIP_VERTICAL : 0);
  return copy;
}

bool sameColors(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                const SDL_Vertex& d) {
  return sameColor(a.color, b.color) && sameColor(a.color, c.color) && sameColor(a.color, d.color);
}

}  // namespace

std::optional<ScreenQuad> findScreenQuad(const SDL_Vertex* v, const int* t) {
  float left = v[t[0]].position.x, right = left;
  float top = v[t[0]].position.y, bottom = top;
  for (int i = 1; i < 6; ++i) {
    const SDL_FPoint& p = v[t[i]].position;
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  if (left == right || top == bottom) return std::nullopt;
  int corner[2][2] = {{-1, -1}, {-1, -1}};  // [bottom?][right?] → vertex index
  for (int i = 0; i < 6; ++i) {
    const SDL_FPoint& p = v[t[i]].position;
    if ((p.x != left && p.x != right) || (p.y != top && p.y != bottom)) return std::nullopt;
    int& slot = corner[p.y == bottom][p.x == right];
    // A corner named twice by different vertices could carry different colours or texels.
    if (slot >= 0 && slot != t[i]) return std::nullopt;
    slot = t[i];
  }
  for (const auto& row : corner) {
    if (row[0] < 0 || row[1] < 0) return std::nullopt;
  }
  ScreenQuad quad{corner[0][0], corner[0][1], corner[1][1], corner[1][0], false};
  const SDL_FPoint& topLeft = v[quad.topLeft].position;
  const SDL_FPoint& bottomRight = v[quad.bottomRight].position;
  quad.splitAlongFallingDiagonal = hasPoint(v, t, topLeft) && hasPoint(v, t, bottomRight) &&
                                   hasPoint(v, t + 3, topLeft) && hasPoint(v, t + 3, bottomRight);
  return quad;
}

std::optional<QuadCopy> straightCopyOf(const SDL_Vertex* v, const ScreenQuad& quad,
                                       int textureWidth, int textureHeight) {
  const SDL_Vertex& tl = v[quad.topLeft];
  const SDL_Vertex& tr = v[quad.topRight];
  const SDL_Vertex& br = v[quad.bottomRight];
  const SDL_Vertex& bl = v[quad.bottomLeft];
  if (!sameColors(tl, tr, br, bl)) return std::nullopt;
  QuadCopy copy;
  if (textureWidth > 0 && textureHeight > 0) {
    auto source = uprightSource(tl, tr, br, bl, textureWidth, textureHeight);
    if (!source) return std::nullopt;
    copy = *source;
  }
  copy.color = tl.color;
  copy.destination = {tl.position.x, tl.position.y, br.position.x - tl.position.x,
                      br.position.y - tl.position.y};
  return copy;
}

std::optional<QuadCopy> turnedCopyOf(const SDL_Vertex* corners, int textureWidth,
                                     int textureHeight) {
  const SDL_Vertex& bl = corners[0];
  const SDL_Vertex& br = corners[1];
  const SDL_Vertex& tr = corners[2];
  const SDL_Vertex& tl = corners[3];
  if (textureWidth <= 0 || textureHeight <= 0 || !sameColors(tl, tr, br, bl)) return std::nullopt;
  // The picture's x and y edges on screen (pixels, y down).
  const float ex = br.position.x - bl.position.x, ey = br.position.y - bl.position.y;
  const float fx = tl.position.x - bl.position.x, fy = tl.position.y - bl.position.y;
  const float width = std::hypot(ex, ey), height = std::hypot(fx, fy);
  if (width < 1 || height < 1) return std::nullopt;
  if (std::abs(ex * fx + ey * fy) > 1e-3f * width * height) return std::nullopt;  // sheared
  auto copy = uprightSource(tl, tr, br, bl, textureWidth, textureHeight);
  if (!copy) return std::nullopt;
  // Unmirrored, the picture's up is a quarter turn anticlockwise from its x edge; otherwise the
  // copy is turned like the x edge and shown upside down.
  if (ex * fy - ey * fx > 0) copy->flip ^= SDL_FLIP_VERTICAL;
  const float centreX = (bl.position.x + tr.position.x) / 2;
  const float centreY = (bl.position.y + tr.position.y) / 2;
  copy->destination = {centreX - width / 2, centreY - height / 2, width, height};
  copy->angle = std::atan2(ey, ex) * 180 / M_PI;
  copy->color = tl.color;
  return copy;
}

}  // namespace engine
