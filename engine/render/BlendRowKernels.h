#pragma once
// The sums of SoftwareBlits' row loops, written once over an instruction set's vector operations
// (`Ops`, see BlendRowsSse2.cpp) so that every set gives the same pixels. Everything here has
// internal linkage on purpose: each instruction set's file compiles its own copy for its own
// instructions, and no copy built for a wider set may stand in for another.
//
// A vector holds whole pixels; its 16-bit lanes are split into the pixels' even bytes (b, r) and
// odd bytes (g, a), each byte in a lane of its own, so that no sum overflows into its neighbour and
// the result is put together by one shift and one or.

#include <cstdint>

#include "engine/render/BlendRows.h"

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
inline uint32_t blendTintedPixel(uint32_t s, uint32_t d, uint32_t tint) {
  const uint32_t a = mulDiv255(s >> 24, tint >> 24);
  const uint32_t inverse = 255 - a;
  uint32_t out = mulDiv255(inverse, channel(d, 24)) + a;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const uint32_t colour = mulDiv255(mulDiv255(channel(s, shift), channel(tint, shift)), a);
    out = out << 8 | (mulDiv255(inverse, channel(d, shift)) + colour);
  }
  return out;
}

constexpr uint32_t kLowBytes = 0x00ff00ffu;   // b and r, each in its 16-bit lane
constexpr uint32_t kHighBytes = 0xff00ff00u;  // g and a, each at the top of its lane
constexpr uint32_t kAlphaLane = 0x00ff0000u;  // 255 in each pixel's upper lane (g, a: the a)

// x * y / 255 rounded down in each 16-bit lane, x * y at most 255 * 255: a multiply by 2^23 / 255
// (0x8081, the excess never reaches the next whole number) instead of SDL's two adds and shifts.
template <class Ops>
inline typename Ops::Vector mulDiv255Lanes(typename Ops::Vector x, typename Ops::Vector y) {
  return Ops::shiftRight7(Ops::mulHigh(Ops::mulLow(x, y), Ops::splat(0x80818081u)));
}

// SDL's unmodulated blend (blendPixel) of a vector of pixels. A share of 256 keeps a byte whole
// (x * 256 >> 8 = x), which is what SDL does for clear and opaque texels: the texel's share
// becomes 256 where it is opaque and the pixel below's where the texel is clear, so no pixel needs
// picking apart. Each byte sits at the top of its lane, so the high half of the 16-bit product
// is x * share >> 8 at once.
template <class Ops>
inline typename Ops::Vector blendVector(typename Ops::Vector s, typename Ops::Vector d) {
  using V = typename Ops::Vector;
  const V alpha = Ops::alphaInBothLanes(s);
  const V sourceShare = Ops::plusOneWhere255(alpha);
  const V targetShare = Ops::plusOneWhere255(Ops::bitXor(alpha, Ops::splat(kLowBytes)));
  const V alphaShare = Ops::max16(sourceShare, Ops::splat(kAlphaLane));  // the texel's own: 255
  const V highBytes = Ops::splat(kHighBytes);
  const V low = Ops::add16(Ops::mulHigh(Ops::shiftLeft8(s), sourceShare),
                           Ops::mulHigh(Ops::shiftLeft8(d), targetShare));
  const V high = Ops::add16(Ops::mulHigh(Ops::bitAnd(s, highBytes), alphaShare),
                            Ops::mulHigh(Ops::bitAnd(d, highBytes), targetShare));
  return Ops::bitOr(low, Ops::shiftLeft8(high));
}

// What is below kept by `inverse` / 255, plus a premultiplied colour in the same lanes.
template <class Ops>
inline typename Ops::Vector overBelow(typename Ops::Vector d, typename Ops::Vector inverse,
                                      typename Ops::Vector colourLow,
                                      typename Ops::Vector colourHigh) {
  const auto low =
      Ops::add16(mulDiv255Lanes<Ops>(Ops::bitAnd(d, Ops::splat(kLowBytes)), inverse), colourLow);
  const auto high = Ops::add16(mulDiv255Lanes<Ops>(Ops::shiftRight8(d), inverse), colourHigh);
  return Ops::bitOr(low, Ops::shiftLeft8(high));
}

// SDL's general blend (blendTintedPixel) of a vector of pixels; `tintLow` holds the tint's b and
// r, `tintHigh` its g and alpha, in the lanes they multiply.
template <class Ops>
inline typename Ops::Vector blendTintedVector(typename Ops::Vector s, typename Ops::Vector d,
                                              typename Ops::Vector tintLow,
                                              typename Ops::Vector tintHigh) {
  using V = typename Ops::Vector;
  const V high =
      mulDiv255Lanes<Ops>(Ops::shiftRight8(s), tintHigh);  // g, and the alpha to blend by
  const V alpha = Ops::upperLaneInBoth(high);
  const V low = mulDiv255Lanes<Ops>(Ops::bitAnd(s, Ops::splat(kLowBytes)), tintLow);
  const V colourLow = mulDiv255Lanes<Ops>(low, alpha);
  // The alpha lane keeps the alpha itself: alpha * 255 / 255.
  const V colourHigh = mulDiv255Lanes<Ops>(high, Ops::max16(alpha, Ops::splat(kAlphaLane)));
  return overBelow<Ops>(d, Ops::bitXor(alpha, Ops::splat(kLowBytes)), colourLow, colourHigh);
}

// Runs `mix(x, below, count)` over a row: whole vectors, then the rest as one partial vector
// where the instruction set loads and stores parts, else pixel by pixel through `pixel(x)`.
template <class Ops, class Mix, class Pixel>
inline void mixRow(uint32_t* target, int width, Mix mix, Pixel pixel) {
  int x = 0;
  for (; x + Ops::kPixels <= width; x += Ops::kPixels) {
    Ops::store(target + x, mix(x, Ops::load(target + x), Ops::kPixels));
  }
  if constexpr (Ops::kPartialVectors) {
    if (const int rest = width - x; rest > 0) {
      Ops::storePart(target + x, rest, mix(x, Ops::loadPart(target + x, rest), rest));
    }
  } else {
    for (; x < width; ++x) target[x] = pixel(x);
  }
}

template <class Ops>
inline typename Ops::Vector loadUpTo(const uint32_t* pixels, int count) {
  if constexpr (Ops::kPartialVectors) {
    if (count < Ops::kPixels) return Ops::loadPart(pixels, count);
  }
  return Ops::load(pixels);
}

template <class Ops>
void blendRow(const uint32_t* source, uint32_t* target, int width) {
  mixRow<Ops>(
      target, width,
      [source](int x, typename Ops::Vector d, int count) {
        return blendVector<Ops>(loadUpTo<Ops>(source + x, count), d);
      },
      [source, target](int x) { return blendPixel(source[x], target[x]); });
}

template <class Ops>
void blendTintedRow(const uint32_t* source, uint32_t* target, int width, uint32_t tint) {
  const auto tintLow = Ops::splat(tint & kLowBytes), tintHigh = Ops::splat(tint >> 8 & kLowBytes);
  mixRow<Ops>(
      target, width,
      [=](int x, typename Ops::Vector d, int count) {
        return blendTintedVector<Ops>(loadUpTo<Ops>(source + x, count), d, tintLow, tintHigh);
      },
      [=](int x) { return blendTintedPixel(source[x], target[x], tint); });
}

template <class Ops>
void fillRow(uint32_t* target, int width, uint32_t color) {
  // Opaque white tinted by the colour: the colour premultiplied by its alpha, the same for every
  // pixel.
  const uint32_t a = color >> 24;
  const uint32_t premultiplied = a << 24 | mulDiv255(channel(color, 16), a) << 16 |
                                 mulDiv255(channel(color, 8), a) << 8 |
                                 mulDiv255(channel(color, 0), a);
  const auto inverse = Ops::splat((255 - a) * 0x00010001u);
  const auto colourLow = Ops::splat(premultiplied & kLowBytes);
  const auto colourHigh = Ops::splat(premultiplied >> 8 & kLowBytes);
  mixRow<Ops>(
      target, width,
      [=](int, typename Ops::Vector d, int) {
        return overBelow<Ops>(d, inverse, colourLow, colourHigh);
      },
      [=](int x) { return blendTintedPixel(0xffffffffu, target[x], color); });
}

template <class Ops>
constexpr RowLoops rowLoopsOf() {
  return {&blendRow<Ops>, &blendTintedRow<Ops>, &fillRow<Ops>};
}

}  // namespace
}  // namespace engine::blits
