#pragma once
// A picture baked at asset-bake time into the texture's own pixels, kept beside its source
// ("gui/welcome.png" -> "gui/welcome.png.baked"). Decoding it is one LZ4 decompression straight
// into the texture's pixel format, ten to forty times faster than inflating a PNG or running a
// JPEG's transform, which is most of what the title's first frame used to wait for. Layouts and
// atlases keep naming the source; the texture cache looks for the baked file itself.
//
// The file (numbers are 32-bit little-endian):
//   0  "FDPX"            8  width           16  source size     24  payload size
//   4  version (1)      12  height          20  source CRC-32   28  payload CRC-32
//   32 payload: one LZ4 block of exactly width * height ARGB8888 pixels (Texture::kPixelFormat,
//      rows top down, no padding).
// The file names the bytes of the source it was baked from, so a source changed after the bake
// (a player's own picture dropped in) is decoded itself and the stale baked file is left alone.
// Anything damaged, truncated or stale is refused with a reason, never read past its end.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct SDL_Surface;

namespace engine {

class BakedPicture {
 public:
  static constexpr const char* kSuffix = ".baked";
  static constexpr size_t kHeaderSize = 32;
  static constexpr uint32_t kVersion = 1;
  /// Wider or taller than any texture the game draws: a header claiming more is damaged.
  static constexpr uint32_t kMaxSide = 8192;

  struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t sourceSize = 0;
    uint32_t sourceCrc = 0;
    uint32_t payloadSize = 0;
    uint32_t payloadCrc = 0;
  };

  /// Where the baked form of the picture at `path` lives.
  static std::string siblingOf(const std::string& path) { return path + kSuffix; }

  /// The header of `file` once its size, version, dimensions and payload checksum hold; otherwise
  /// nullopt and `reason` says what is wrong.
  static std::optional<Header> readHeader(std::span<const uint8_t> file, std::string& reason);
  /// True when `source` holds the very bytes the picture was baked from.
  static bool isBakedFrom(const Header& header, std::span<const uint8_t> source);
  /// The pixels of a file whose header readHeader accepted, in a new surface of the texture's
  /// pixel format; null with `reason` when the payload does not decompress to exactly that size.
  static SDL_Surface* decompress(const Header& header, std::span<const uint8_t> file,
                                 std::string& reason);
  /// All three: the pixels of `file` if it was baked from `source`, else null with `reason`.
  static SDL_Surface* decode(std::span<const uint8_t> file, std::span<const uint8_t> source,
                             std::string& reason);
};

}  // namespace engine
