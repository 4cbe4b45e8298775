/*
 * Turns the bytes of a baked picture back into an SDL surface, refusing a file at the first check
 * it fails. decode runs the steps in order: readHeader validates the header and payload,
 * isBakedFrom compares the source, and decompress fills the surface. decompress relies on the
 * limits readHeader has checked, so a header must pass there first. Nothing is kept between calls;
 * on refusal `reason` carries the cause.
 */
#include "engine/assets/BakedPicture.h"

#include <SDL.h>
#include <lz4.h>
#include <zlib.h>

#include <algorithm>
#include <iterator>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr uint8_t kMagic[4] = {'F', 'D', 'P', 'X'};
// LZ4 writes at most about 255 bytes for every byte it reads: a payload promising more pixels than
// that is damaged, and is refused before the surface for them is allocated.
constexpr uint64_t kMostBytesPerPayloadByte = 255;

uint32_t readUint32(std::span<const uint8_t> bytes, size_t at) {
  // Each byte is widened before its shift, because a byte of 128 or more moved up 24 bits would
  // not fit an int. Bytes 01 02 00 00 read as 1 + 2 * 256 = 513. The caller must make sure that
  // four bytes follow `at`.
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

uint32_t crc32Of(std::span<const uint8_t> bytes) {
  return uint32_t(crc32_z(crc32(0, nullptr, 0), bytes.data(), bytes.size()));
}

uint64_t pixelBytes(const BakedPicture::Header& header) {
  return uint64_t(header.width) * header.height * 4;
}

}  // namespace

std::optional<BakedPicture::Header> BakedPicture::readHeader(std::span<const uint8_t> file,
                                                             std::string& reason) {
  if (file.size() < kHeaderSize) {
    reason = "shorter than its header";
    return std::nullopt;
  }
  if (!std::equal(std::begin(kMagic), std::end(kMagic), file.begin())) {
    reason = "not a baked picture";
    return std::nullopt;
  }
  if (const uint32_t version = readUint32(file, 4); version != kVersion) {
    reason = "version " + std::to_string(version) + ", this game reads " + std::to_string(kVersion);
    return std::nullopt;
  }
  Header header;
  header.width = readUint32(file, 8);
  header.height = readUint32(file, 12);
  header.sourceSize = readUint32(file, 16);
  header.sourceCrc = readUint32(file, 20);
  header.payloadSize = readUint32(file, 24);
  header.payloadCrc = readUint32(file, 28);
  if (header.width < 1 || header.height < 1 || header.width > kMaxSide ||
      header.height > kMaxSide) {
    reason = "a picture of " + std::to_string(header.width) + "x" + std::to_string(header.height) +
             " pixels";
    return std::nullopt;
  }
  // The subtraction cannot wrap: the file was found above to be at least kHeaderSize long.
  if (header.payloadSize != file.size() - kHeaderSize) {
    reason = "its pixels take " + std::to_string(file.size() - kHeaderSize) +
             " bytes, the header says " + std::to_string(header.payloadSize);
    return std::nullopt;
  }
  // A 100-byte payload can yield at most 25500 bytes, so a header claiming 80x80 pixels (25600
  // bytes) is refused.
  if (pixelBytes(header) > uint64_t(header.payloadSize) * kMostBytesPerPayloadByte) {
    reason = "too few bytes for its size";
    return std::nullopt;
  }
  // This is the one test that reads the whole payload, so it runs after those that need only the
  // header.
  if (crc32Of(file.subspan(kHeaderSize)) != header.payloadCrc) {
    reason = "its pixels are damaged (checksum)";
    return std::nullopt;
  }
  return header;
}

bool BakedPicture::isBakedFrom(const Header& header, std::span<const uint8_t> source) {
  // A different size settles the matter without computing a checksum.
  return source.size() == header.sourceSize && crc32Of(source) == header.sourceCrc;
}

SDL_Surface* BakedPicture::decompress(const Header& header, std::span<const uint8_t> file,
                                      std::string& reason) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(header.width), int(header.height),
                                                        32, Texture::kPixelFormat);
  if (!surface) {
    reason = std::string("no surface for its pixels (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Decoded straight into the surface: 32-bit rows are never padded.
  const int wanted = int(pixelBytes(header));
  // With sides of at most 8192, `wanted` is at most 8192 * 8192 * 4 = 268435456, which fits an
  // int. LZ4 writes no more than `wanted` bytes and returns a negative number for malformed input.
  const int written =
      LZ4_decompress_safe(reinterpret_cast<const char*>(file.data() + kHeaderSize),
                          static_cast<char*>(surface->pixels), int(header.payloadSize), wanted);
  if (surface->pitch != int(header.width) * 4 || written != wanted) {
    reason = "its pixels do not decompress to " + std::to_string(header.width) + "x" +
             std::to_string(header.height);
    // The caller owns the surface only on success, so a failed one is freed here.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

SDL_Surface* BakedPicture::decode(std::span<const uint8_t> file, std::span<const uint8_t> source,
                                  std::string& reason) {
  const std::optional<Header> header = readHeader(file, reason);
  if (!header) return nullptr;
  if (!isBakedFrom(*header, source)) {
    reason = "baked from another version of the picture";
    return nullptr;
  }
  return decompress(*header, file, reason);
}

}  // namespace engine
