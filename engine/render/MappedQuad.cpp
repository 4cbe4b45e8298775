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

// Two texels' colours multiplied by their alpha the way SDL's blend does (c * a >> 8; an opaque
// texel keeps its colour), alpha as it is.
inline __m128i premultiplied(__m128i texels) {
  const __m128i a = spreadAlpha(texels);
  const __m128i scale = _mm_add_epi16(a, _mm_srli_epi16(_mm_add_epi16(a, _mm_set1_epi16(1)), 8));
  const __m128i factor = _mm_or_si128(_mm_and_si128(scale, kColourLanes),
                                      _mm_and_si128(kAlphaLanes, _mm_set1_epi16(256)));
  return _mm_srli_epi16(_mm_mullo_epi16(texels, factor), 8);
}

inline __m128i twoTexels(const uint32_t* row, int step) {
  return _mm_unpacklo_epi8(
      _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(row[0])), _mm_cvtsi32_si128(int(row[step]))),
      _mm_setzero_si128());
}

// a + (b - a) * w / 256 in 16-bit lanes, rounded (w: 0..256 per lane).
inline __m128i mix(__m128i a, __m128i b, __m128i w) {
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(_mm_set1_epi16(256), w)),
                                    _mm_mullo_epi16(b, w));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// The tint on premultiplied samples: colour by the tint's colour, then all by its opacity.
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
// towards the next column and row (0..256); every texel is inside the source.
struct Texel {
  int i, j, fx, fy;
};

Texel texelAt(const SourceTexels& s, int64_t u, int64_t v) {
  const int64_t cu = std::clamp<int64_t>(u, 0, int64_t(s.width - 1) << kFraction);
  const int64_t cv = std::clamp<int64_t>(v, 0, int64_t(s.height - 1) << kFraction);
  const int i = std::min(int(cu >> kFraction), std::max(s.width - 2, 0));
  const int j = std::min(int(cv >> kFraction), std::max(s.height - 2, 0));
  return {i, j, int((cu - (int64_t(i) << kFraction)) >> (kFraction - 8)),
          int((cv - (int64_t(j) << kFraction)) >> (kFraction - 8))};
}

// One pixel's four nearest texels premultiplied and mixed by its distances, tinted.
uint32_t sampleOne(const SourceTexels& s, int64_t u, int64_t v, const TintLanes& tint) {
  const Texel t = texelAt(s, u, v);
  const int across = s.width > 1 ? 1 : 0, down = s.height > 1 ? s.pitch : 0;
  const uint32_t* top = s.topLeft + int64_t(t.j) * s.pitch + t.i;
  const uint32_t* bottom = top + down;
  if ((top[0] | top[across] | bottom[0] | bottom[across]) < 0x01000000u) return 0;  // all clear
  __m128i upper = twoTexels(top, across), lower = twoTexels(bottom, across);
  if ((top[0] & top[across] & bottom[0] & bottom[across]) < 0xff000000u) {
    upper = premultiplied(upper), lower = premultiplied(lower);
  }
  // Along the rows first, as sampleFour does: [left | right] → left.
  const __m128i wx = _mm_set1_epi16(short(t.fx));
  upper = mix(upper, _mm_srli_si128(upper, 8), wx),
  lower = mix(lower, _mm_srli_si128(lower, 8), wx);
  const __m128i mixed = tint.apply(mix(upper, lower, _mm_set1_epi16(short(t.fy))));
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}

inline __m128i clampLanes(__m128i x, __m128i high) {
  x = _mm_and_si128(x, _mm_cmpgt_epi32(x, _mm_set1_epi32(-1)));  // below 0 → 0
  const __m128i over = _mm_cmpgt_epi32(x, high);
  return _mm_or_si128(_mm_and_si128(over, high), _mm_andnot_si128(over, x));
}

// Two pixels' samples from their texels: `upper`, `lower` hold [left of 1st, left of 2nd | right
// of 1st, right of 2nd] of the top and bottom rows; `wx`, `wy` their weights, four lanes each.
[[gnu::always_inline]] inline __m128i mixPair(__m128i upper, __m128i lower, __m128i wx, __m128i wy,
                                              bool opaque) {
  const __m128i zero = _mm_setzero_si128();
  __m128i ul = _mm_unpacklo_epi8(upper, zero), ur = _mm_unpackhi_epi8(upper, zero);
  __m128i ll = _mm_unpacklo_epi8(lower, zero), lr = _mm_unpackhi_epi8(lower, zero);
  if (!opaque) {
    ul = premultiplied(ul), ur = premultiplied(ur);
    ll = premultiplied(ll), lr = premultiplied(lr);
  }
  return mix(mix(ul, ur, wx), mix(ll, lr, wx), wy);
}

// Four pixels at a time, for sources at least two texels wide whose coordinates fit 32 bits.
[[gnu::always_inline]] inline void sampleFour(const SourceTexels& s, int32_t u, int32_t v,
                                              int32_t du, int32_t dv, const TintLanes& tint,
                                              uint32_t* out) {
  const __m128i lastU = _mm_set1_epi32((s.width - 1) << kFraction);
  const __m128i lastV = _mm_set1_epi32((s.height - 1) << kFraction);
  const __m128i lastColumn = _mm_set1_epi32(s.width - 2);
  const __m128i lastRow = _mm_set1_epi32(std::max(s.height - 2, 0));
  const __m128i cu = clampLanes(_mm_setr_epi32(u, u + du, u + 2 * du, u + 3 * du), lastU);
  const __m128i cv = clampLanes(_mm_setr_epi32(v, v + dv, v + 2 * dv, v + 3 * dv), lastV);
  auto cell = [](__m128i c, __m128i last) {
    const __m128i whole = _mm_srai_epi32(c, kFraction);
    const __m128i over = _mm_cmpgt_epi32(whole, last);
    return _mm_or_si128(_mm_and_si128(over, last), _mm_andnot_si128(over, whole));
  };
  const __m128i i = cell(cu, lastColumn), j = cell(cv, lastRow);
  const __m128i fx = _mm_srli_epi32(_mm_sub_epi32(cu, _mm_slli_epi32(i, kFraction)), 8);
  const __m128i fy = _mm_srli_epi32(_mm_sub_epi32(cv, _mm_slli_epi32(j, kFraction)), 8);
  alignas(16) int32_t columns[4], rows[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(columns), i);
  _mm_store_si128(reinterpret_cast<__m128i*>(rows), j);
  const int down = s.height > 1 ? s.pitch : 0;
  __m128i top[4], bottom[4];
  for (int n = 0; n < 4; ++n) {
    const uint32_t* at = s.topLeft + int64_t(rows[n]) * s.pitch + columns[n];
    top[n] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    bottom[n] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + down));
  }
  // [left texel of pixels n, n + 1 | right texel of pixels n, n + 1], top and bottom rows.
  const __m128i top01 = _mm_unpacklo_epi32(top[0], top[1]);
  const __m128i top23 = _mm_unpacklo_epi32(top[2], top[3]);
  const __m128i bottom01 = _mm_unpacklo_epi32(bottom[0], bottom[1]);
  const __m128i bottom23 = _mm_unpacklo_epi32(bottom[2], bottom[3]);
  const __m128i alphaBytes = _mm_set1_epi32(int32_t(0xff000000u));
  const __m128i every =
      _mm_and_si128(_mm_and_si128(top01, top23), _mm_and_si128(bottom01, bottom23));
  const __m128i some = _mm_or_si128(_mm_or_si128(top01, top23), _mm_or_si128(bottom01, bottom23));
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(some, alphaBytes), _mm_setzero_si128())) ==
      0xffff) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_setzero_si128());  // all clear
    return;
  }
  const bool opaque =
      _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(every, alphaBytes), alphaBytes)) == 0xffff;
  // Weights per pixel, four lanes each: [fx0 ×4, fx1 ×4] and so on.
  const __m128i weights = _mm_packs_epi32(fx, fy);
  const __m128i xs = _mm_unpacklo_epi16(weights, weights),
                ys = _mm_unpackhi_epi16(weights, weights);
  const __m128i first =
      mixPair(top01, bottom01, _mm_unpacklo_epi32(xs, xs), _mm_unpacklo_epi32(ys, ys), opaque);
  const __m128i second =
      mixPair(top23, bottom23, _mm_unpackhi_epi32(xs, xs), _mm_unpackhi_epi32(ys, ys), opaque);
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
    for (; k + 4 <= run.count; k += 4) {
      sampleFour(s, int32_t(u + run.du * k), int32_t(v + run.dv * k), int32_t(run.du),
                 int32_t(run.dv), lanes, out + k);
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
// 0..256: all of it on the outline, nothing half a pixel away. `perPixelU`, `perPixelV`: texels of
// u and v one pixel across their edges.
int edgeCover(const Mapping& map, double x, double y, const SourceTexels& texels, double perPixelU,
              double perPixelV) {
  const double u = map.u(x, y), v = map.v(x, y), width = texels.width, height = texels.height;
  const double outU = std::max({0.0, -u, u - width}) / perPixelU;
  const double outV = std::max({0.0, -v, v - height}) / perPixelV;
  const double cover = std::max(0.0, 1 - 2 * outU) * std::max(0.0, 1 - 2 * outV);
  return int(std::lround(cover * 256));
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

void drawNearest(SDL_Surface* target, const Area& area, const SourceTexels& texels,
                 const Mapping& map, const Outline& outline, Color4B tint) {
  uint32_t samples[kChunk];
  int rowFirst, rowEnd;
  outline.rows(area.y0, area.y1, rowFirst, rowEnd);
  for (int strip = area.x0; strip < area.x1; strip += kChunk) {
    for (int y = rowFirst; y < rowEnd; ++y) {
      int x, end;
      if (!outline.pixelsAt(y, strip, std::min(strip + kChunk, area.x1), x, end)) continue;
      const RowRun run = runAt(map, x, y, end - x);
      sampleNearest(texels, run, samples);
      blits::blendSpan(samples, pixelAt(target, x, y), run.count, tint);
    }
  }
}

void drawSmooth(SDL_Surface* target, const Area& area, const SourceTexels& texels,
                const Mapping& map, const Outline& outline, Color4B tint) {
  // The outline pushed out by half a pixel: the band the smoothed edge covers.
  const double perPixelU = std::hypot(map.ux, map.uy), perPixelV = std::hypot(map.vx, map.vy);
  const double du = perPixelU / 2, dv = perPixelV / 2, w = texels.width, h = texels.height;
  const Outline widened(
      {map.at(-du, -dv), map.at(w + du, -dv), map.at(w + du, h + dv), map.at(-du, h + dv)});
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
      for (int k = 0; k < run.count; ++k) {
        int cover = thickness;
        if (x + k < insideFirst || x + k >= insideEnd) {
          cover = cover * edgeCover(map, x + k + 0.5, y + 0.5, texels, perPixelU, perPixelV) / 256;
        }
        if (cover < 256) samples[k] = scaled(samples[k], cover);
      }
      blendPremultiplied(samples, pixelAt(target, x, y), run.count);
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

void drawMappedQuad(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture,
                    const SDL_Rect& source, const MappedQuad& quad, Color4B tint,
                    SDL_ScaleMode sampling) {
  if (tint.a == 0 || !blits::canDrawInto(target) || !picture || !picture->pixels ||
      picture->format->format != SDL_PIXELFORMAT_ARGB8888 || !allFinite(quad) || source.w <= 0 ||
      source.h <= 0) {
    return;
  }
  Mapping map;
  if (!mappingOf(quad, source.w, source.h, map)) return;
  // A source reaching past the picture is cut to it, and the quad with it.
  const SDL_Rect whole{0, 0, picture->w, picture->h};
  SDL_Rect inside;
  if (!SDL_IntersectRect(&source, &whole, &inside)) return;
  // The outline follows the given corners themselves (see spanAt), unless the source was cut.
  Point outline[4] = {{quad.topLeft.x, quad.topLeft.y},
                      {quad.topRight.x, quad.topRight.y},
                      {quad.bottomRight.x, quad.bottomRight.y},
                      {quad.bottomLeft.x, quad.bottomLeft.y}};
  if (!SDL_RectEquals(&inside, &source)) {
    const double u0 = inside.x - source.x, v0 = inside.y - source.y;
    const double u1 = u0 + inside.w, v1 = v0 + inside.h;
    outline[0] = map.at(u0, v0), outline[1] = map.at(u1, v0);
    outline[2] = map.at(u1, v1), outline[3] = map.at(u0, v1);
    map.origin = outline[0];
  }
  const SDL_Rect canvas{0, 0, target->w, target->h};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&clip, &canvas, &shown)) return;
  const Area area{shown.x, shown.y, shown.x + shown.w, shown.y + shown.h};
  const SourceTexels texels{
      reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                        inside.y * picture->pitch) +
          inside.x,
      picture->pitch / 4, inside.w, inside.h};
  if (sampling == SDL_ScaleModeNearest) {
    drawNearest(target, area, texels, map, Outline(outline), tint);
  } else {
    drawSmooth(target, area, texels, map, Outline(outline), tint);
  }
}

}  // namespace engine
