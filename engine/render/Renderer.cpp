#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/QuadTexCoords.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/SoftwareBlits.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

SDL_Color toSdl(Color4B c) {
  return {c.r, c.g, c.b, c.a};
}

// SDL's software renderer places a fill at its rectangle's values cut to whole pixels, at least one
// pixel a side.
SDL_Rect fillPlace(const SDL_FRect& rect) {
  return {int(rect.x), int(rect.y), std::max(int(rect.w), 1), std::max(int(rect.h), 1)};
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

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, Size designSize, SDL_Surface* canvas)
    : sdl_(sdl), design_(designSize), givenCanvas_(canvas), turnedCopies_(sdl) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && std::string_view(info.name) == "software";
  // Colour quads (no texture) take the renderer's blend mode: they must blend by their alpha.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  updateScale();
}

void Renderer::updateScale() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  view_ = fitDesign(design_, float(w), float(h), fit_);
  if (view_.width <= 0) view_ = {0, 0, 1, 1, float(w), float(h)};
  letterboxed_ = view_.width < float(w) - 0.5f || view_.height < float(h) - 0.5f;
}

void Renderer::setFit(DesignFit fit) {
  fit_ = fit;
  updateScale();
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
  x = view_.x + p.x * view_.pixelsPerPointX;
  y = view_.y + view_.height - p.y * view_.pixelsPerPointY;
}

void Renderer::beginFrame(Color4B clear) {
  drawQueued();
  updateScale();  // the window may have been resized since the last frame
  clips_.clear();
  SDL_RenderSetClipRect(sdl_, nullptr);
  canvas_ = findCanvas();
  sdlClip_ = {0, 0, outputWidth(), outputHeight()};
  const Color4B background =
      letterboxed_ ? Color4B{kBarColor.r, kBarColor.g, kBarColor.b, 255} : clear;
  const SDL_FRect area{view_.x, view_.y, view_.width, view_.height};
  if (canvas_) {
    queueFill(sdlClip_, background, false);  // SDL's clear: the whole output, whatever the clip
    if (letterboxed_) queueFill(fillPlace(area), clear, false);
  } else {
    SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(sdl_);
    if (letterboxed_) {
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
      SDL_RenderFillRectF(sdl_, &area);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
  }
  applyClip();  // a letterbox keeps everything off its bars
  drawCalls_ = 0;
  turnedCopies_.nextFrame();
  scaledCopies_.nextFrame();
}

void Renderer::endFrame() {
  drawQueued();
  if (beforePresent_) beforePresent_();
  SDL_RenderPresent(sdl_);
}

SDL_Surface* Renderer::findCanvas() const {
  if (!software_) return nullptr;
  // A window's software renderer draws into the window's surface (made anew after a resize).
  SDL_Window* window = SDL_RenderGetWindow(sdl_);
  SDL_Surface* canvas = window ? SDL_GetWindowSurface(window) : givenCanvas_;
  return blits::canDrawInto(canvas) ? canvas : nullptr;
}

void Renderer::drawQueued() {
  if (queue_->empty()) return;
  SDL_RenderFlush(sdl_);  // what SDL has queued goes below
  queue_->run(canvas_);
}

void Renderer::flush() {
  drawQueued();
  SDL_RenderFlush(sdl_);
}

void Renderer::shareDrawing(int threads, int bands, long leastSharedPixels) {
  drawQueued();
  queue_ = std::make_unique<CanvasQueue>(threads, bands, leastSharedPixels);
}

void Renderer::queueFill(const SDL_Rect& rect, Color4B color, bool blended) {
  if (blended) {
    queue_->record(sdlClip_, rect, [rect, color](SDL_Surface* canvas, const SDL_Rect& clip) {
      blits::fillBlended(canvas, clip, rect, color);
    });
  } else {
    queue_->record(
        sdlClip_, rect,
        [rect, color](SDL_Surface* canvas, const SDL_Rect& clip) {
          blits::fillOpaque(canvas, clip, rect, color);
        },
        true);
  }
}

void Renderer::queueBlendedCopy(const SDL_Surface* pixels, AlphaRuns* runs, const SDL_Rect& source,
                                int x, int y, Color4B tint) {
  const SDL_Rect place{x, y, source.w, source.h};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&place, &sdlClip_, &shown)) return;
  // The drawing threads only read the rows' runs: they are looked at here, first.
  if (runs) runs->measureRows(source.y + shown.y - y, source.y + shown.y - y + shown.h);
  queue_->record(sdlClip_, place,
                 [pixels, runs, source, x, y, tint](SDL_Surface* canvas, const SDL_Rect& clip) {
                   blits::copyBlended(canvas, clip, pixels, source, x, y, tint, runs);
                 });
}

void Renderer::queueOpaqueCopy(const SDL_Surface* pixels, const SDL_Rect& source, int x, int y) {
  queue_->record(
      sdlClip_, {x, y, source.w, source.h},
      [pixels, source, x, y](SDL_Surface* canvas, const SDL_Rect& clip) {
        blits::copyOpaque(canvas, clip, pixels, source, x, y);
      },
      true);  // the source lies inside the picture: it sets every pixel of its place
}

SDL_Surface* Renderer::readPixels() {
  drawQueued();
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

SDL_Texture* Renderer::upload(Texture* texture) {
  SDL_Texture* sdlTexture = texture->sdlTexture(sdl_);
  if (sdlTexture) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  return sdlTexture;
}

bool Renderer::drawIntoCanvas(SDL_Texture* texture, const QuadCopy& copy, Texture* picture) {
  const Color4B color{copy.color.r, copy.color.g, copy.color.b, copy.color.a};
  if (!picture) {
    queueFill(fillPlace(copy.destination), color, color.a != 255);
    return true;
  }
  // SDL's software renderer places a copy at its rectangle's values cut to whole pixels.
  const SDL_Rect place{int(copy.destination.x), int(copy.destination.y), int(copy.destination.w),
                       int(copy.destination.h)};
  const SDL_Surface* pixels = picture->surface();
  if (copy.flip != SDL_FLIP_NONE || copy.angle != 0 || !pixels ||
      pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  // SDL stretches the part of a source reaching past the picture over the whole place.
  const SDL_Rect whole{0, 0, pixels->w, pixels->h};
  SDL_Rect inside;
  if (!SDL_IntersectRect(&copy.source, &whole, &inside) || !SDL_RectEquals(&inside, &copy.source)) {
    return false;
  }
  if (place.w != copy.source.w || place.h != copy.source.h) {
    return drawStretched(texture, copy.source, *picture, place, color);
  }
  if (color.a == 255 && picture->isOpaqueWithin(copy.source)) {
    if (color != Color4B{255, 255, 255, 255}) return false;  // SDL's tinted copy
    queueOpaqueCopy(pixels, copy.source, place.x, place.y);
  } else {
    queueBlendedCopy(pixels, &picture->alphaRuns(), copy.source, place.x, place.y, color);
  }
  queue_->keepAlive(picture);
  return true;
}

bool Renderer::drawStretched(SDL_Texture* texture, const SDL_Rect& source, const Texture& picture,
                             const SDL_Rect& place, Color4B color) {
  // SDL stretches a picture that reaches past the output whole and then clips it, and one inside
  // the output only as far as the clip shows it (which samples it differently): kept stretches
  // stand in for the first kind and for those the clip does not cut.
  const bool pastOutput = place.x < 0 || place.y < 0 || place.x + place.w > canvas_->w ||
                          place.y + place.h > canvas_->h;
  SDL_Rect shown;
  const bool unclipped =
      SDL_IntersectRect(&place, &sdlClip_, &shown) && SDL_RectEquals(&shown, &place);
  // SDL's nearest-texel stretch samples differently when it blends than on its own: only smooth
  // stretches (the window's) are kept.
  SDL_ScaleMode mode;
  if ((!pastOutput && !unclipped) || SDL_GetTextureScaleMode(texture, &mode) != 0 ||
      mode != SDL_ScaleModeLinear) {
    return false;
  }
  const auto stretched = scaledCopies_.find(picture, source, place.w, place.h);
  if (!stretched) return false;
  // The stretch is kept until the next frame begins, after the queue has run.
  queueBlendedCopy(stretched->pixels, stretched->runs, {0, 0, place.w, place.h}, place.x, place.y,
                   color);
  return true;
}

void Renderer::drawCopy(SDL_Texture* texture, const QuadCopy& copy, Texture* picture) {
  const SDL_Color& c = copy.color;
  if (canvas_ && (picture || !texture) && drawIntoCanvas(texture, copy, picture)) return;
  drawQueued();  // SDL draws the rest itself, over what came before
  if (!texture) {
    // An opaque fill replaces what is below: no need to blend it pixel by pixel.
    SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &copy.destination);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  if (copy.flip == SDL_FLIP_NONE && copy.angle == 0) {
    SDL_SetTextureBlendMode(texture, c.a == 255 && picture && picture->isOpaqueWithin(copy.source)
                                         ? SDL_BLENDMODE_NONE
                                         : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(sdl_, texture, &copy.source, &copy.destination);
  } else if (!picture || !turnedCopies_.draw(texture, picture->serial(), copy)) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // turned and mirrored copies blend
    SDL_RenderCopyExF(sdl_, texture, &copy.source, &copy.destination, copy.angle, nullptr,
                      static_cast<SDL_RendererFlip>(copy.flip));
  }
}

void Renderer::drawGeometry(Texture* picture, SDL_Texture* texture, const SDL_Vertex* vertices,
                            int vertexCount, const int* indices, int indexCount) {
  const Size texels = picture ? picture->contentSize() : Size{};
  std::vector<int>& pending = scratchIndices();
  pending.clear();
  auto flush = [&] {
    if (pending.empty()) return;
    if (texture) {  // the vertex colours carry the tint
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    drawQueued();
    SDL_RenderGeometry(sdl_, texture, vertices, vertexCount, pending.data(), int(pending.size()));
    pending.clear();
  };
  for (int t = 0; t + 3 <= indexCount;) {
    const auto quad = t + 6 <= indexCount ? findScreenQuad(vertices, indices + t) : std::nullopt;
    if (quad) {
      if (auto copy = straightCopyOf(vertices, *quad, int(texels.width), int(texels.height))) {
        flush();  // what came before stays below
        if (copy->color.a > 0) drawCopy(texture, *copy, picture);
        t += 6;
        continue;
      }
      // SDL 2.26's software renderer turns such a pair into a straight copy of its own, and gets
      // it wrong for turned pictures split along the falling diagonal: split along the other.
      if (texture && quad->splitAlongFallingDiagonal) {
        pending.insert(pending.end(), {quad->topLeft, quad->topRight, quad->bottomLeft,
                                       quad->topRight, quad->bottomRight, quad->bottomLeft});
        t += 6;
        continue;
      }
    }
    pending.insert(pending.end(), indices + t, indices + t + 3);
    t += 3;
  }
  flush();
}

void Renderer::drawQuad(Texture* texture, const std::array<Vec2, 4>& uv, const Affine& toWorld,
                        Size size, Color4B color) {
  if (clippedAway() || color.a == 0) return;
  ++drawCalls_;
  SDL_Texture* sdlTexture = texture ? upload(texture) : nullptr;
  if (texture && !sdlTexture) return;
  const Vec2 local[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    toPixels(toWorld.apply(local[i]), vertices[i].position.x, vertices[i].position.y);
    vertices[i].color = toSdl(color);
    vertices[i].tex_coord = {uv[i].x, uv[i].y};
  }
  // A turned picture: one turned copy costs less than half of the software renderer's triangles.
  const bool axisAligned = toWorld.b == 0 && toWorld.c == 0;
  if (sdlTexture && !axisAligned) {
    if (auto copy = turnedCopyOf(vertices, texture->pixelsWide(), texture->pixelsHigh())) {
      drawCopy(sdlTexture, *copy, texture);
      return;
    }
  }
  drawGeometry(texture, sdlTexture, vertices, 4, kQuadIndices, 6);
}

void Renderer::drawTexture(Texture* texture, const Rect& source, bool rotated,
                           const Affine& toWorld, Size size, Color4B tint, bool flipX, bool flipY) {
  if (!texture || texture->pixelsWide() <= 0 || texture->pixelsHigh() <= 0) return;
  drawQuad(texture, quadTexCoords(texture->contentSize(), source, rotated, flipX, flipY), toWorld,
           size, tint);
}

void Renderer::fillRect(const Affine& toWorld, Size size, Color4B color) {
  drawQuad(nullptr, {}, toWorld, size, color);
}

void Renderer::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty() || clippedAway()) return;
  for (int index : indices) {
    if (index < 0 || size_t(index) >= vertices.size()) return;
  }
  SDL_Texture* sdlTexture = texture ? upload(texture) : nullptr;
  if (texture && !sdlTexture) return;
  ++drawCalls_;
  std::vector<SDL_Vertex>& converted = scratchVertices();
  converted.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    toPixels(vertices[i].position, converted[i].position.x, converted[i].position.y);
    converted[i].color = toSdl(vertices[i].color);
    converted[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
  }
  drawGeometry(texture, sdlTexture, converted.data(), int(converted.size()), indices.data(),
               int(indices.size()));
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
    const SDL_Rect area{int(std::lround(view_.x)), int(std::lround(view_.y)),
                        int(std::lround(view_.width)), int(std::lround(view_.height))};
    SDL_RenderSetClipRect(sdl_, letterboxed_ ? &area : nullptr);
    sdlClip_ = letterboxed_ ? area : SDL_Rect{0, 0, outputWidth(), outputHeight()};
    return;
  }
  // An empty clip would switch SDL's clipping off: clippedAway() skips drawing instead.
  const PixelRect& c = clips_.back();
  const SDL_Rect rect{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(sdl_, &rect);
  sdlClip_ = rect;
}

}  // namespace engine
