// Bitmap fonts (".fnt", text format) from arbitrary bytes, and the label layout over what parses.

#include <cstdint>
#include <string_view>

#include "engine/text/BMFont.h"
#include "engine/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto font = engine::BMFontData::parse(text, "fuzz.fnt");
  if (font) {
    // Look up every character of the input as a label would.
    uint32_t previous = 0;
    for (uint32_t code : engine::decodeUtf8(text)) {
      font->glyph(code);
      font->kerning(previous, code);
      previous = code;
    }
  }
  return 0;
}
