/*
 * Turns the text form of a bitmap font into glyph, page and kerning tables, then pairs them with
 * loaded page textures. Parsing goes line by line: splitLine cuts out the pairs, number converts
 * them, readChar and readPage fill the tables, and readFont checks across lines at the end. A bad
 * value throws ParseError, which BMFontData::parse turns into one warning and an empty result, so
 * callers get either a whole font or none. BMFont::fromFile keeps finished fonts in a map by path.
 */
#include "engine/text/BMFont.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// More pages than this is not a font anyone made; it guards the page table against nonsense ids.
constexpr int kMaxPages = 64;
// The last Unicode code point; a char id above it fails the parse.
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

// One line of the file: its tag and its key=value pairs (values may be quoted).
struct Line {
  // The tag, keys and values are views into the parsed text, so a Line must not outlive it.
  std::string_view tag;
  std::map<std::string_view, std::string_view> values;
};

// Moves one index forward over the text. A word without an equals sign is stored with an empty
// value, and a repeated key keeps its last value.
Line splitLine(std::string_view text) {
  Line line;
  size_t i = 0;
  auto skipSpace = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
  };
  skipSpace();
  size_t start = i;
  while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
  line.tag = text.substr(start, i - start);
  while (true) {
    skipSpace();
    if (i >= text.size()) break;
    size_t keyStart = i;
    while (i < text.size() && text[i] != '=' && text[i] != ' ' && text[i] != '\t') ++i;
    std::string_view key = text.substr(keyStart, i - keyStart);
    std::string_view value;
    if (i < text.size() && text[i] == '=') {
      ++i;
      if (i < text.size() && text[i] == '"') {
        size_t close = text.find('"', i + 1);
        // An unclosed quote runs to the end of the line; the min below then keeps the index from
        // passing that end.
        if (close == std::string_view::npos) close = text.size();
        value = text.substr(i + 1, close - i - 1);
        i = std::min(close + 1, text.size());
      } else {
        size_t valueStart = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        value = text.substr(valueStart, i - valueStart);
      }
    }
    line.values[key] = value;
  }
  return line;
}

// Thrown by the readers and caught in BMFontData::parse, which puts the font's path in front of
// the reason.
struct ParseError {
  std::string reason;
};

// Takes whole decimal numbers: the entire value must be consumed, so 12px, 1.5 and an empty value
// all throw. A missing key gives 0 when it is not required, but a key that is present must still
// parse.
long number(const Line& line, std::string_view key, bool required = true) {
  auto found = line.values.find(key);
  if (found == line.values.end()) {
    if (required) throw ParseError{std::string(line.tag) + " has no " + std::string(key)};
    return 0;
  }
  long value = 0;
  auto [end, error] =
      std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
  // The limit of 2^24 keeps accepted values exact as floats and within a 32-bit int for the casts
  // in the callers.
  if (error != std::errc() || end != found->second.data() + found->second.size() ||
      std::labs(value) > (1L << 24)) {
    throw ParseError{std::string(line.tag) + " " + std::string(key) + " is not a number"};
  }
  return value;
}

void readChar(const Line& line, BMFontData& font) {
  long id = number(line, "id");
  if (id < 0 || id > long(kMaxCodePoint)) throw ParseError{"char id out of range"};
  BMFontGlyph glyph;
  long w = number(line, "width"), h = number(line, "height");
  if (w < 0 || h < 0) throw ParseError{"char " + std::to_string(id) + " has a negative size"};
  glyph.rect = Rect(float(number(line, "x")), float(number(line, "y")), float(w), float(h));
  glyph.xOffset = float(number(line, "xoffset", false));
  glyph.yOffset = float(number(line, "yoffset", false));
  glyph.xAdvance = float(number(line, "xadvance", false));
  glyph.page = int(number(line, "page", false));
  // Page lines may come later in the file, so only the fixed limit can be tested here; readFont
  // compares with the real page count once all lines are read.
  if (glyph.page < 0 || glyph.page >= kMaxPages) {
    throw ParseError{"char " + std::to_string(id) + " on page " + std::to_string(glyph.page)};
  }
  font.glyphs[uint32_t(id)] = glyph;
}

void readPage(const Line& line, BMFontData& font) {
  long id = number(line, "id");
  auto file = line.values.find("file");
  if (id < 0 || id >= kMaxPages) throw ParseError{"page id " + std::to_string(id)};
  if (file == line.values.end() || file->second.empty()) throw ParseError{"page has no file"};
  // Pages may come in any order, so the table grows to the highest id seen. With ids 0 and 2 it
  // has three entries and entry 1 stays empty, which readFont rejects.
  if (font.pages.size() <= size_t(id)) font.pages.resize(size_t(id) + 1);
  font.pages[size_t(id)] = std::string(file->second);
}

// The order of the pair matters: (65, 86) and (86, 65) give different keys. Storing and lookup
// must both build their keys here.
uint64_t pairKey(uint32_t first, uint32_t second) {
  return (uint64_t(first) << 32) | second;
}

BMFontData readFont(std::string_view text) {
  BMFontData font;
  bool sawCommon = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    Line line = splitLine(text.substr(start, end - start));
    // When the last line has no newline, end is the text size and start passes it, which ends the
    // loop.
    start = end + 1;
    if (line.tag == "common") {
      font.lineHeight = float(number(line, "lineHeight"));
      font.base = float(number(line, "base", false));
      sawCommon = true;
    } else if (line.tag == "page") {
      readPage(line, font);
    } else if (line.tag == "char") {
      readChar(line, font);
    } else if (line.tag == "kerning") {
      long first = number(line, "first"), second = number(line, "second");
      if (first < 0 || second < 0) throw ParseError{"kerning pair out of range"};
      font.kernings[pairKey(uint32_t(first), uint32_t(second))] = float(number(line, "amount"));
    }
    // "info", "chars", "kernings" and unknown tags carry nothing we draw with.
  }
  if (!sawCommon) throw ParseError{"no common line"};
  if (font.pages.empty()) throw ParseError{"no page"};
  for (const auto& page : font.pages) {
    if (page.empty()) throw ParseError{"a page id is missing"};
  }
  // After this check a glyph's page is a valid index into font.pages, and into BMFont::pages_,
  // which fromFile fills in the same order.
  for (const auto& [id, glyph] : font.glyphs) {
    if (size_t(glyph.page) >= font.pages.size()) {
      throw ParseError{"char " + std::to_string(id) + " on a missing page"};
    }
  }
  return font;
}

// The map holds a reference to its fonts, so a font stays loaded until purgeCache even when no
// label uses it.
std::map<std::string, Ptr<BMFont>>& sharedFonts() {
  static std::map<std::string, Ptr<BMFont>> fonts;
  return fonts;
}

}  // namespace

const BMFontGlyph* BMFontData::glyph(uint32_t codePoint) const {
  auto found = glyphs.find(codePoint);
  return found == glyphs.end() ? nullptr : &found->second;
}

float BMFontData::kerning(uint32_t first, uint32_t second) const {
  auto found = kernings.find(pairKey(first, second));
  return found == kernings.end() ? 0 : found->second;
}

std::optional<BMFontData> BMFontData::parse(std::string_view text, const std::string& path) {
  try {
    return readFont(text);
  } catch (ParseError& error) {
    logWarning("font " + path + ": " + error.reason);
    return std::nullopt;
  }
}

// A font enters the shared map only after its text has parsed and all its pages have loaded, so a
// failed load leaves no entry and the next call tries again.
Ptr<BMFont> BMFont::fromFile(const std::string& path) {
  if (auto found = sharedFonts().find(path); found != sharedFonts().end()) return found->second;
  auto text = FileUtils::instance().readText(path);
  if (!text) {
    logWarning("font " + path + ": cannot read the file");
    return nullptr;
  }
  std::optional<BMFontData> data = BMFontData::parse(*text, path);
  if (!data) return nullptr;
  Ptr<BMFont> font(new BMFont());
  for (const std::string& page : data->pages) {
    // The texture cache names the page and the reason when it cannot be loaded.
    Ptr<Texture> texture =
        TextureCache::instance().addImage(FileUtils::joinPath(FileUtils::directoryOf(path), page));
    if (!texture) return nullptr;
    font->pages_.push_back(texture);
  }
  // Moved only now, because the loop above still reads the page names from data.
  font->data_ = std::move(*data);
  sharedFonts()[path] = font;
  return font;
}

void BMFont::purgeCache() {
  sharedFonts().clear();
}

Texture* BMFont::page(int page) const {
  return page >= 0 && size_t(page) < pages_.size() ? pages_[size_t(page)].get() : nullptr;
}

}  // namespace engine
