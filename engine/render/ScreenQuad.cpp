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

// The texture rectangle a quad shows and which of its corners (in order around it) show the
// source's corners: the whole texels of the corners' texture coordinates must be the four corners
// of one rectangle of the texture, in the same turn as the corners go round.
struct SourceCorners {
  SDL_Rect source;
  int topLeft, topRight, bottomRight, bottomLeft;
};

std::optional<SourceCorners> sourceCornersOf(const SDL_Vertex* const (&corners)[4],
                                             int textureWidth, int textureHeight) {
  int u[4], v[4];
  for (int i = 0; i < 4; ++i) {
    const auto texelU = wholeTexel(corners[i]->tex_coord.x * float(textureWidth));
    const auto texelV = wholeTexel(corners[i]->tex_coord.y * float(textureHeight));
    if (!texelU || !texelV) return std::nullopt;
    u[i] = *texelU, v[i] = *texelV;
  }
  const int u0 = *std::min_element(u, u + 4), u1 = *std::max_element(u, u + 4);
  const int v0 = *std::min_element(v, v + 4), v1 = *std::max_element(v, v + 4);
  if (u0 == u1 || v0 == v1) return std::nullopt;
  // Going round, each step changes exactly one of u and v (no corner repeats or skips across).
  SourceCorners found{{u0, v0, u1 - u0, v1 - v0}, -1, -1, -1, -1};
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4;
    if ((u[i] != u[next]) == (v[i] != v[next])) return std::nullopt;
    if ((u[i] != u0 && u[i] != u1) || (v[i] != v0 && v[i] != v1)) return std::nullopt;
    if (v[i] == v0) (u[i] == u0 ? found.topLeft : found.topRight) = i;
    if (v[i] == v1) (u[i] == u0 ? found.bottomLeft : found.bottomRight) = i;
  }
  if (found.topLeft < 0 || found.topRight < 0 || found.bottomLeft < 0 || found.bottomRight < 0) {
    return std::nullopt;
  }
  return found;
}

// A texture rectangle drawn onto a screen rectangle, by SDL_RenderCopyEx's terms: the corners
// show a rectangle of the texture (sourceCornersOf) and make a rectangle on screen too. Covers
// upright, mirrored and turned pictures, and frames stored turned.
std::optional<QuadCopy> rectangleCopy(const SDL_Vertex* const (&corners)[4], int textureWidth,
                                      int textureHeight) {
  const auto found = sourceCornersOf(corners, textureWidth, textureHeight);
  if (!found) return std::nullopt;
  const int sourceTopLeft = found->topLeft, sourceTopRight = found->topRight;
  const int sourceBottomLeft = found->bottomLeft;
  // The source's x and y edges on screen (pixels, y down).
  const SDL_FPoint& origin = corners[sourceTopLeft]->position;
  const float ex = corners[sourceTopRight]->position.x - origin.x;
  const float ey = corners[sourceTopRight]->position.y - origin.y;
  const float fx = corners[sourceBottomLeft]->position.x - origin.x;
  const float fy = corners[sourceBottomLeft]->position.y - origin.y;
  const float width = std::hypot(ex, ey), height = std::hypot(fx, fy);
  if (width <= 0 || height <= 0) return std::nullopt;
  if (std::abs(ex * fx + ey * fy) > 1e-3f * width * height) return std::nullopt;  // sheared
  QuadCopy copy;
  copy.source = found->source;
  // SDL turns the copy clockwise about its centre after mirroring it. Unmirrored, the source's y
  // edge is a quarter turn clockwise from its x edge; otherwise it is shown upside down.
  copy.angle = std::atan2(ey, ex) * 180 / M_PI;
  if (ex * fy - ey * fx < 0) copy.flip = SDL_FLIP_VERTICAL;
  const double quarterTurns = std::round(copy.angle / 90);
  if (std::abs(copy.angle - quarterTurns * 90) < 1e-3) copy.angle = quarterTurns * 90;
  if (std::abs(copy.angle) == 180) {  // a half turn is both mirrors: the straight copy is faster
    copy.angle = 0;
    copy.flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
  }
  const float centreX = (corners[0]->position.x + corners[2]->position.x) / 2;
  const float centreY = (corners[0]->position.y + corners[2]->position.y) / 2;
  copy.destination = {centreX - width / 2, centreY - height / 2, width, height};  // before the turn
  copy.color = corners[0]->color;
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
  if (textureWidth > 0 && textureHeight > 0) {
    return rectangleCopy({&tl, &tr, &br, &bl}, textureWidth, textureHeight);
  }
  QuadCopy fill;
  fill.color = tl.color;
  fill.destination = {tl.position.x, tl.position.y, br.position.x - tl.position.x,
                      br.position.y - tl.position.y};
  return fill;
}

std::optional<PictureQuad> pictureQuadOf(const SDL_Vertex* const (&corners)[4], int textureWidth,
                                         int textureHeight) {
  if (textureWidth <= 0 || textureHeight <= 0 ||
      !sameColors(*corners[0], *corners[1], *corners[2], *corners[3])) {
    return std::nullopt;
  }
  const auto found = sourceCornersOf(corners, textureWidth, textureHeight);
  if (!found) return std::nullopt;
  const MappedQuad place{corners[found->topLeft]->position, corners[found->topRight]->position,
                         corners[found->bottomRight]->position,
                         corners[found->bottomLeft]->position};
  if (!isDrawableParallelogram(place)) return std::nullopt;
  return PictureQuad{found->source, place, corners[0]->color};
}

std::optional<PictureQuad> pictureQuadOf(const SDL_Vertex* v, const int* t, int textureWidth,
                                         int textureHeight) {
  // The triangles share one edge, by vertex index: their other corners sit across it.
  int shared[2], count = 0, ownFirst = -1, ownSecond = -1;
  for (int i = 0; i < 3; ++i) {
    const bool inSecond = t[i] == t[3] || t[i] == t[4] || t[i] == t[5];
    if (inSecond && count < 2) shared[count++] = t[i];
    if (!inSecond) ownFirst = t[i];
  }
  for (int i = 3; i < 6; ++i) {
    if (t[i] != t[0] && t[i] != t[1] && t[i] != t[2]) ownSecond = t[i];
  }
  if (count != 2 || ownFirst < 0 || ownSecond < 0) return std::nullopt;
  return pictureQuadOf({&v[ownFirst], &v[shared[0]], &v[ownSecond], &v[shared[1]]}, textureWidth,
                       textureHeight);
}

std::optional<QuadCopy> turnedCopyOf(const SDL_Vertex* corners, int textureWidth,
                                     int textureHeight) {
  const SDL_Vertex& bl = corners[0];
  const SDL_Vertex& br = corners[1];
  const SDL_Vertex& tr = corners[2];
  const SDL_Vertex& tl = corners[3];
  if (textureWidth <= 0 || textureHeight <= 0 || !sameColors(tl, tr, br, bl)) return std::nullopt;
  // Tiny quads keep the rasteriser: a turned copy of a pixel or less rounds to nothing.
  if (std::hypot(br.position.x - bl.position.x, br.position.y - bl.position.y) < 1 ||
      std::hypot(tl.position.x - bl.position.x, tl.position.y - bl.position.y) < 1) {
    return std::nullopt;
  }
  return rectangleCopy({&bl, &br, &tr, &tl}, textureWidth, textureHeight);
}

}  // namespace engine
