/*
 * Parses an atlas's property list into frame records of one shape, whichever format the file uses.
 * parse loads the XML and hands it to readSheet, which reads the metadata first, because the
 * format number decides which keys readFrame looks for. Small helpers find a value by its key and
 * check its element type. They throw ParseError on bad data; readSheet adds the frame's name to it
 * and parse turns it into a warning, so one bad frame rejects the whole sheet.
 */
#include "engine/assets/SpriteSheet.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Why parsing stopped; turned into the one warning at the top.
struct ParseError {
  std::string reason;
};

// Reads the numbers of a TexturePacker tuple ("{1,2}", "{{1,2},{3,4}}") into `out`, requiring
// exactly `count` finite numbers and balanced braces.
bool readNumbers(const std::string& text, float* out, int count) {
  int found = 0, depth = 0;
  const char* p = text.c_str();
  while (*p) {
    char c = *p;
    if (c == '{') {
      ++depth;
      ++p;
    } else if (c == '}') {
      // Failing as soon as the depth drops below zero refuses "}{", whose braces would otherwise
      // cancel out.
      if (--depth < 0) return false;
      ++p;
    } else if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++p;
    } else {
      char* end = nullptr;
      double value = std::strtod(p, &end);
      // `found == count` is tested before the store below, so a surplus number cannot run past
      // `out`. `end == p` means that strtod found no number at all.
      if (end == p || found == count || !std::isfinite(value) || std::fabs(value) > 1e7) {
        return false;
      }
      out[found++] = static_cast<float>(value);
      p = end;
    }
  }
  return depth == 0 && found == count;
}

// The value element following <key>name</key> in a plist <dict>.
pugi::xml_node dictValue(pugi::xml_node dict, const char* name) {
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    // A property list puts each value right after its key. The first matching key wins, and a key
    // with nothing after it gives a null node, just like a missing key.
    if (std::string_view(key.child_value()) == name) return key.next_sibling();
  }
  return {};
}

std::string_view kind(pugi::xml_node value) {
  // The name of a null node is empty, so it matches none of the expected types. The view points
  // into the document and must not outlive it.
  return value.name();
}

std::string stringValue(pugi::xml_node dict, const char* name) {
  pugi::xml_node value = dictValue(dict, name);
  if (!value) return {};
  if (kind(value) != "string") throw ParseError{std::string("\"") + name + "\" is not a string"};
  return value.child_value();
}

bool boolValue(pugi::xml_node dict, const char* name) {
  pugi::xml_node value = dictValue(dict, name);
  // A missing flag counts as false, but an element of another type is an error.
  if (!value || kind(value) == "false") return false;
  if (kind(value) == "true") return true;
  throw ParseError{std::string("\"") + name + "\" is not true or false"};
}

double numberValue(pugi::xml_node dict, const char* name) {
  pugi::xml_node value = dictValue(dict, name);
  // A missing number reads as 0, so callers cannot tell it from a written zero.
  if (!value) return 0;
  if (kind(value) != "real" && kind(value) != "integer") {
    throw ParseError{std::string("\"") + name + "\" is not a number"};
  }
  char* end = nullptr;
  double number = std::strtod(value.child_value(), &end);
  // The bound also keeps the format number within int range when readSheet converts it.
  if (end == value.child_value() || !std::isfinite(number) || std::fabs(number) > 1e7) {
    throw ParseError{std::string("\"") + name + "\" is not a number"};
  }
  return number;
}

void tuple(pugi::xml_node dict, const char* name, float* out, int count, bool required) {
  pugi::xml_node value = dictValue(dict, name);
  // A missing optional tuple leaves `out` untouched, and readFrame passes arrays of zeros. One
  // that is present but malformed throws even when it is optional.
  if (!value) {
    if (required) throw ParseError{std::string("no \"") + name + "\""};
    return;
  }
  if (kind(value) != "string" || !readNumbers(value.child_value(), out, count)) {
    throw ParseError{std::string("bad \"") + name + "\" '" + value.child_value() + "'"};
  }
}

// Frame fields as the format names them; the rectangle is read upright (unrotated).
SpriteSheetFrame readFrame(pugi::xml_node dict, int format) {
  SpriteSheetFrame frame;
  float rect[4] = {}, offset[2] = {}, source[2] = {};
  // Format 0 gives each number a key of its own and sets neither rotation nor aliases here.
  if (format == 0) {
    const char* keys[] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) rect[i] = static_cast<float>(numberValue(dict, keys[i]));
    offset[0] = static_cast<float>(numberValue(dict, "offsetX"));
    offset[1] = static_cast<float>(numberValue(dict, "offsetY"));
    source[0] = static_cast<float>(numberValue(dict, "originalWidth"));
    source[1] = static_cast<float>(numberValue(dict, "originalHeight"));
  } else if (format == 3) {
    tuple(dict, "textureRect", rect, 4, true);
    tuple(dict, "spriteOffset", offset, 2, false);
    tuple(dict, "spriteSourceSize", source, 2, false);
    frame.rotated = boolValue(dict, "textureRotated");
    if (pugi::xml_node aliases = dictValue(dict, "aliases"); aliases && kind(aliases) == "array") {
      for (pugi::xml_node alias = aliases.child("string"); alias;
           alias = alias.next_sibling("string")) {
        frame.aliases.emplace_back(alias.child_value());
      }
    }
  } else {
    // Formats 1 and 2 share these keys; the rotation flag is looked up only for 2.
    tuple(dict, "frame", rect, 4, true);
    tuple(dict, "offset", offset, 2, false);
    tuple(dict, "sourceSize", source, 2, false);
    frame.rotated = format == 2 && boolValue(dict, "rotated");
  }
  if (rect[2] < 0 || rect[3] < 0 || source[0] < 0 || source[1] < 0) {
    throw ParseError{"negative size"};
  }
  float w = rect[2], h = rect[3];
  // A rotated frame has its sides swapped: "{{10,20},{30,40}}" becomes a rectangle at 10,20 that
  // is 40 wide and 30 high.
  frame.rect = frame.rotated ? Rect(rect[0], rect[1], h, w) : Rect(rect[0], rect[1], w, h);
  frame.offset = {offset[0], offset[1]};
  // If either source side is missing or zero, the upright size is used, not the swapped one: 30x40
  // for the rotated frame above.
  frame.originalSize = (source[0] > 0 && source[1] > 0) ? Size(source[0], source[1]) : Size(w, h);
  return frame;
}

SpriteSheet readSheet(const pugi::xml_document& document) {
  pugi::xml_node root = document.child("plist").child("dict");
  if (!root) throw ParseError{"not a property list with a dictionary"};
  SpriteSheet sheet;
  if (pugi::xml_node metadata = dictValue(root, "metadata")) {
    if (kind(metadata) != "dict") throw ParseError{"\"metadata\" is not a dictionary"};
    sheet.format = static_cast<int>(numberValue(metadata, "format"));
    sheet.textureFileName = stringValue(metadata, "realTextureFileName");
    // The second name is consulted only when the first is absent or empty. With both empty,
    // SpriteFrameCache falls back to the image named like the list.
    if (sheet.textureFileName.empty())
      sheet.textureFileName = stringValue(metadata, "textureFileName");
  }
  // Checked before the frames, since readFrame would treat any number other than 0 and 3 like
  // formats 1 and 2.
  if (sheet.format < 0 || sheet.format > 3) {
    throw ParseError{"unknown format " + std::to_string(sheet.format)};
  }
  pugi::xml_node frames = dictValue(root, "frames");
  if (!frames || kind(frames) != "dict") throw ParseError{"no \"frames\" dictionary"};
  for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
    pugi::xml_node dict = key.next_sibling();
    std::string name = key.child_value();
    // This also catches a last key with no value, whose null node has an empty kind.
    if (kind(dict) != "dict") throw ParseError{"frame '" + name + "' is not a dictionary"};
    try {
      SpriteSheetFrame frame = readFrame(dict, sheet.format);
      // The name is moved only after readFrame has returned, so the handler below still has it for
      // its message.
      frame.name = std::move(name);
      sheet.frames.push_back(std::move(frame));
    } catch (ParseError& error) {
      throw ParseError{"frame '" + name + "': " + error.reason};
    }
  }
  return sheet;
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view text, const std::string& path) {
  pugi::xml_document document;
  // load_buffer parses a copy, so `text` is left unchanged and needs no terminating zero.
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    logWarning("atlas " + path + ": malformed XML (" + parsed.description() + ")");
    return std::nullopt;
  }
  try {
    return readSheet(document);
  } catch (ParseError& error) {
    logWarning("atlas " + path + ": " + error.reason);
    return std::nullopt;
  }
}

}  // namespace engine
