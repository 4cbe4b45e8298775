#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/QuadTexCoords.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

SDL_Color toSdl(Color4B c) {
  return {c.r, c.g, c.b, c.a};
}

constexpr int kQuadIndices[6] = {kQuadBottomLeft, kQuadBottomRight, kQuadTopRight,
                                 kQuadBottomLeft, kQuadTopRight,    kQuadTopLeft};

// Batches are drawn every frame: their converted vertices and indices keep their storage.
std::vector<SDL_Vertex>& scratchVertices() {
  static thread_local std::vector<SDL_Vertex> vertices;
  return vertices;
}
std::vector<int>& scratchIndices() {
  static thread_local std::vector<int> indices;
  return indices;
}

bool samePoint(const SDL_FPoint& p, const SDL_FPoint& q) {
  return p.x == q.x && p.y == q.y;
}

// If triangles (t[0..2]) and (t[3..5]) make an axis-aligned rectangle on screen split along its
// falling diagonal (top left to bottom right), re-splits it along the rising one.
void resplitFallingQuad(const SDL_Vertex* v, int* t) {
  float xs[2] = {v[t[0]].position.x, v[t[0]].position.x};
  float ys[2] = {v[t[0]].position.y, v[t[0]].position.y};
  for (int i = 1; i < 6; ++i) {
    const SDL_FPoint& p = v[t[i]].position;
    xs[0] = std::min(xs[0], p.x), xs[1] = std::max(xs[1], p.x);
    ys[0] = std::min(ys[0], p.y), ys[1] = std::max(ys[1], p.y);
  }
  int corner[2][2] = {{-1, -1}, {-1, -1}};  // [bottom?][right?] → vertex index
  for (int i = 0; i < 6; ++i) {
    const SDL_FPoint& p = v[t[i]].position;
    const bool onX = p.x == xs[0] || p.x == xs[1], onY = p.y == ys[0] || p.y == ys[1];
    if (!onX || !onY) return;
    corner[p.y == ys[1]][p.x == xs[1]] = t[i];
  }
  for (auto& row : corner) {
    for (int index : row) {
      if (index < 0) return;
    }
  }
  const SDL_FPoint& topLeft = v[corner[0][0]].position;
  const SDL_FPoint& bottomRight = v[corner[1][1]].position;
  auto hasPoint = [&](const int* tri, const SDL_FPoint& p) {
    return samePoint(v[tri[0]].position, p) || samePoint(v[tri[1]].position, p) ||
           samePoint(v[tri[2]].position, p);
  };
  const bool sharesFallingDiagonal = hasPoint(t, topLeft) && hasPoint(t, bottomRight) &&
                                     hasPoint(t + 3, topLeft) && hasPoint(t + 3, bottomRight);
  if (!sharesFallingDiagonal) return;
  const int resplit[6] = {corner[0][0], corner[0][1], corner[1][0],
                          corner[0][1], corner[1][1], corner[1][0]};
  std::copy(resplit, resplit + 6, t);
}

// SDL 2.26's software renderer draws two triangles that make an axis-aligned rectangle as one
// straight copy, and for mirrored or turned texture coordinates that copy comes out wrong when the
// triangles share the falling diagonal. Quads split along the rising diagonal stay on its (correct)
// triangle path.
void avoidBrokenQuadCopies(const SDL_Vertex* vertices, std::vector<int>& indices) {
  for (size_t t = 0; t + 6 <= indices.size(); t += 3) resplitFallingQuad(vertices, &indices[t]);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, Size designSize) : sdl_(sdl), design_(designSize) {
  // Colour quads (no texture) take the renderer's blend mode: they must blend by their alpha.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  updateScale();
}

void Renderer::updateScale() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  outputHeight_ = h;
  pixelsPerPointX_ = design_.width > 0 ? float(w) / design_.width : 1;
  pixelsPerPointY_ = design_.height > 0 ? float(h) / design_.height : 1;
}

int Renderer::outputWidth() const {
  int w = 0;
  SDL_GetRendererOutputSize(sdl_, &w, nullptr);
  return w;
}

int Renderer::outputHeight() const {
  int h = 0;
  SDL_GetRendererOutputSize(sdl_, nullptr, &h);
  return h;
}

void Renderer::toPixels(Vec2 p, float& x, float& y) const {
  x = p.x * pixelsPerPointX_;
  y = float(outputHeight_) - p.y * pixelsPerPointY_;
}

void Renderer::beginFrame(Color4B clear) {
  updateScale();  // the window may have been resized since the last frame
  clips_.clear();
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(sdl_);
  drawCalls_ = 0;
}

void Renderer::endFrame() {
  if (beforePresent_) beforePresent_();
  SDL_RenderPresent(sdl_);
}

SDL_Surface* Renderer::readPixels() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) return nullptr;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!picture) return nullptr;
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels,
                           picture->pitch) != 0) {
    SDL_FreeSurface(picture);
    return nullptr;
  }
  return picture;
}

void Renderer::setDesignSize(Size size) {
  design_ = size;
  updateScale();
}

bool Renderer::clippedAway() const {
  return !clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0);
}

SDL_Texture* Renderer::prepareTexture(Texture* texture, Color4B tint) {
  SDL_Texture* sdlTexture = texture->sdlTexture(sdl_);
  if (!sdlTexture) return nullptr;
  SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(sdlTexture, tint.a);
  return sdlTexture;
}

bool Renderer::drawAxisAligned(const Quad& quad, const Affine& toWorld, Size size) {
  // Straight copies are the software renderer's fast path (and SDL 2.26 mis-samples some
  // axis-aligned geometry quads there), so unturned quads never go through geometry.
  if (toWorld.b != 0 || toWorld.c != 0 || quad.rotated) return false;
  float x0, y0, x1, y1;
  toPixels(toWorld.apply({0, 0}), x0, y0);
  toPixels(toWorld.apply({size.width, size.height}), x1, y1);
  const SDL_FRect destination{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0),
                              std::abs(y1 - y0)};
  if (!quad.texture) {
    SDL_SetRenderDrawColor(sdl_, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
    SDL_RenderFillRectF(sdl_, &destination);
    return true;
  }
  SDL_Texture* sdlTexture = prepareTexture(quad.texture, quad.color);
  if (!sdlTexture) return true;
  // A negative scale mirrors, and so does a flip: two of them cancel out.
  const bool mirrorX = (toWorld.a < 0) != quad.flipX;
  const bool mirrorY = (toWorld.d < 0) != quad.flipY;
  const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  const SDL_Rect source{int(std::lround(quad.source.minX())), int(std::lround(quad.source.minY())),
                        int(std::lround(quad.source.size.width)),
                        int(std::lround(quad.source.size.height))};
  SDL_RenderCopyExF(sdl_, sdlTexture, &source, &destination, 0, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
  return true;
}

void Renderer::drawQuad(const Quad& quad, const Affine& toWorld, Size size) {
  if (clippedAway() || quad.color.a == 0) return;
  ++drawCalls_;
  if (drawAxisAligned(quad, toWorld, size)) return;
  SDL_Texture* sdlTexture = nullptr;
  if (quad.texture) {
    sdlTexture = prepareTexture(quad.texture, {255, 255, 255, 255});
    if (!sdlTexture) return;
  }
  const Vec2 local[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  const std::array<Vec2, 4> uv = quad.texture
                                     ? quadTexCoords(quad.texture->contentSize(), quad.source,
                                                     quad.rotated, quad.flipX, quad.flipY)
                                     : std::array<Vec2, 4>{};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    toPixels(toWorld.apply(local[i]), vertices[i].position.x, vertices[i].position.y);
    vertices[i].color = toSdl(quad.color);
    vertices[i].tex_coord = {uv[i].x, uv[i].y};
  }
  std::vector<int>& indices = scratchIndices();
  indices.assign(kQuadIndices, kQuadIndices + 6);
  if (sdlTexture) avoidBrokenQuadCopies(vertices, indices);
  SDL_RenderGeometry(sdl_, sdlTexture, vertices, 4, indices.data(), 6);
}

void Renderer::drawTexture(Texture* texture, const Rect& source, bool rotated,
                           const Affine& toWorld, Size size, Color4B tint, bool flipX, bool flipY) {
  if (!texture || texture->pixelsWide() <= 0 || texture->pixelsHigh() <= 0) return;
  drawQuad({texture, source, rotated, flipX, flipY, tint}, toWorld, size);
}

void Renderer::fillRect(const Affine& toWorld, Size size, Color4B color) {
  drawQuad({nullptr, {}, false, false, false, color}, toWorld, size);
}

void Renderer::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty() || clippedAway()) return;
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    sdlTexture = prepareTexture(texture, {255, 255, 255, 255});
    if (!sdlTexture) return;
  }
  for (int index : indices) {
    if (index < 0 || size_t(index) >= vertices.size()) return;
  }
  std::vector<SDL_Vertex>& converted = scratchVertices();
  converted.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    toPixels(vertices[i].position, converted[i].position.x, converted[i].position.y);
    converted[i].color = toSdl(vertices[i].color);
    converted[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
  }
  std::vector<int>& split = scratchIndices();
  split = indices;
  if (sdlTexture) avoidBrokenQuadCopies(converted.data(), split);
  SDL_RenderGeometry(sdl_, sdlTexture, converted.data(), int(converted.size()), split.data(),
                     int(split.size()));
  ++drawCalls_;
}

void Renderer::pushClip(const Rect& worldRect) {
  float left, top, right, bottom;
  toPixels({worldRect.minX(), worldRect.maxY()}, left, top);
  toPixels({worldRect.maxX(), worldRect.minY()}, right, bottom);
  PixelRect clip;
  clip.x = int(std::lround(left));
  clip.y = int(std::lround(top));
  clip.w = std::max(0, int(std::lround(right)) - clip.x);
  clip.h = std::max(0, int(std::lround(bottom)) - clip.y);
  if (!clips_.empty()) {
    const PixelRect& outer = clips_.back();
    const int x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
    const int x1 = std::min(clip.x + clip.w, outer.x + outer.w);
    const int y1 = std::min(clip.y + clip.h, outer.y + outer.h);
    clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  clips_.push_back(clip);
  applyClip();
}

void Renderer::popClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  applyClip();
}

void Renderer::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  // An empty clip would switch SDL's clipping off: clippedAway() skips drawing instead.
  const PixelRect& c = clips_.back();
  const SDL_Rect rect{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(sdl_, &rect);
}

}  // namespace engine
