// SoftwareBlits' row loops eight pixels at a time (AVX2). This file is compiled for AVX2 alone and
// runs only where the machine has it (SoftwareBlits asks); it shares no inline code with others.
#if defined(__x86_64__)
#include <immintrin.h>

#include "engine/render/BlendRowKernels.h"

namespace engine::blits {
namespace {

// The operations BlendRowKernels.h sums with; 16 in a name means 16-bit lanes.
struct Avx2 {
  using Vector = __m256i;
  static constexpr int kPixels = 8;
  static constexpr bool kPartialVectors = true;
  static Vector load(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const Vector*>(p));
  }
  static void store(uint32_t* p, Vector v) { _mm256_storeu_si256(reinterpret_cast<Vector*>(p), v); }
  // The first `count` pixels (fewer than eight): the lanes past them are neither read nor written.
  static Vector firstLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  }
  static Vector loadPart(const uint32_t* p, int count) {
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), firstLanes(count));
  }
  static void storePart(uint32_t* p, int count, Vector v) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(p), firstLanes(count), v);
  }
  static Vector splat(uint32_t value) { return _mm256_set1_epi32(int(value)); }
  static Vector bitAnd(Vector a, Vector b) { return _mm256_and_si256(a, b); }
  static Vector bitOr(Vector a, Vector b) { return _mm256_or_si256(a, b); }
  static Vector bitXor(Vector a, Vector b) { return _mm256_xor_si256(a, b); }
  static Vector add16(Vector a, Vector b) { return _mm256_add_epi16(a, b); }
  static Vector max16(Vector a, Vector b) { return _mm256_max_epu16(a, b); }
  static Vector mulLow(Vector a, Vector b) { return _mm256_mullo_epi16(a, b); }
  static Vector mulHigh(Vector a, Vector b) { return _mm256_mulhi_epu16(a, b); }
  static Vector shiftLeft8(Vector v) { return _mm256_slli_epi16(v, 8); }
  static Vector shiftRight8(Vector v) { return _mm256_srli_epi16(v, 8); }
  static Vector shiftRight7(Vector v) { return _mm256_srli_epi16(v, 7); }
  static Vector plusOneWhere255(Vector v) {
    return _mm256_sub_epi16(v, _mm256_cmpeq_epi16(v, _mm256_set1_epi16(255)));
  }
  // Byte `k` of each pixel into the low byte of both its lanes, the high bytes cleared.
  static Vector byteInBothLanes(Vector pixels, uint32_t k) {
    auto mask = [k](uint32_t pixel) { return int(0x80008000u | (4 * pixel + k) * 0x00010001u); };
    return _mm256_shuffle_epi8(pixels, _mm256_setr_epi32(mask(0), mask(1), mask(2), mask(3),
                                                         mask(0), mask(1), mask(2), mask(3)));
  }
  static Vector upperLaneInBoth(Vector v) { return byteInBothLanes(v, 2); }
  static Vector alphaInBothLanes(Vector pixels) { return byteInBothLanes(pixels, 3); }
};

}  // namespace

const RowLoops& avx2RowLoops() {
  static constexpr RowLoops loops = rowLoopsOf<Avx2>();
  return loops;
}

}  // namespace engine::blits
#endif
