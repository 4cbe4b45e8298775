// SoftwareBlits' row loops four pixels at a time (SSE2, every x86-64 machine has it).
#if defined(__x86_64__)
#include <emmintrin.h>

#include "engine/render/BlendRowKernels.h"

namespace engine::blits {
namespace {

// The operations BlendRowKernels.h sums with; 16 in a name means 16-bit lanes.
struct Sse2 {
  using Vector = __m128i;
  static constexpr int kPixels = 4;
  static constexpr bool kPartialVectors = false;  // a row's last pixels go one by one
  static Vector load(const uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const Vector*>(p));
  }
  static void store(uint32_t* p, Vector v) { _mm_storeu_si128(reinterpret_cast<Vector*>(p), v); }
  static Vector splat(uint32_t value) { return _mm_set1_epi32(int(value)); }
  static Vector bitAnd(Vector a, Vector b) { return _mm_and_si128(a, b); }
  static Vector bitOr(Vector a, Vector b) { return _mm_or_si128(a, b); }
  static Vector bitXor(Vector a, Vector b) { return _mm_xor_si128(a, b); }
  static Vector add16(Vector a, Vector b) { return _mm_add_epi16(a, b); }
  static Vector max16(Vector a, Vector b) { return _mm_max_epi16(a, b); }  // lanes below 2^15
  static Vector mulLow(Vector a, Vector b) { return _mm_mullo_epi16(a, b); }
  static Vector mulHigh(Vector a, Vector b) { return _mm_mulhi_epu16(a, b); }
  static Vector shiftLeft8(Vector v) { return _mm_slli_epi16(v, 8); }
  static Vector shiftRight8(Vector v) { return _mm_srli_epi16(v, 8); }
  static Vector shiftRight7(Vector v) { return _mm_srli_epi16(v, 7); }
  static Vector plusOneWhere255(Vector v) {
    return _mm_sub_epi16(v, _mm_cmpeq_epi16(v, _mm_set1_epi16(255)));
  }
  static Vector upperLaneInBoth(Vector v) {
    const Vector upper = _mm_srli_epi32(v, 16);
    return _mm_or_si128(upper, _mm_slli_epi32(upper, 16));
  }
  static Vector alphaInBothLanes(Vector pixels) {
    const Vector alpha = _mm_srli_epi32(pixels, 24);
    return _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
  }
};

}  // namespace

const RowLoops& sse2RowLoops() {
  static constexpr RowLoops loops = rowLoopsOf<Sse2>();
  return loops;
}

}  // namespace engine::blits
#endif
