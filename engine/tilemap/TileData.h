#pragma once
// The contents of a TMX <data> element: CSV, or base64 with no compression, zlib or gzip.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decodes exactly `count` tile ids. Nullopt with `reason` set when the text is malformed, holds
/// another number of ids, or names an encoding or compression we do not read.
std::optional<std::vector<uint32_t>> decodeTileData(std::string_view text,
                                                    std::string_view encoding,
                                                    std::string_view compression, size_t count,
                                                    std::string& reason);

/// Standard base64 (whitespace ignored, padding optional). Nullopt on any other character.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);
/// Standard base64 with padding (what Tiled writes; for tools, tests and benchmarks).
std::string encodeBase64(const std::vector<uint8_t>& bytes);

}  // namespace engine
