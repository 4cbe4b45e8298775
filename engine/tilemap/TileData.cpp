/*
 * Converts the text of a layer's data element into 32-bit tile ids, flip bits included.
 * decodeTileData picks the route: CSV is parsed directly, while base64 is decoded to bytes,
 * inflated if compressed, and then assembled into ids. Each route must yield exactly the number of
 * tiles the caller asks for; otherwise the result is nullopt and `reason` says why.
 */
#include "engine/tilemap/TileData.h"

#include <zlib.h>

#include <charconv>

namespace engine {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Commas are optional between numbers separated by whitespace, and one trailing comma is accepted.
// An empty field, as in "1,,2", is refused because no number starts at the second comma.
std::optional<std::vector<uint32_t>> decodeCsv(std::string_view text, size_t count,
                                               std::string& reason) {
  std::vector<uint32_t> tiles;
  tiles.reserve(count);
  const char* p = text.data();
  const char* end = p + text.size();
  while (true) {
    while (p < end && isSpace(*p)) ++p;
    if (p == end) break;
    uint32_t id = 0;
    auto [next, error] = std::from_chars(p, end, id);
    // Parsing as uint32_t leaves room for ids with the top flip bit set, and refuses minus signs
    // and larger numbers.
    if (error != std::errc() || tiles.size() == count) {
      reason = tiles.size() == count ? "more tiles than the layer holds" : "bad CSV tile data";
      return std::nullopt;
    }
    tiles.push_back(id);
    p = next;
    while (p < end && isSpace(*p)) ++p;
    if (p < end && *p == ',') ++p;
  }
  if (tiles.size() != count) {
    reason = "CSV data holds " + std::to_string(tiles.size()) + " tiles, the layer " +
             std::to_string(count);
    return std::nullopt;
  }
  return tiles;
}

// Inflates zlib or gzip data (told apart by their headers) into exactly `size` bytes.
bool inflateExactly(const std::vector<uint8_t>& packed, std::vector<uint8_t>& out, size_t size) {
  out.assign(size, 0);
  z_stream stream{};
  // 15 allows the largest window; adding 32 turns on the header detection.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  // One call must finish the stream. Data that would overrun the buffer does not reach
  // Z_STREAM_END, and data that falls short fails the total_out test.
  int status = inflate(&stream, Z_FINISH);
  bool complete = status == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  return complete;
}

}  // namespace

// Skips whitespace and does not insist on padding, but refuses digits after a '='. Leftover bits
// short of a byte are dropped.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() * 3 / 4);
  uint32_t bits = 0;
  int held = 0;
  bool padding = false;
  for (char c : text) {
    if (isSpace(c)) continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    int digit = base64Digit(c);
    if (digit < 0 || padding) return std::nullopt;
    bits = (bits << 6) | uint32_t(digit);
    held += 6;
    // `held` counts the bits not yet written. For "TW" the digits 19 and 22 make 1238 with 12 bits
    // held; shifting right by 4 gives 77, and 4 bits wait for the next digit.
    if (held >= 8) {
      held -= 8;
      out.push_back(uint8_t(bits >> held));
    }
  }
  return out;
}

// Packs three bytes into four digits and fills a short last group with '=': the single byte 77
// becomes "TQ==".
std::string encodeBase64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    uint32_t group = uint32_t(bytes[i]) << 16;
    if (left > 1) group |= uint32_t(bytes[i + 1]) << 8;
    if (left > 2) group |= bytes[i + 2];
    out += kDigits[(group >> 18) & 63];
    out += kDigits[(group >> 12) & 63];
    out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    out += left > 2 ? kDigits[group & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint32_t>> decodeTileData(std::string_view text,
                                                    std::string_view encoding,
                                                    std::string_view compression, size_t count,
                                                    std::string& reason) {
  if (encoding == "csv") {
    if (!compression.empty()) {
      reason = "compressed CSV data";
      return std::nullopt;
    }
    return decodeCsv(text, count, reason);
  }
  if (encoding != "base64") {
    reason = "unknown tile data encoding '" + std::string(encoding) + "'";
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> bytes = decodeBase64(text);
  if (!bytes) {
    reason = "bad base64 tile data";
    return std::nullopt;
  }
  if (compression == "zlib" || compression == "gzip") {
    std::vector<uint8_t> inflated;
    // The expected size caps the output, so a small packed input cannot unpack beyond the layer's
    // size.
    if (!inflateExactly(*bytes, inflated, count * 4)) {
      reason = std::string(compression) + " tile data does not inflate to " +
               std::to_string(count) + " tiles";
      return std::nullopt;
    }
    bytes = std::move(inflated);
  } else if (!compression.empty()) {
    reason = "unsupported tile data compression '" + std::string(compression) + "'";
    return std::nullopt;
  }
  // Mainly for uncompressed data, since inflated bytes already have this length.
  if (bytes->size() != count * 4) {
    reason = "base64 data holds " + std::to_string(bytes->size() / 4) + " tiles, the layer " +
             std::to_string(count);
    return std::nullopt;
  }
  std::vector<uint32_t> tiles(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* b = bytes->data() + i * 4;  // little-endian, as Tiled writes them
    // Built byte by byte, so the machine's own byte order does not matter. Bytes 1, 0, 0, 128 give
    // 0x80000001: tile 1 flipped horizontally.
    tiles[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  return tiles;
}

}  // namespace engine
