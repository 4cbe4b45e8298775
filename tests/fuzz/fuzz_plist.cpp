// Atlas frame lists (".plist") from arbitrary bytes.

#include <cstdint>
#include <string_view>

#include "engine/assets/SpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::SpriteSheet::parse({reinterpret_cast<const char*>(data), size}, "fuzz.plist");
  return 0;
}
