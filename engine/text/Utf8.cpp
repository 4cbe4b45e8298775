#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Length of the sequence a lead byte starts, or 0 for a byte that cannot start one.
int sequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::vector<uint32_t> decodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    uint8_t lead = uint8_t(text[i]);
    int length = sequenceLength(lead);
    if (length == 0 || i + size_t(length) > text.size()) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      uint8_t next = uint8_t(text[i + size_t(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) ||
        code > 0x10FFFF) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    out.push_back(code);
    i += size_t(length);
  }
  return out;
}

}  // namespace engine
