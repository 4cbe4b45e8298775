// Layout files: the reader must turn any bytes into a widget description tree or null, and the
// widgets must build from whatever it accepts (missing pictures and fonts leave parts empty).

#include <cstdint>
#include <string_view>

#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto layout = engine::ui::LayoutReader::parse(text, "fuzz.json")) {
    engine::ui::LayoutBuilder::build(layout->root);
  }
  return 0;
}
