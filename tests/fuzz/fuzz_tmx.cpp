// Tiled maps (".tmx") from arbitrary bytes. Whatever follows the first NUL byte is served as the
// contents of any external tileset the map names, so both files get fuzzed together.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tilemap/TMXMapInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  std::string_view map = input.substr(0, split);
  std::optional<std::string> tileset;
  if (split != std::string_view::npos) tileset = std::string(input.substr(split + 1));
  auto info = engine::TMXMapInfo::parse(
      map, "fuzz/map.tmx",
      [&](const std::string&) -> std::optional<std::string> { return tileset; });
  if (info) {
    for (const auto& layer : info->layers) {
      for (uint32_t gid : layer.tiles) info->tilesetFor(gid);
    }
  }
  return 0;
}
