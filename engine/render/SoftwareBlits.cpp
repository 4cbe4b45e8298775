#include "engine/render/SoftwareBlits.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::blits {
namespace {

// x * y / 255 rounded down, exact for 8-bit x and y (SDL's own way of dividing by 255).
inline uint32_t mulDiv255(uint32_t x, uint32_t y) {
  const uint32_t t = x * y;
  return (t + 1 + (t >> 8)) >> 8;
}

inline uint32_t channel(uint32_t pixel, int shift) {
  return (pixel >> shift) & 0xff;
}

// A pixel with alpha over another, as SDL blends an unmodulated picture: a clear texel leaves the
// pixel, an opaque one replaces it, the rest mix by (s * a >> 8) + (d * (255 - a) >> 8), alpha
// counted as 255 for the picture's own share.
inline uint32_t blendPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t inverse = 255 - a;
  uint32_t out = ((a * 255) >> 8) + ((channel(d, 24) * inverse) >> 8);
  for (int shift = 16; shift >= 0; shift -= 8) {
    out = out << 8 | (((channel(s, shift) * a) >> 8) + ((channel(d, shift) * inverse) >> 8));
  }
  return out;
}

// A tinted or faded pixel over another, as SDL's general blitter does it: the tint multiplies the
// colour and the opacity the alpha, the colour is premultiplied by that alpha, and the pixel below
// keeps (255 - alpha) / 255 of itself.
inline uint32_t blendTinted(uint32_t s, uint32_t d, Color4B tint) {
  const uint32_t a = mulDiv255(s >> 24, tint.a);
  const uint32_t inverse = 255 - a;
  const uint32_t r = mulDiv255(mulDiv255(channel(s, 16), tint.r), a);
  const uint32_t g = mulDiv255(mulDiv255(channel(s, 8), tint.g), a);
  const uint32_t b = mulDiv255(mulDiv255(channel(s, 0), tint.b), a);
  return (mulDiv255(inverse, channel(d, 24)) + a) << 24 |
         (mulDiv255(inverse, channel(d, 16)) + r) << 16 |
         (mulDiv255(inverse, channel(d, 8)) + g) << 8 | (mulDiv255(inverse, channel(d, 0)) + b);
}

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

#if defined(__SSE2__)
// Four pixels at a time, the same sums in 16-bit lanes ([b g r a] per pixel).
struct Lanes {
  __m128i low, high;  // pixels 0-1 and 2-3
};
inline Lanes widen(__m128i pixels) {
  const __m128i zero = _mm_setzero_si128();
  return {_mm_unpacklo_epi8(pixels, zero), _mm_unpackhi_epi8(pixels, zero)};
}
// Each pixel's alpha lane copied into its four lanes.
inline __m128i spreadAlpha(__m128i lanes) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}
inline __m128i mulDiv255(__m128i x, __m128i y) {
  const __m128i t = _mm_mullo_epi16(x, y);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)),
                        8);
}

inline __m128i blendFour(__m128i s, __m128i d) {
  const __m128i alpha = _mm_srli_epi32(s, 24);
  const __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
  const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
  const int clearMask = _mm_movemask_epi8(clear), opaqueMask = _mm_movemask_epi8(opaque);
  if (clearMask == 0xffff) return d;
  if (opaqueMask == 0xffff) return s;
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const __m128i alphaLane255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(255);
  auto mix = [&](__m128i sl, __m128i dl) {
    const __m128i a = spreadAlpha(sl);
    const __m128i sourceShare = _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLane255);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sl, sourceShare), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(dl, _mm_sub_epi16(full, a)), 8));
  };
  const Lanes sl = widen(s), dl = widen(d);
  const __m128i mixed = _mm_packus_epi16(mix(sl.low, dl.low), mix(sl.high, dl.high));
  const __m128i keep = _mm_or_si128(clear, opaque);
  return _mm_or_si128(_mm_andnot_si128(keep, mixed),
                      _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)));
}

inline __m128i blendTintedFour(__m128i s, __m128i d, __m128i tint) {
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaLane255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  auto mix = [&](__m128i sl, __m128i dl) {
    const __m128i tinted = mulDiv255(sl, tint);  // colour by the tint, alpha by the opacity
    const __m128i a = spreadAlpha(tinted);
    const __m128i premultiplied =
        mulDiv255(tinted, _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLane255));
    return _mm_add_epi16(mulDiv255(dl, _mm_sub_epi16(full, a)), premultiplied);
  };
  const Lanes sl = widen(s), dl = widen(d);
  return _mm_packus_epi16(mix(sl.low, dl.low), mix(sl.high, dl.high));
}
#endif

void blendRow(const uint32_t* source, uint32_t* target, int width) {
  int x = 0;
#if defined(__SSE2__)
  for (; x + 4 <= width; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), blendFour(s, d));
  }
#endif
  for (; x < width; ++x) target[x] = blendPixel(source[x], target[x]);
}

void blendTintedRow(const uint32_t* source, uint32_t* target, int width, Color4B tint) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i lanes =
      _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  for (; x + 4 <= width; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), blendTintedFour(s, d, lanes));
  }
#endif
  for (; x < width; ++x) target[x] = blendTinted(source[x], target[x], tint);
}

void fillRow(uint32_t* target, int width, Color4B color) {
  // A fill blends as a tinted picture of opaque white would.
  int x = 0;
#if defined(__SSE2__)
  const __m128i lanes =
      _mm_set_epi16(color.a, color.r, color.g, color.b, color.a, color.r, color.g, color.b);
  const __m128i white = _mm_set1_epi32(-1);
  for (; x + 4 <= width; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), blendTintedFour(white, d, lanes));
  }
#endif
  for (; x < width; ++x) target[x] = blendTinted(0xffffffff, target[x], color);
}

// Blends `width` pixels of one row, by the picture's runs from picture column `column` on.
void blendRowByRuns(const uint32_t* source, uint32_t* target, int column, int width, Color4B tint,
                    bool plain, const std::vector<AlphaRuns::Run>& runs) {
  auto run = std::upper_bound(runs.begin(), runs.end(), column,
                              [](int x, const AlphaRuns::Run& r) { return x < r.end; });
  for (int done = 0; done < width && run != runs.end(); ++run) {
    const int length = std::min(run->end - column, width) - done;
    if (length <= 0) continue;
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

bool canDrawInto(const SDL_Surface* surface) {
  return surface && surface->pixels && surface->format &&
         (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
          surface->format->format == SDL_PIXELFORMAT_RGB888);
}

void fillBlended(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Color4B color) {
  const SDL_Rect bounds = clipToTarget(target, clip);
  SDL_Rect area;
  if (color.a == 0 || !SDL_IntersectRect(&rect, &bounds, &area)) return;
  for (int y = area.y; y < area.y + area.h; ++y) fillRow(pixelAt(target, area.x, y), area.w, color);
}

void copyBlended(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture,
                 const SDL_Rect& source, int x, int y, Color4B tint, AlphaRuns* runs) {
  // Clipped the way SDL_BlitSurface clips: the source to the picture, then the place to the clip.
  int sx = source.x, sy = source.y, w = source.w, h = source.h;
  if (sx < 0) w += sx, x -= sx, sx = 0;
  if (sy < 0) h += sy, y -= sy, sy = 0;
  if (w > picture->w - sx) w = picture->w - sx;
  if (h > picture->h - sy) h = picture->h - sy;
  const SDL_Rect bounds = clipToTarget(target, clip);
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
      blendRowByRuns(from, to, sx, w, tint, plain, runs->row(sy + row));
    } else if (plain) {
      blendRow(from, to, w);
    } else {
      blendTintedRow(from, to, w, tint);
    }
  }
}

namespace {

// XRGB8888 keeps no alpha: SDL leaves its top byte 0.
void copyWithoutAlpha(const uint32_t* source, uint32_t* target, int width) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i colour = _mm_set1_epi32(0x00ffffff);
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
