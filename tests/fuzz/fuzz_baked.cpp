// Baked pictures from arbitrary bytes: the header is read and what it accepts is decompressed. A
// second pass seals the payload's checksum first, so that damaged pixels reach the decompressor
// instead of stopping at the checksum.

#include <SDL.h>
#include <zlib.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/BakedPicture.h"

namespace {

void decodeAll(std::span<const uint8_t> file) {
  std::string reason;
  const auto header = engine::BakedPicture::readHeader(file, reason);
  if (!header) return;
  engine::BakedPicture::isBakedFrom(*header, file);
  if (SDL_Surface* pixels = engine::BakedPicture::decompress(*header, file, reason))
    SDL_FreeSurface(pixels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  decodeAll({data, size});
  constexpr size_t kHeader = engine::BakedPicture::kHeaderSize;
  if (size < kHeader) return 0;
  std::vector<uint8_t> sealed(data, data + size);
  const uint32_t crc = uint32_t(crc32(0, sealed.data() + kHeader, uInt(size - kHeader)));
  for (int i = 0; i < 4; ++i) sealed[28 + i] = uint8_t(crc >> (8 * i));
  decodeAll(sealed);
  return 0;
}
