/*
 * Draws fills and unscaled pictures straight into a surface's 32-bit pixels, a row at a time. The
 * routines that take a surface first clip in whole pixels, so the row loops below them check no
 * bounds. Blended rows go through one process-wide instruction set, held by chosenPath(), while
 * opaque fills and copies write their pixels without it. The drawing routines do not test the
 * surface themselves: callers ask canDrawInto first.
 */
#include "engine/render/SoftwareBlits.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/render/BlendRows.h"

namespace engine::blits {
namespace {

// The pitch counts bytes and may include padding, so the row is stepped in bytes before the cast
// and only x counts pixels.
uint32_t* pixelAt(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch) +
         x;
}
const uint32_t* pixelAt(const SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                           y * surface->pitch) +
         x;
}

SDL_Rect clipToTarget(const SDL_Surface* target, const SDL_Rect& clip) {
  const SDL_Rect whole{0, 0, target->w, target->h};
  SDL_Rect inside{0, 0, 0, 0};
  SDL_IntersectRect(&clip, &whole, &inside);
  return inside;
}

// Tints and colours as the row loops take them: in a pixel's own layout.
uint32_t packed(Color4B c) {
  // Opaque (255, 128, 0) becomes 0xffff8000. The casts come before the shifts because a large
  // alpha shifted by 24 as an int would run into the sign bit.
  return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

const RowLoops& loopsFor(RowPath path) {
  switch (path) {
#if defined(__x86_64__)
    case RowPath::kSse2:
      return sse2RowLoops();
    case RowPath::kAvx2:
      return avx2RowLoops();
    case RowPath::kAvx512:
      return avx512RowLoops();
#endif
    // Also takes the x86 paths on other builds, where canUse refuses them and they are never
    // stored.
    default:
      return portableRowLoops();
  }
}

RowPath widestPath() {
  for (RowPath path : {RowPath::kAvx512, RowPath::kAvx2, RowPath::kSse2}) {
    if (canUse(path)) return path;
  }
  return RowPath::kPortable;
}

// The path drawing now: the widest this machine runs until a test pins another.
std::atomic<RowPath>& chosenPath() {
  // Being local, it is set up on first use, even from another static's initializer. Relaxed order
  // is enough: a thread that still sees the old path draws the same pixels.
  static std::atomic<RowPath> chosen{widestPath()};
  return chosen;
}

void blendRow(const uint32_t* source, uint32_t* target, int width) {
  loopsFor(chosenPath().load(std::memory_order_relaxed)).blend(source, target, width);
}

void blendTintedRow(const uint32_t* source, uint32_t* target, int width, Color4B tint) {
  loopsFor(chosenPath().load(std::memory_order_relaxed))
      .blendTinted(source, target, width, packed(tint));
}

void fillRow(uint32_t* target, int width, Color4B color) {
  loopsFor(chosenPath().load(std::memory_order_relaxed)).fill(target, width, packed(color));
}

// Blends `width` pixels of one row, by the picture's runs from picture column `column` on.
void blendRowByRuns(const uint32_t* source, uint32_t* target, int column, int width, Color4B tint,
                    bool plain, std::span<const AlphaRuns::Run> runs) {
  // Finds the first run that ends past `column`, so the ends must ascend. With runs ending at 10,
  // 30 and 64, column 10 starts in the second, as an end is exclusive.
  auto run = std::upper_bound(runs.begin(), runs.end(), column,
                              [](int x, const AlphaRuns::Run& r) { return x < r.end; });
  for (int done = 0; done < width && run != runs.end(); ++run) {
    // The run's end counted from `column`, cut to the row, less what is done. For column 5 and
    // width 20, runs ending at 10 and 30 give 5 pixels, then min(25, 20) - 5 = 15.
    const int length = std::min(run->end - column, width) - done;
    if (length <= 0) continue;
    // Opaque texels replace the pixel only when untinted; a tint may fade them, so those still
    // have to be blended.
    if (run->kind == AlphaRuns::Kind::kOpaque && plain) {
      std::memcpy(target + done, source + done, size_t(length) * 4);
    } else if (run->kind != AlphaRuns::Kind::kClear) {  // a clear texel leaves the pixel as it is
      plain ? blendRow(source + done, target + done, length)
            : blendTintedRow(source + done, target + done, length, tint);
    }
    done += length;
  }
}

}  // namespace

bool canUse(RowPath path) {
  switch (path) {
    case RowPath::kPortable:
      return true;
#if defined(__x86_64__)
    case RowPath::kSse2:
      // SSE2 belongs to every x86-64 processor, so there is nothing to ask.
      return true;
    case RowPath::kAvx2:
      // The comma runs the init first, which the query needs if a static initializer gets here
      // early.
      return __builtin_cpu_init(), __builtin_cpu_supports("avx2");
    case RowPath::kAvx512:
      return __builtin_cpu_init(), __builtin_cpu_supports("avx512bw");
#endif
    default:
      return false;
  }
}

bool useRowPath(RowPath path) {
  if (!canUse(path)) return false;
  chosenPath().store(path, std::memory_order_relaxed);
  return true;
}

RowPath rowPath() {
  return chosenPath().load(std::memory_order_relaxed);
}

bool canDrawInto(const SDL_Surface* surface) {
  return surface && surface->pixels && surface->format &&
         (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
          surface->format->format == SDL_PIXELFORMAT_RGB888);
}

void fillBlended(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Color4B color) {
  const SDL_Rect bounds = clipToTarget(target, clip);
  SDL_Rect area;
  // `area` is written only by the intersection, so it must not be read when this returns early.
  if (color.a == 0 || !SDL_IntersectRect(&rect, &bounds, &area)) return;
  for (int y = area.y; y < area.y + area.h; ++y) fillRow(pixelAt(target, area.x, y), area.w, color);
}

void copyBlended(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture,
                 const SDL_Rect& source, int x, int y, Color4B tint, AlphaRuns* runs) {
  // Clipped the way SDL_BlitSurface clips: the source to the picture, then the place to the clip.
  int sx = source.x, sy = source.y, w = source.w, h = source.h;
  // Both sums need the old sx, so it is zeroed last. With sx = -3, w = 10 and x = 20, this leaves
  // w = 7, x = 23 and sx = 0.
  if (sx < 0) w += sx, x -= sx, sx = 0;
  if (sy < 0) h += sy, y -= sy, sy = 0;
  if (w > picture->w - sx) w = picture->w - sx;
  if (h > picture->h - sy) h = picture->h - sy;
  const SDL_Rect bounds = clipToTarget(target, clip);
  // A cut on the left or top moves the source along with the place; one on the right or bottom
  // only shortens. The left goes first because the right cut reads the new x and w. Either size
  // may drop below zero until the check after the cuts.
  if (const int cut = bounds.x - x; cut > 0) w -= cut, x += cut, sx += cut;
  if (const int cut = x + w - bounds.x - bounds.w; cut > 0) w -= cut;
  if (const int cut = bounds.y - y; cut > 0) h -= cut, y += cut, sy += cut;
  if (const int cut = y + h - bounds.y - bounds.h; cut > 0) h -= cut;
  if (w <= 0 || h <= 0) return;
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  for (int row = 0; row < h; ++row) {
    const uint32_t* from = pixelAt(picture, sx, sy + row);
    uint32_t* to = pixelAt(target, x, y + row);
    if (runs) {
      // Runs are counted from the picture's own left edge and top row, hence sx and sy + row, and
      // `runs` must belong to this `picture`.
      blendRowByRuns(from, to, sx, w, tint, plain, runs->row(sy + row));
    } else if (plain) {
      blendRow(from, to, w);
    } else {
      blendTintedRow(from, to, w, tint);
    }
  }
}

// Nothing is clipped here: the caller vouches for `width` pixels at both pointers.
void blendSpan(const uint32_t* source, uint32_t* target, int width, Color4B tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
    blendRow(source, target, width);
  } else {
    blendTintedRow(source, target, width, tint);
  }
}

namespace {

// XRGB8888 keeps no alpha: SDL leaves its top byte 0.
void copyWithoutAlpha(const uint32_t* source, uint32_t* target, int width) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i colour = _mm_set1_epi32(0x00ffffff);
  // Unaligned loads and stores, as a clipped row can start at any pixel. A width of 10 takes two
  // steps of four and leaves two pixels to the plain loop.
  for (; x + 4 <= width; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_and_si128(s, colour));
  }
#endif
  for (; x < width; ++x) target[x] = source[x] & 0x00ffffff;
}

}  // namespace

void fillOpaque(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Color4B color) {
  const SDL_Rect bounds = clipToTarget(target, clip);
  SDL_Rect area;
  // Unlike fillBlended, alpha 0 is no reason to stop: the pixels are replaced, so a clear colour
  // erases them.
  if (!SDL_IntersectRect(&rect, &bounds, &area)) return;
  // XRGB8888 keeps no alpha: SDL leaves its top byte 0.
  const uint32_t value = SDL_MapRGBA(target->format, color.r, color.g, color.b, color.a);
  for (int y = area.y; y < area.y + area.h; ++y)
    std::fill_n(pixelAt(target, area.x, y), area.w, value);
}

void copyOpaque(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture,
                const SDL_Rect& source, int x, int y) {
  // The source is cut to the picture, moving the place with it, then the place to the clip.
  const SDL_Rect wholePicture{0, 0, picture->w, picture->h}, bounds = clipToTarget(target, clip);
  SDL_Rect from, shown;
  if (!SDL_IntersectRect(&source, &wholePicture, &from)) return;
  const SDL_Rect place{x + from.x - source.x, y + from.y - source.y, from.w, from.h};
  if (!SDL_IntersectRect(&place, &bounds, &shown)) return;
  // Moves the source by what the clip cut off. With source.x = -2 and x = 10, the place starts at
  // 12; a clip starting at 15 then gives sx = 0 + 15 - 12 = 3.
  const int sx = from.x + shown.x - place.x, sy = from.y + shown.y - place.y;
  const bool keepsAlpha = target->format->Amask != 0;
  for (int row = 0; row < shown.h; ++row) {
    const uint32_t* texel = pixelAt(picture, sx, sy + row);
    uint32_t* to = pixelAt(target, shown.x, shown.y + row);
    if (keepsAlpha) {
      std::memcpy(to, texel, size_t(shown.w) * 4);
    } else {
      copyWithoutAlpha(texel, to, shown.w);
    }
  }
}

}  // namespace engine::blits
