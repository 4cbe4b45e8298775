// SoftwareBlits' row loops sixteen pixels at a time (AVX-512 BW). This file is compiled for
// AVX-512 BW alone and runs only where the machine has it (SoftwareBlits asks); it shares no
// inline code with others.
#if defined(__x86_64__)
#include <immintrin.h>

#include "engine/render/BlendRowKernels.h"

namespace engine::blits {
namespace {

// The operations BlendRowKernels.h sums with; 16 in a name means 16-bit lanes.
struct Avx512 {
  using Vector = __m512i;
  static constexpr int kPixels = 16;
  static constexpr bool kPartialVectors = true;
  static Vector load(const uint32_t* p) { return _mm512_loadu_si512(p); }
  static void store(uint32_t* p, Vector v) { _mm512_storeu_si512(p, v); }
  // The first `count` pixels (fewer than sixteen): the lanes past them are neither read nor
  // written.
  static __mmask16 firstLanes(int count) { return __mmask16((1u << count) - 1); }
  static Vector loadPart(const uint32_t* p, int count) {
    return _mm512_maskz_loadu_epi32(firstLanes(count), p);
  }
  static void storePart(uint32_t* p, int count, Vector v) {
    _mm512_mask_storeu_epi32(p, firstLanes(count), v);
  }
  static Vector splat(uint32_t value) { return _mm512_set1_epi32(int(value)); }
  static Vector bitAnd(Vector a, Vector b) { return _mm512_and_si512(a, b); }
  static Vector bitOr(Vector a, Vector b) { return _mm512_or_si512(a, b); }
  static Vector bitXor(Vector a, Vector b) { return _mm512_xor_si512(a, b); }
  static Vector add16(Vector a, Vector b) { return _mm512_add_epi16(a, b); }
  static Vector max16(Vector a, Vector b) { return _mm512_max_epu16(a, b); }
  static Vector mulLow(Vector a, Vector b) { return _mm512_mullo_epi16(a, b); }
  static Vector mulHigh(Vector a, Vector b) { return _mm512_mulhi_epu16(a, b); }
  static Vector shiftLeft8(Vector v) { return _mm512_slli_epi16(v, 8); }
  static Vector shiftRight8(Vector v) { return _mm512_srli_epi16(v, 8); }
  static Vector shiftRight7(Vector v) { return _mm512_srli_epi16(v, 7); }
  static Vector plusOneWhere255(Vector v) {
    const __mmask32 full = _mm512_cmpeq_epi16_mask(v, _mm512_set1_epi16(255));
    return _mm512_mask_add_epi16(v, full, v, _mm512_set1_epi16(1));
  }
  // Byte `k` of each pixel into the low byte of both its lanes, the high bytes cleared.
  static Vector byteInBothLanes(Vector pixels, uint32_t k) {
    auto mask = [k](uint32_t pixel) { return int(0x80008000u | (4 * pixel + k) * 0x00010001u); };
    return _mm512_shuffle_epi8(
        pixels,
        _mm512_setr_epi32(mask(0), mask(1), mask(2), mask(3), mask(0), mask(1), mask(2), mask(3),
                          mask(0), mask(1), mask(2), mask(3), mask(0), mask(1), mask(2), mask(3)));
  }
  static Vector upperLaneInBoth(Vector v) { return byteInBothLanes(v, 2); }
  static Vector alphaInBothLanes(Vector pixels) { return byteInBothLanes(pixels, 3); }
};

}  // namespace

const RowLoops& avx512RowLoops() {
  static constexpr RowLoops loops = rowLoopsOf<Avx512>();
  return loops;
}

}  // namespace engine::blits
#endif
