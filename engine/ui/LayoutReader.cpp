/*
 * Parses layout text into a tree of WidgetData, checking values on the way so that the builder
 * need not. parse calls readLayout, which checks the format and reads the atlases and then the
 * root; readWidget reads the kind first, since later defaults depend on it, then the common and
 * the type-specific keys, then the children. Any format error ends the whole read by an exception
 * that parse turns into a warning and null, so a half-read layout is never returned.
 */
#include "engine/ui/LayoutReader.h"

#include <array>
#include <utility>

#include "engine/base/JsonObject.h"
#include "engine/base/Log.h"

namespace engine::ui {
namespace {
constexpr const char* kFormatName = "flatmate-layout";
constexpr int kFormatVersion = 1;
/// Deeper trees are refused: no screen needs them, and a hostile file must not exhaust the stack.
constexpr int kMaxDepth = 64;

// Maps the file's type names to kinds. A new WidgetKind needs a row here, and the array size must
// grow with it.
constexpr std::array<std::pair<std::string_view, WidgetKind>, 9> kKinds{{
    {"Widget", WidgetKind::Widget},
    {"Panel", WidgetKind::Panel},
    {"Button", WidgetKind::Button},
    {"ImageView", WidgetKind::ImageView},
    {"Label", WidgetKind::Label},
    {"LabelBMFont", WidgetKind::LabelBMFont},
    {"LabelAtlas", WidgetKind::LabelAtlas},
    {"LoadingBar", WidgetKind::LoadingBar},
    {"ScrollView", WidgetKind::ScrollView},
}};

WidgetKind readKind(const JsonObject& obj) {
  std::string type = obj.string("type");
  for (const auto& [name, kind] : kKinds) {
    if (name == type) return kind;
  }
  // Nothing is returned after this, so the function relies on fail not coming back; readChoice
  // does the same.
  obj.fail("unknown widget type " + inQuotes(type));
}

uint8_t readByte(const JsonObject& obj, const char* key, int fallback) {
  int value = obj.integer(key, fallback);
  // Checked before the cast, which would otherwise wrap 256 to 0.
  if (value < 0 || value > 255) obj.fail(inQuotes(key) + " is not within 0–255");
  return static_cast<uint8_t>(value);
}

// An absent key gives nullopt and not a default, because callers differ: tints fall back to white,
// a panel background to no fill.
std::optional<Color3B> readColor(const JsonObject& obj, const char* key) {
  if (!obj.has(key)) return std::nullopt;
  const auto& rgb = obj.array(key);
  if (rgb.size() != 3) obj.fail(inQuotes(key) + " is not [r, g, b]");
  uint8_t c[3];
  for (int i = 0; i < 3; ++i) {
    // The type test comes first because get throws on a non-number. A value written as 12.0 is
    // refused too, as it is not an integer in JSON terms. Values are compared as 64-bit, so large
    // numbers are not narrowed before the check.
    if (!rgb[i].is_number_integer() || rgb[i].get<int64_t>() < 0 || rgb[i].get<int64_t>() > 255) {
      obj.fail(inQuotes(key) + " has a component outside 0–255");
    }
    c[i] = static_cast<uint8_t>(rgb[i].get<int64_t>());
  }
  return Color3B{c[0], c[1], c[2]};
}

PictureSource readPicture(const JsonObject& obj, const char* key) {
  const auto& value = obj.object(key);
  // Null means the widget has no such picture, which is allowed; an object that is present must
  // name one.
  if (value.is_null()) return {};
  JsonObject picture(value, obj.where() + ", " + inQuotes(key));
  PictureSource source{picture.string("frame", ""), picture.string("file", "")};
  // Refuses both none and two, which keeps PictureSource's rule that at most one name is set.
  if (source.empty() || (!source.frame.empty() && !source.file.empty())) {
    picture.fail("needs exactly one of \"frame\" and \"file\"");
  }
  return source;
}

template <class Enum, size_t N>
Enum readChoice(const JsonObject& obj, const char* key, Enum fallback,
                const std::array<std::pair<std::string_view, Enum>, N>& choices) {
  // Only an absent key gets the fallback; a misspelt value is an error and not silently the
  // default.
  if (!obj.has(key)) return fallback;
  std::string text = obj.string(key);
  for (const auto& [name, value] : choices) {
    if (name == text) return value;
  }
  obj.fail("unknown " + std::string(key) + " " + inQuotes(text));
}

// Needs w.kind to be set already: the anchor and touchable defaults depend on it.
void readCommon(const JsonObject& obj, WidgetData& w) {
  w.name = obj.string("name", "");
  w.position = {obj.number("x", 0), obj.number("y", 0)};
  float defaultAnchor =
      w.kind == WidgetKind::Panel || w.kind == WidgetKind::ScrollView ? 0.f : 0.5f;
  w.anchor = {obj.number("anchorX", defaultAnchor), obj.number("anchorY", defaultAnchor)};
  // One of the two is enough to give the widget a size, and the other then counts as 0: a width of
  // 200 alone makes 200 by 0. With neither, the size stays unset and a picture widget takes its
  // picture's size.
  if (obj.has("width") || obj.has("height")) {
    w.size = Size{obj.number("width", 0), obj.number("height", 0)};
    if (w.size->width < 0 || w.size->height < 0) obj.fail("size is negative");
  }
  // "scale" is just the default for both axes: scale 2 with scaleX 3 gives 3 across and 2 up.
  float scale = obj.number("scale", 1);
  w.scaleX = obj.number("scaleX", scale);
  w.scaleY = obj.number("scaleY", scale);
  w.rotation = obj.number("rotation", 0);
  w.visible = obj.boolean("visible", true);
  w.opacity = readByte(obj, "opacity", 255);
  w.color = readColor(obj, "color").value_or(Color3B::white());
  w.touchable = obj.boolean("touchable", w.kind == WidgetKind::ScrollView);
  w.zOrder = obj.integer("zOrder", 0);
  w.tag = obj.integer("tag", -1);
}

void readPanel(const JsonObject& obj, WidgetData& w) {
  if (auto c = readColor(obj, "backgroundColor")) {
    // The opacity is read only along with a colour; without one the key is ignored, even if out of
    // range.
    w.backgroundColor = Color4B{c->r, c->g, c->b, readByte(obj, "backgroundOpacity", 255)};
  }
  w.backgroundImage = readPicture(obj, "backgroundImage");
  w.clipping = obj.boolean("clipping", w.kind == WidgetKind::ScrollView);
}

void readScrollView(const JsonObject& obj, WidgetData& w) {
  w.innerSize = {obj.number("innerWidth", 0), obj.number("innerHeight", 0)};
  w.scrollDirection = readChoice(obj, "direction", ScrollDirection::Vertical,
                                 std::array<std::pair<std::string_view, ScrollDirection>, 3>{{
                                     {"vertical", ScrollDirection::Vertical},
                                     {"horizontal", ScrollDirection::Horizontal},
                                     {"both", ScrollDirection::Both},
                                 }});
  w.inertia = obj.boolean("inertia", true);
}

void readLabelAtlas(const JsonObject& obj, WidgetData& w) {
  w.charMap = obj.string("charMap");
  w.itemWidth = obj.integer("itemWidth", 0);
  w.itemHeight = obj.integer("itemHeight", 0);
  // The fallback of 0 makes a missing width or height fail here as well.
  if (w.itemWidth <= 0 || w.itemHeight <= 0) obj.fail("item size is not positive");
  std::string start = obj.string("startChar", "0");
  // size() counts bytes, so a character that takes several in UTF-8 is refused; the strip is
  // indexed by a single char.
  if (start.size() != 1) obj.fail("\"startChar\" is not one character");
  w.startChar = start[0];
}

void readLoadingBar(const JsonObject& obj, WidgetData& w) {
  w.percent = obj.number("percent", 100);
  // Both ends are allowed: 0 and 100 pass.
  if (w.percent < 0 || w.percent > 100) obj.fail("\"percent\" is not within 0–100");
  w.barDirection = readChoice(obj, "direction", LoadingBarDirection::Left,
                              std::array<std::pair<std::string_view, LoadingBarDirection>, 2>{{
                                  {"left", LoadingBarDirection::Left},
                                  {"right", LoadingBarDirection::Right},
                              }});
}

void readTypeSpecific(const JsonObject& obj, WidgetData& w) {
  switch (w.kind) {
    case WidgetKind::Widget:
      break;
    case WidgetKind::ScrollView:
      readScrollView(obj, w);
      // A scroll view is also a panel, so it goes on to read the background and clipping keys.
      [[fallthrough]];
    case WidgetKind::Panel:
      readPanel(obj, w);
      break;
    case WidgetKind::Button:
      w.image = readPicture(obj, "normal");
      w.pressed = readPicture(obj, "pressed");
      w.disabled = readPicture(obj, "disabled");
      w.bright = obj.boolean("bright", true);
      w.pressedSink = obj.number("pressedSink", 0);
      w.text = obj.string("title", "");
      w.font = obj.string("titleFont", "");
      w.titleColor = readColor(obj, "titleColor").value_or(Color3B::white());
      break;
    case WidgetKind::ImageView:
      w.image = readPicture(obj, "image");
      break;
    case WidgetKind::Label:
    case WidgetKind::LabelBMFont:
      w.text = obj.string("text", "");
      // Unlike the text, the font has no fallback here.
      w.font = obj.string("font");
      break;
    case WidgetKind::LabelAtlas:
      w.text = obj.string("text", "");
      readLabelAtlas(obj, w);
      break;
    case WidgetKind::LoadingBar:
      w.image = readPicture(obj, "image");
      readLoadingBar(obj, w);
      break;
  }
}

WidgetData readWidget(const nlohmann::json& value, const std::string& where, int depth) {
  JsonObject obj(value, where);
  // Tested before any children are read, so recursion stops at the limit. The root has depth 0, so
  // depth 64 is still accepted and a widget at 65 is refused.
  if (depth > kMaxDepth) obj.fail("widgets nest deeper than " + std::to_string(kMaxDepth));
  WidgetData w;
  w.kind = readKind(obj);
  readCommon(obj, w);
  readTypeSpecific(obj, w);
  for (const auto& child : obj.array("children")) {
    // The index is the number of children read so far, so the first is child 0. Error messages
    // name the direct parent only, not the whole path.
    std::string childWhere =
        "widget " + inQuotes(w.name) + ", child " + std::to_string(w.children.size());
    w.children.push_back(readWidget(child, childWhere, depth + 1));
  }
  return w;
}

std::unique_ptr<LayoutData> readLayout(const nlohmann::json& root, const std::string& path) {
  JsonObject obj(root, "top level");
  // Comes first, so a file of another format is refused as such and not for some key it lacks.
  obj.requireFormat(kFormatName, kFormatVersion);
  auto layout = std::make_unique<LayoutData>();
  layout->path = path;
  for (const auto& a : obj.array("atlases")) {
    if (!a.is_string()) obj.fail("an atlas is not a file name");
    layout->atlases.push_back(a.get<std::string>());
  }
  // Checked by hand because a missing object is not an error in itself: readPicture takes null as
  // no picture.
  if (!obj.has("root")) obj.fail("\"root\" is missing");
  layout->root = readWidget(obj.object("root"), "root widget", 0);
  return layout;
}
}  // namespace

// Two handlers are needed: one for this reader's own format errors, one for those the JSON library
// throws, such as a get of the wrong type. Other exceptions pass through to the caller.
std::unique_ptr<LayoutData> LayoutReader::parse(std::string_view text, const std::string& path) {
  try {
    return readLayout(parseJsonText(text), path);
  } catch (const JsonFormatError& e) {
    logWarning(path + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    logWarning(path + ": " + e.what());
  }
  return nullptr;
}

}  // namespace engine::ui
