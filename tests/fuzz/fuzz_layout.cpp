// Layout files: the reader must turn any bytes into a widget description tree or null.

#include <cstdint>
#include <string_view>

#include "engine/ui/LayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ui::LayoutReader::parse(text, "fuzz.json");
  return 0;
}
