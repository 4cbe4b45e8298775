#pragma once
// UTF-8 decoding for the labels. Malformed bytes decode as U+FFFD, one per bad byte, so a broken
// string still shows what it can.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

constexpr uint32_t kReplacementCharacter = 0xFFFD;

std::vector<uint32_t> decodeUtf8(std::string_view text);

}  // namespace engine
