#pragma once
// Pixels spread over SSE2 lanes for blending: 16 bits a channel, [b g r a] a pixel (ARGB8888 in
// memory order), two pixels a register.

#if defined(__SSE2__)
#include <emmintrin.h>

namespace engine::lanes {

/// Each pixel's alpha lane copied into its four lanes.
inline __m128i spreadAlpha(__m128i lanes) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}

/// x * y / 255 rounded down, lane by lane, exact for 8-bit x and y (SDL's way of dividing by 255).
inline __m128i mulDiv255(__m128i x, __m128i y) {
  const __m128i t = _mm_mullo_epi16(x, y);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)),
                        8);
}

}  // namespace engine::lanes
#endif
