#pragma once
// The row loops behind SoftwareBlits, one set per instruction set. Each set gives the same pixels
// (SDL's, rounding included); the widest this machine runs is chosen once, and tests pin each in
// turn. Pixels, tints and colours are 32-bit ARGB (a << 24 | r << 16 | g << 8 | b).

#include <cstdint>

namespace engine::blits {

struct RowLoops {
  /// A picture's row over the pixels below, by its own alpha.
  void (*blend)(const uint32_t* source, uint32_t* target, int width);
  /// The same, the colour multiplied by `tint`'s and the alpha by its alpha.
  void (*blendTinted)(const uint32_t* source, uint32_t* target, int width, uint32_t tint);
  /// A translucent colour over the pixels below.
  void (*fill)(uint32_t* target, int width, uint32_t color);
};

/// Plain C, for any machine.
const RowLoops& portableRowLoops();
#if defined(__x86_64__) || defined(__i386__)
/// Four pixels at a time.
const RowLoops& sse2RowLoops();
/// Eight pixels at a time, a row's last ones by masked loads and stores.
const RowLoops& avx2RowLoops();
/// Sixteen pixels at a time, a row's last ones by masked loads and stores.
const RowLoops& avx512RowLoops();
#endif

}  // namespace engine::blits
