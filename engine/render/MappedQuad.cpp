#include "engine/render/MappedQuad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/SoftwareBlits.h"

#if !defined(__SSE2__)
#error "MappedQuad's smooth sampling is written for SSE2"
#endif
#include <emmintrin.h>

namespace engine {
namespace {

// Each pixel's alpha lane copied into its four lanes (16-bit lanes, [b g r a] a pixel).
inline __m128i spreadAlpha(__m128i lanes) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}

// x * y / 255 rounded down, lane by lane, exact for 8-bit x and y (SDL's way of dividing by 255).
inline __m128i mulDiv255(__m128i x, __m128i y) {
  const __m128i t = _mm_mullo_epi16(x, y);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)),
                        8);
}

// Pixels sampled into a buffer on the stack before they are blended into a row; a quad is drawn in
// strips this wide, top to bottom, so that the texels a strip samples stay in the cache from one
// row to the next.
constexpr int kChunk = 256;
// Source coordinates step along a row in 16.16 fixed point.
constexpr int kFraction = 16;
constexpr int64_t kOne = int64_t(1) << kFraction;

struct Point {
  double x, y;
};

// Canvas position → source texel coordinates, relative to the source's top left; and back.
struct Mapping {
  Point origin, xAxis, yAxis;  // the source's top left and one texel along u and v, on the canvas
  double ux, uy, vx, vy;       // u = ux (x - origin.x) + uy (y - origin.y), v likewise
  double u(double x, double y) const { return ux * (x - origin.x) + uy * (y - origin.y); }
  double v(double x, double y) const { return vx * (x - origin.x) + vy * (y - origin.y); }
  Point at(double u, double v) const {
    return {origin.x + u * xAxis.x + v * yAxis.x, origin.y + u * xAxis.y + v * yAxis.y};
  }
};

bool finite(const SDL_FPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool allFinite(const MappedQuad& q) {
  return finite(q.topLeft) && finite(q.topRight) && finite(q.bottomRight) && finite(q.bottomLeft);
}

// The map through the quad's top-left, top-right and bottom-left corners, or false when they
// make no area (or so little that the source's coordinates would not stay finite).
bool mappingOf(const MappedQuad& q, int width, int height, Mapping& map) {
  map.origin = {q.topLeft.x, q.topLeft.y};
  map.xAxis = {(double(q.topRight.x) - q.topLeft.x) / width,
               (double(q.topRight.y) - q.topLeft.y) / width};
  map.yAxis = {(double(q.bottomLeft.x) - q.topLeft.x) / height,
               (double(q.bottomLeft.y) - q.topLeft.y) / height};
  const double det = map.xAxis.x * map.yAxis.y - map.yAxis.x * map.xAxis.y;
  // Less than a hundredth of a pixel shows nothing.
  if (!std::isfinite(det) || std::abs(det) * width * height < 0.01) return false;
  map.ux = map.yAxis.y / det, map.uy = -map.yAxis.x / det;
  map.vx = -map.xAxis.y / det, map.vy = map.xAxis.x / det;
  return std::isfinite(map.ux) && std::isfinite(map.uy) && std::isfinite(map.vx) &&
         std::isfinite(map.vy);
}

// A quad's outline, row by row. Each edge is kept from its two ends in one fixed order (top end
// first), so two quads sharing an edge find the very same crossing on every row and split the
// pixels along it with no gap and no overlap.
class Outline {
 public:
  explicit Outline(const Point (&corners)[4]) {
    top_ = bottom_ = corners[0].y;
    for (int i = 0; i < 4; ++i) {
      Point a = corners[i], b = corners[(i + 1) % 4];
      top_ = std::min(top_, a.y), bottom_ = std::max(bottom_, a.y);
      if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
      edges_[i] = {a.x, a.y, b.y, a.y < b.y ? (b.x - a.x) / (b.y - a.y) : 0};
    }
  }

  /// The rows whose centres the outline can cover, cut to [y0, y1): [first, end).
  void rows(int y0, int y1, int& first, int& end) const {
    first = int(std::clamp(std::ceil(top_ - 0.5), double(y0), double(y1)));
    end = int(std::clamp(std::ceil(bottom_ - 0.5), double(y0), double(y1)));
  }

  /// The pixels of `row` whose centres the outline covers, cut to [x0, x1): [first, end).
  bool pixelsAt(int row, int x0, int x1, int& first, int& end) const {
    const double y = row + 0.5;
    double left = HUGE_VAL, right = -HUGE_VAL;
    for (const Edge& e : edges_) {
      if (!(y >= e.top && y < e.bottom)) continue;
      const double x = e.x + (y - e.top) * e.slope;
      left = std::min(left, x), right = std::max(right, x);
    }
    if (!(left < right)) return false;
    // A pixel is in when its centre x + 0.5 is in [left, right).
    first = int(std::clamp(std::ceil(left - 0.5), double(x0), double(x1)));
    end = int(std::clamp(std::ceil(right - 0.5), double(x0), double(x1)));
    return first < end;
  }

 private:
  struct Edge {
    double x, top, bottom, slope;  // x at the top end, the rows it spans, x per row
  };
  Edge edges_[4];
  double top_, bottom_;
};

// A source coordinate in fixed point, held far from overflowing.
int64_t toFixed(double texels) {
  const double fixed = std::clamp(texels, -1e9, 1e9) * double(kOne);
  return int64_t(fixed + (fixed < 0 ? -0.5 : 0.5));
}

uint32_t* pixelAt(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch) +
         x;
}

// The source rectangle's texels, row by row.
struct SourceTexels {
  const uint32_t* topLeft;
  int pitch;  // in texels
  int width, height;
};

// A run of a row's pixels: where it starts, the source coordinates at the first pixel's centre
// and their step from pixel to pixel (fixed point).
struct RowRun {
  int x, count;
  int64_t u, v, du, dv;
};

// Every pixel's coordinates step from the column of the quad's own origin, so that they do not
// depend on where a clip or a band starts the run, or on where the quad lies on the canvas.
RowRun runAt(const Mapping& map, int x, int y, int count) {
  const double column = std::clamp(std::floor(map.origin.x), -1e6, 1e6), cy = y + 0.5;
  const int64_t du = toFixed(map.ux), dv = toFixed(map.vx);
  const auto steps = int64_t(x - column);
  return {x,
          count,
          toFixed(map.u(column + 0.5, cy)) + steps * du,
          toFixed(map.v(column + 0.5, cy)) + steps * dv,
          du,
          dv};
}

// The texels under each pixel's centre, as they are.
void sampleNearest(const SourceTexels& s, const RowRun& run, uint32_t* out) {
  int64_t u = run.u, v = run.v;
  for (int k = 0; k < run.count; ++k, u += run.du, v += run.dv) {
    const int64_t i = std::clamp<int64_t>(u >> kFraction, 0, s.width - 1);
    const int64_t j = std::clamp<int64_t>(v >> kFraction, 0, s.height - 1);
    out[k] = s.topLeft[j * s.pitch + i];
  }
}

const __m128i kColourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
const __m128i kAlphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);

// A row's two texels [left, right] (the low 8 bytes) as 16-bit lanes paired channel by channel:
// [b b g g r r a a], the left one first in each pair.
inline __m128i byChannel(__m128i pair) {
  return _mm_unpacklo_epi8(_mm_unpacklo_epi8(pair, _mm_srli_si128(pair, 4)), _mm_setzero_si128());
}

const __m128i kPairedColours = _mm_set_epi16(0, 0, -1, -1, -1, -1, -1, -1);
const __m128i kPairedAlphas = _mm_set_epi16(-1, -1, 0, 0, 0, 0, 0, 0);

// Both texels' colours multiplied by their alpha as SDL's blend does (c * a >> 8; an opaque texel
// keeps its colour), their alphas as they are.
inline __m128i premultiplied(__m128i paired) {
  const __m128i a = _mm_shuffle_epi32(paired, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i scale = _mm_add_epi16(a, _mm_srli_epi16(_mm_add_epi16(a, _mm_set1_epi16(1)), 8));
  const __m128i factor = _mm_or_si128(_mm_and_si128(scale, kPairedColours),
                                      _mm_and_si128(kPairedAlphas, _mm_set1_epi16(256)));
  return _mm_srli_epi16(_mm_mullo_epi16(paired, factor), 8);
}

// Texel weights are out of 1 << 14 (1 << 7 along each axis): one pixel's four texels mixed,
// `top` and `bottom` its rows' texel pairs (low 8 bytes), `topWeights` and `bottomWeights` the
// weights of their left and right texels as a 16-bit pair in every 32-bit lane. [b g r a] in
// 32-bit lanes; a pixel centred on a texel gets that texel exactly.
inline __m128i mixedPixel(__m128i top, __m128i bottom, __m128i topWeights, __m128i bottomWeights,
                          bool opaque) {
  __m128i upper = byChannel(top), lower = byChannel(bottom);
  if (!opaque) upper = premultiplied(upper), lower = premultiplied(lower);
  const __m128i sum =
      _mm_add_epi32(_mm_madd_epi16(upper, topWeights), _mm_madd_epi16(lower, bottomWeights));
  return _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << 13)), 14);
}

// The tint on premultiplied samples ([b g r a] in 16-bit lanes, two pixels): colour by the tint's
// colour, then all by its opacity.
struct TintLanes {
  bool plain;
  __m128i colour, opacity;
  explicit TintLanes(Color4B t)
      : plain(t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255),
        colour(_mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b)),
        opacity(_mm_set1_epi16(t.a)) {}
  __m128i apply(__m128i samples) const {
    if (plain) return samples;
    const __m128i tinted = mulDiv255(samples, colour);
    return _mm_or_si128(_mm_and_si128(mulDiv255(tinted, opacity), kColourLanes),
                        _mm_and_si128(tinted, kAlphaLanes));
  }
};

// Where a pixel samples the source: the top-left one of its four texels and how far it is
// towards the next column and row (0..128); every texel is inside the source.
struct Texel {
  int i, j, fx, fy;
};

Texel texelAt(const SourceTexels& s, int64_t u, int64_t v) {
  const int64_t cu = std::clamp<int64_t>(u, 0, int64_t(s.width - 1) << kFraction);
  const int64_t cv = std::clamp<int64_t>(v, 0, int64_t(s.height - 1) << kFraction);
  const int i = std::min(int(cu >> kFraction), std::max(s.width - 2, 0));
  const int j = std::min(int(cv >> kFraction), std::max(s.height - 2, 0));
  return {i, j, int((cu - (int64_t(i) << kFraction)) >> (kFraction - 7)),
          int((cv - (int64_t(j) << kFraction)) >> (kFraction - 7))};
}

inline __m128i weightPair(int left, int right) {
  return _mm_set1_epi32(left | right << 16);
}

// One pixel's four nearest texels premultiplied and mixed by its distances, tinted.
uint32_t sampleOne(const SourceTexels& s, int64_t u, int64_t v, const TintLanes& tint) {
  const Texel t = texelAt(s, u, v);
  const int across = s.width > 1 ? 1 : 0, down = s.height > 1 ? s.pitch : 0;
  const uint32_t* top = s.topLeft + int64_t(t.j) * s.pitch + t.i;
  const uint32_t* bottom = top + down;
  if ((top[0] | top[across] | bottom[0] | bottom[across]) < 0x01000000u) return 0;  // all clear
  auto pair = [across](const uint32_t* row) {
    return _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(row[0])), _mm_cvtsi32_si128(int(row[across])));
  };
  const bool opaque = (top[0] & top[across] & bottom[0] & bottom[across]) >= 0xff000000u;
  const int gx = 128 - t.fx, gy = 128 - t.fy;
  const __m128i mixed = mixedPixel(pair(top), pair(bottom), weightPair(gx * gy, t.fx * gy),
                                   weightPair(gx * t.fy, t.fx * t.fy), opaque);
  const __m128i lanes = tint.apply(_mm_packs_epi32(mixed, mixed));
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}

inline __m128i clampLanes(__m128i x, __m128i high) {
  x = _mm_and_si128(x, _mm_cmpgt_epi32(x, _mm_set1_epi32(-1)));  // below 0 → 0
  const __m128i over = _mm_cmpgt_epi32(x, high);
  return _mm_or_si128(_mm_and_si128(over, high), _mm_andnot_si128(over, x));
}

// What sampleFour needs of the source, in lanes.
struct SourceLanes {
  __m128i lastU, lastV, lastColumn, lastRow, pitch;
  explicit SourceLanes(const SourceTexels& s)
      : lastU(_mm_set1_epi32((s.width - 1) << kFraction)),
        lastV(_mm_set1_epi32((s.height - 1) << kFraction)),
        lastColumn(_mm_set1_epi32(s.width - 2)),
        lastRow(_mm_set1_epi32(std::max(s.height - 2, 0))),
        pitch(_mm_set1_epi32(s.pitch)) {}
};

// Four pixels at a time, at source coordinates `u` and `v` (lanes), for sources at least two
// texels wide whose coordinates fit 32 bits.
[[gnu::always_inline]] inline void sampleFour(const SourceTexels& s, const SourceLanes& l,
                                              __m128i u, __m128i v, const TintLanes& tint,
                                              uint32_t* out) {
  const __m128i cu = clampLanes(u, l.lastU), cv = clampLanes(v, l.lastV);
  auto cell = [](__m128i c, __m128i last) {
    const __m128i whole = _mm_srai_epi32(c, kFraction);
    const __m128i over = _mm_cmpgt_epi32(whole, last);
    return _mm_or_si128(_mm_and_si128(over, last), _mm_andnot_si128(over, whole));
  };
  const __m128i i = cell(cu, l.lastColumn), j = cell(cv, l.lastRow);
  const __m128i fx = _mm_srli_epi32(_mm_sub_epi32(cu, _mm_slli_epi32(i, kFraction)), 9);
  const __m128i fy = _mm_srli_epi32(_mm_sub_epi32(cv, _mm_slli_epi32(j, kFraction)), 9);
  const __m128i pitch = l.pitch;
  // Each pixel's top-left texel, as an offset from the source's; the rows below are `down` on.
  const __m128i rowOffsets =
      _mm_or_si128(_mm_mullo_epi16(j, pitch), _mm_slli_epi32(_mm_mulhi_epu16(j, pitch), 16));
  const __m128i offsets = _mm_add_epi32(rowOffsets, i);
  const int down = s.height > 1 ? s.pitch : 0;
  __m128i top[4], bottom[4];
  auto load = [&](int n, int offset) {
    const uint32_t* at = s.topLeft + offset;
    top[n] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    bottom[n] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + down));
  };
  load(0, _mm_cvtsi128_si32(offsets));
  load(1, _mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 1)));
  load(2, _mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 2)));
  load(3, _mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 3)));
  // Every texel's alpha byte, four pixels' worth in each register (the pairs side by side).
  const __m128i tops =
      _mm_and_si128(_mm_unpacklo_epi64(top[0], top[1]), _mm_unpacklo_epi64(top[2], top[3]));
  const __m128i bottoms = _mm_and_si128(_mm_unpacklo_epi64(bottom[0], bottom[1]),
                                        _mm_unpacklo_epi64(bottom[2], bottom[3]));
  const __m128i anyTop =
      _mm_or_si128(_mm_unpacklo_epi64(top[0], top[1]), _mm_unpacklo_epi64(top[2], top[3]));
  const __m128i anyBottom = _mm_or_si128(_mm_unpacklo_epi64(bottom[0], bottom[1]),
                                         _mm_unpacklo_epi64(bottom[2], bottom[3]));
  const __m128i alphaBytes = _mm_set1_epi32(int32_t(0xff000000u));
  const __m128i some = _mm_and_si128(_mm_or_si128(anyTop, anyBottom), alphaBytes);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(some, _mm_setzero_si128())) == 0xffff) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_setzero_si128());  // all clear
    return;
  }
  const __m128i every = _mm_and_si128(_mm_and_si128(tops, bottoms), alphaBytes);
  const bool opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(every, alphaBytes)) == 0xffff;
  // Each pixel's texel weights: [top left | top right] and [bottom left | bottom right] pairs.
  const __m128i gx = _mm_sub_epi32(_mm_set1_epi32(128), fx);
  const __m128i gy = _mm_sub_epi32(_mm_set1_epi32(128), fy);
  const __m128i topWeights =
      _mm_or_si128(_mm_mullo_epi16(gx, gy), _mm_slli_epi32(_mm_mullo_epi16(fx, gy), 16));
  const __m128i bottomWeights =
      _mm_or_si128(_mm_mullo_epi16(gx, fy), _mm_slli_epi32(_mm_mullo_epi16(fx, fy), 16));
#define FD_MIXED_PIXEL(n)                                                \
  mixedPixel(top[n], bottom[n], _mm_shuffle_epi32(topWeights, (n)*0x55), \
             _mm_shuffle_epi32(bottomWeights, (n)*0x55), opaque)
  const __m128i first = _mm_packs_epi32(FD_MIXED_PIXEL(0), FD_MIXED_PIXEL(1));
  const __m128i second = _mm_packs_epi32(FD_MIXED_PIXEL(2), FD_MIXED_PIXEL(3));
#undef FD_MIXED_PIXEL
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                   _mm_packus_epi16(tint.apply(first), tint.apply(second)));
}

// Each pixel's four nearest texels (clamped to the source), premultiplied and mixed by their
// distances, tinted: [b g r a] with the colour premultiplied by the alpha.
void sampleSmooth(const SourceTexels& s, const RowRun& run, Color4B tint, uint32_t* out) {
  const TintLanes lanes(tint);
  const int64_t u = run.u - kOne / 2, v = run.v - kOne / 2;  // texel centres lie at whole + 1/2
  int k = 0;
  // Four at a time while every coordinate of the run fits 32 bits.
  const int64_t endU = u + run.du * run.count, endV = v + run.dv * run.count;
  const int64_t limit = int64_t(1) << 30;
  if (s.width > 1 && std::max({std::abs(u), std::abs(v), std::abs(endU), std::abs(endV)}) < limit) {
    const SourceLanes source(s);
    const auto du = int32_t(run.du), dv = int32_t(run.dv);
    __m128i us =
        _mm_setr_epi32(int32_t(u), int32_t(u) + du, int32_t(u) + 2 * du, int32_t(u) + 3 * du);
    __m128i vs =
        _mm_setr_epi32(int32_t(v), int32_t(v) + dv, int32_t(v) + 2 * dv, int32_t(v) + 3 * dv);
    const __m128i stepU = _mm_set1_epi32(4 * du), stepV = _mm_set1_epi32(4 * dv);
    for (; k + 4 <= run.count; k += 4) {
      sampleFour(s, source, us, vs, lanes, out + k);
      us = _mm_add_epi32(us, stepU), vs = _mm_add_epi32(vs, stepV);
    }
  }
  for (; k < run.count; ++k) out[k] = sampleOne(s, u + run.du * k, v + run.dv * k, lanes);
}

// Premultiplied pixels over the canvas with SDL's blend's rounding: where a sample is one texel as
// it is, the pixel is the one SDL's blend gives; a clear sample leaves the pixel, an opaque one
// replaces it.
void blendPremultiplied(const uint32_t* source, uint32_t* target, int count) {
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i full = _mm_set1_epi16(255), over = _mm_set1_epi16(256);
  auto mix = [&](__m128i sl, __m128i dl) {
    const __m128i a = spreadAlpha(sl);
    // The canvas keeps 255 - a of 256 (all of itself under a clear sample); the alpha lane adds
    // SDL's a * 255 >> 8 (255 for an opaque sample).
    const __m128i keep =
        _mm_add_epi16(_mm_sub_epi16(full, a), _mm_srli_epi16(_mm_sub_epi16(over, a), 8));
    const __m128i scale = _mm_add_epi16(a, _mm_srli_epi16(_mm_add_epi16(a, one), 8));
    const __m128i alpha = _mm_srli_epi16(_mm_mullo_epi16(full, scale), 8);
    const __m128i own =
        _mm_or_si128(_mm_and_si128(sl, kColourLanes), _mm_and_si128(alpha, kAlphaLanes));
    return _mm_add_epi16(own, _mm_srli_epi16(_mm_mullo_epi16(dl, keep), 8));
  };
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + k));
    const __m128i alpha = _mm_srli_epi32(s, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
    __m128i* to = reinterpret_cast<__m128i*>(target + k);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xffff) {
      _mm_storeu_si128(to, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(to);
    _mm_storeu_si128(to,
                     _mm_packus_epi16(mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                      mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero))));
  }
  for (; k < count; ++k) {
    const __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(source[k])), zero);
    const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(target[k])), zero);
    target[k] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(mix(s, d), zero)));
  }
}

// How much of a pixel centred at (x, y) outside the source's outline the smoothed edge covers,
// 0..256: all of it on the outline, nothing half a pixel away. `fadeU`, `fadeV`: how much cover
// one texel of u or v outside the outline takes away (two per pixel's worth of texels).
int edgeCover(const Mapping& map, double x, double y, const SourceTexels& texels, double fadeU,
              double fadeV) {
  const double u = map.u(x, y), v = map.v(x, y);
  const double outU = std::max(0.0, std::max(-u, u - texels.width)) * fadeU;
  const double outV = std::max(0.0, std::max(-v, v - texels.height)) * fadeV;
  return int((std::max(0.0, 1 - outU) * std::max(0.0, 1 - outV)) * 256 + 0.5);
}

uint32_t scaled(uint32_t pixel, int cover) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= ((((pixel >> shift) & 0xff) * uint32_t(cover) + 128) >> 8) << shift;
  }
  return out;
}

struct Area {
  int x0, y0, x1, y1;  // the clip inside the canvas: [x0, x1) × [y0, y1)
};

// Premultiplied samples back to colours and alphas, as a picture keeps them for copyBlended.
void unpremultiply(const uint32_t* samples, uint32_t* out, int count) {
  for (int k = 0; k < count; ++k) {
    const uint32_t p = samples[k], a = p >> 24;
    if (a == 0 || a == 255) {
      out[k] = a ? p : 0;
      continue;
    }
    uint32_t pixel = a << 24;
    for (int shift = 0; shift < 24; shift += 8) {
      // The smallest colour that SDL's blend (c * a >> 8) takes back to the sample's.
      pixel |= std::min(255u, (((p >> shift) & 255) * 256 + a - 1) / a) << shift;
    }
    out[k] = pixel;
  }
}

// Where sampled rows go: blended into the canvas, or kept as they are in a picture whose top left
// stands for canvas pixel (originX, originY).
struct RowSink {
  SDL_Surface* target;
  int originX, originY;
  Color4B tint;
  bool keep;
  uint32_t* at(int x, int y) const { return pixelAt(target, x - originX, y - originY); }
  void nearest(int x, int y, const uint32_t* texels, int count) const {
    if (keep) {
      std::copy(texels, texels + count, at(x, y));
    } else {
      blits::blendSpan(texels, at(x, y), count, tint);
    }
  }
  void smooth(int x, int y, const uint32_t* samples, int count) const {
    keep ? unpremultiply(samples, at(x, y), count) : blendPremultiplied(samples, at(x, y), count);
  }
};

void drawNearest(const RowSink& sink, const Area& area, const SourceTexels& texels,
                 const Mapping& map, const Outline& outline) {
  uint32_t samples[kChunk];
  int rowFirst, rowEnd;
  outline.rows(area.y0, area.y1, rowFirst, rowEnd);
  for (int strip = area.x0; strip < area.x1; strip += kChunk) {
    for (int y = rowFirst; y < rowEnd; ++y) {
      int x, end;
      if (!outline.pixelsAt(y, strip, std::min(strip + kChunk, area.x1), x, end)) continue;
      const RowRun run = runAt(map, x, y, end - x);
      sampleNearest(texels, run, samples);
      sink.nearest(x, y, samples, run.count);
    }
  }
}

void drawSmooth(const RowSink& sink, const Area& area, const SourceTexels& texels,
                const Mapping& map, const Outline& outline) {
  const Color4B tint = sink.keep ? Color4B{} : sink.tint;  // a kept picture is tinted when drawn
  // The outline pushed out by half a pixel: the band the smoothed edge covers.
  const double perPixelU = std::hypot(map.ux, map.uy), perPixelV = std::hypot(map.vx, map.vy);
  const double du = perPixelU / 2, dv = perPixelV / 2, w = texels.width, h = texels.height;
  const Outline widened(
      {map.at(-du, -dv), map.at(w + du, -dv), map.at(w + du, h + dv), map.at(-du, h + dv)});
  const double fadeU = 2 / perPixelU, fadeV = 2 / perPixelV;
  // A quad thinner than a pixel covers its pixels only as far as it is thick.
  const int thickness =
      int(std::lround(std::min(1.0, w / perPixelU) * std::min(1.0, h / perPixelV) * 256));
  uint32_t samples[kChunk];
  int rowFirst, rowEnd;
  widened.rows(area.y0, area.y1, rowFirst, rowEnd);
  for (int strip = area.x0; strip < area.x1; strip += kChunk) {
    for (int y = rowFirst; y < rowEnd; ++y) {
      int x, end, insideFirst, insideEnd;
      if (!widened.pixelsAt(y, strip, std::min(strip + kChunk, area.x1), x, end)) continue;
      if (!outline.pixelsAt(y, x, end, insideFirst, insideEnd)) insideFirst = insideEnd = end;
      const RowRun run = runAt(map, x, y, end - x);
      sampleSmooth(texels, run, tint, samples);
      // Pixels inside are covered as far as the quad is thick; those on the smoothed edge less.
      auto cover = [&](int from, int to, bool edge) {
        for (int px = from; px < to; ++px) {
          const int share =
              edge ? thickness * edgeCover(map, px + 0.5, y + 0.5, texels, fadeU, fadeV) / 256
                   : thickness;
          if (share < 256) samples[px - x] = scaled(samples[px - x], share);
        }
      };
      insideFirst = std::max(insideFirst, x), insideEnd = std::max(insideEnd, insideFirst);
      cover(x, insideFirst, true);
      if (thickness < 256) cover(insideFirst, insideEnd, false);
      cover(insideEnd, end, true);
      sink.smooth(x, y, samples, run.count);
    }
  }
}

}  // namespace

MappedQuad turnedQuad(const SDL_FRect& destination, double degrees, int flip) {
  const double turn = degrees * M_PI / 180, c = std::cos(turn), s = std::sin(turn);
  const double halfW = destination.w / 2.0, halfH = destination.h / 2.0;
  const double centreX = destination.x + halfW, centreY = destination.y + halfH;
  // A source corner, from the centre before the turn: (-1, -1) is its top left.
  auto corner = [&](double sideX, double sideY) {
    const double x = (flip & SDL_FLIP_HORIZONTAL ? -sideX : sideX) * halfW;
    const double y = (flip & SDL_FLIP_VERTICAL ? -sideY : sideY) * halfH;
    return SDL_FPoint{float(centreX + x * c - y * s), float(centreY + x * s + y * c)};
  };
  return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

bool isDrawableParallelogram(const MappedQuad& q) {
  if (!allFinite(q)) return false;
  // Opposite corners of a parallelogram share their midpoint.
  const double gapX = double(q.topLeft.x) + q.bottomRight.x - q.topRight.x - q.bottomLeft.x;
  const double gapY = double(q.topLeft.y) + q.bottomRight.y - q.topRight.y - q.bottomLeft.y;
  const double area =
      (double(q.topRight.x) - q.topLeft.x) * (double(q.bottomLeft.y) - q.topLeft.y) -
      (double(q.bottomLeft.x) - q.topLeft.x) * (double(q.topRight.y) - q.topLeft.y);
  return std::abs(gapX) < 0.01 && std::abs(gapY) < 0.01 && std::abs(area) >= 0.01;
}

namespace {

// A quad made ready to draw: its map, its outline and the texels it shows.
struct Prepared {
  Mapping map;
  Point outline[4];
  SourceTexels texels;
};

bool prepare(const SDL_Surface* picture, const SDL_Rect& source, const MappedQuad& quad,
             Prepared& ready) {
  if (!picture || !picture->pixels || picture->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      !allFinite(quad) || source.w <= 0 || source.h <= 0) {
    return false;
  }
  if (!mappingOf(quad, source.w, source.h, ready.map)) return false;
  // A source reaching past the picture is cut to it, and the quad with it.
  const SDL_Rect whole{0, 0, picture->w, picture->h};
  SDL_Rect inside;
  if (!SDL_IntersectRect(&source, &whole, &inside)) return false;
  // The outline follows the given corners themselves (see Outline), unless the source was cut.
  const SDL_FPoint corners[4] = {quad.topLeft, quad.topRight, quad.bottomRight, quad.bottomLeft};
  for (int i = 0; i < 4; ++i) ready.outline[i] = {corners[i].x, corners[i].y};
  if (!SDL_RectEquals(&inside, &source)) {
    const double u0 = inside.x - source.x, v0 = inside.y - source.y;
    const double u1 = u0 + inside.w, v1 = v0 + inside.h;
    const Mapping& map = ready.map;
    ready.outline[0] = map.at(u0, v0), ready.outline[1] = map.at(u1, v0);
    ready.outline[2] = map.at(u1, v1), ready.outline[3] = map.at(u0, v1);
    ready.map.origin = ready.outline[0];
  }
  ready.texels = {reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                                    inside.y * picture->pitch) +
                      inside.x,
                  picture->pitch / 4, inside.w, inside.h};
  return true;
}

void draw(const RowSink& sink, const SDL_Rect& area, const Prepared& ready,
          SDL_ScaleMode sampling) {
  const Area rows{area.x, area.y, area.x + area.w, area.y + area.h};
  if (sampling == SDL_ScaleModeNearest) {
    drawNearest(sink, rows, ready.texels, ready.map, Outline(ready.outline));
  } else {
    drawSmooth(sink, rows, ready.texels, ready.map, Outline(ready.outline));
  }
}

}  // namespace

void drawMappedQuad(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture,
                    const SDL_Rect& source, const MappedQuad& quad, Color4B tint,
                    SDL_ScaleMode sampling) {
  Prepared ready;
  if (tint.a == 0 || !blits::canDrawInto(target) || !prepare(picture, source, quad, ready)) return;
  const SDL_Rect canvas{0, 0, target->w, target->h};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&clip, &canvas, &shown)) return;
  draw({target, 0, 0, tint, false}, shown, ready, sampling);
}

SDL_Rect mappedBounds(const MappedQuad& quad) {
  if (!allFinite(quad)) return {0, 0, 0, 0};
  const SDL_FPoint corners[4] = {quad.topLeft, quad.topRight, quad.bottomRight, quad.bottomLeft};
  double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const SDL_FPoint& p : corners) {
    left = std::min(left, double(p.x)), right = std::max(right, double(p.x));
    top = std::min(top, double(p.y)), bottom = std::max(bottom, double(p.y));
  }
  // A pixel of room on each side for the smoothed edge, and within a sane size.
  auto whole = [](double v) { return int(std::clamp(v, -1e7, 1e7)); };
  const int x = whole(std::floor(left) - 1), y = whole(std::floor(top) - 1);
  return {x, y, whole(std::ceil(right) + 1) - x, whole(std::ceil(bottom) + 1) - y};
}

void mapIntoPicture(SDL_Surface* out, int originX, int originY, const SDL_Surface* picture,
                    const SDL_Rect& source, const MappedQuad& quad, SDL_ScaleMode sampling) {
  Prepared ready;
  if (!out || !out->pixels || out->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      !prepare(picture, source, quad, ready)) {
    return;
  }
  draw({out, originX, originY, {}, true}, {originX, originY, out->w, out->h}, ready, sampling);
}

}  // namespace engine
