// SoftwareBlits' row loops in plain C, pixel by pixel: any machine's, and the sums the wider ones
// must match.
#include "engine/render/BlendRowKernels.h"

namespace engine::blits {
namespace {

void blendRowPortable(const uint32_t* source, uint32_t* target, int width) {
  for (int x = 0; x < width; ++x) target[x] = blendPixel(source[x], target[x]);
}

void blendTintedRowPortable(const uint32_t* source, uint32_t* target, int width, uint32_t tint) {
  for (int x = 0; x < width; ++x) target[x] = blendTintedPixel(source[x], target[x], tint);
}

// A fill blends as a tinted picture of opaque white would.
void fillRowPortable(uint32_t* target, int width, uint32_t color) {
  for (int x = 0; x < width; ++x) target[x] = blendTintedPixel(0xffffffffu, target[x], color);
}

}  // namespace

const RowLoops& portableRowLoops() {
  static constexpr RowLoops loops{&blendRowPortable, &blendTintedRowPortable, &fillRowPortable};
  return loops;
}

}  // namespace engine::blits
