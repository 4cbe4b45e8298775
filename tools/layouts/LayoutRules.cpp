/*
 * Checks a UI layout in stages and returns its faults as lines of text. The text is parsed first;
 * then the names it uses are looked up in the asset caches, the widgets are built, and their boxes
 * are measured against the screen, their boards and each other. A layout that cannot be read or
 * parsed gives a single line, while a failed build keeps the asset problems found before it. The
 * asset stage empties and refills the shared sprite frame cache, so it changes state outside its
 * own result.
 */
#include "tools/layouts/LayoutRules.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/text/BMFont.h"
#include "engine/text/Utf8.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutReader.h"

namespace layouts {
namespace {

using engine::Rect;
using engine::ui::LayoutData;
using engine::ui::PictureSource;
using engine::ui::WidgetData;
using engine::ui::WidgetKind;

constexpr float kDesignWidth = 1280, kDesignHeight = 768;
constexpr float kSlack = 0.5f;  // rounding of scaled positions

std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string describe(const std::string& path, const std::string& widget, const std::string& why) {
  return path + ": widget " + quoted(widget) + ": " + why;
}

// Pads to at least four hex digits, so 'A' becomes U+0041; longer code points keep all their
// digits.
std::string codePointText(uint32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// Lets each edge stick out by `kSlack`: a box from x -0.4 to 1280.4 is still inside the screen,
// one starting at -0.6 is not.
bool inside(const Rect& inner, const Rect& outer) {
  return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
         inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// `w` and `h` are the sides of the shared area and turn negative when the boxes are apart. Both
// must exceed `kSlack`, so buttons that merely touch, or share a strip 0.5 wide, do not count.
bool overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
  const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
  return w > kSlack && h > kSlack;
}

std::string rectText(const Rect& r) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f) to (%.0f, %.0f)", r.minX(), r.minY(), r.maxX(),
                r.maxY());
  return buffer;
}

// Walks the widget data and appends to the caller's list, which must outlive it. Frames are looked
// up in the shared cache, so the layout's atlases have to be loaded before `widget` is called.
class AssetCheck {
 public:
  AssetCheck(const LayoutData& layout, std::vector<std::string>& problems)
      : path_(layout.path), problems_(problems) {}

  void widget(const WidgetData& w) {
    for (const PictureSource* picture : {&w.image, &w.pressed, &w.disabled, &w.backgroundImage})
      this->picture(w.name, *picture);
    if (!w.font.empty()) font(w, w.font);
    if (w.kind == WidgetKind::LabelAtlas) strip(w);
    for (const WidgetData& child : w.children) widget(child);
  }

 private:
  void fail(const std::string& name, const std::string& why) {
    problems_.push_back(describe(path_, name, why));
  }

  // An empty name means that no such picture is asked for and is no problem. Frame and file are
  // tested separately, so one source can give two lines.
  void picture(const std::string& name, const PictureSource& picture) {
    if (!picture.frame.empty() &&
        !engine::SpriteFrameCache::instance().getSpriteFrameByName(picture.frame))
      fail(name, "frame " + quoted(picture.frame) + " is in none of the layout's atlases");
    if (!picture.file.empty() && !engine::FileUtils::instance().exists(picture.file))
      fail(name, "picture file " + quoted(picture.file) + " does not exist");
  }

  void font(const WidgetData& w, const std::string& file) {
    auto font = engine::BMFont::fromFile(file);
    if (!font) {
      fail(w.name, "font " + quoted(file) + " cannot be loaded");
      return;
    }
    // Line breaks need no glyph. The first missing character ends the check, so a text in an
    // unsuited font gives one line and not one for each letter.
    for (uint32_t c : engine::decodeUtf8(w.text)) {
      if (c == '\n' || font->data().glyph(c)) continue;
      fail(w.name,
           "text " + quoted(w.text) + " has no glyph for " + codePointText(c) + " in " + file);
      return;
    }
  }

  void strip(const WidgetData& w) {
    auto texture = engine::TextureCache::instance().addImage(w.charMap);
    if (!texture) {
      fail(w.name, "character strip " + quoted(w.charMap) + " cannot be loaded");
      return;
    }
    // The strip holds one character per cell, counting up from `startChar`. A 320 pixel strip with
    // 32 pixel items has 10 cells: from '0', '9' is cell 9 and passes, ':' is cell 10 and fails.
    // An item width of zero or less gives no cells, which avoids the division and makes any text
    // fail.
    const int cells = w.itemWidth > 0 ? texture->pixelsWide() / w.itemWidth : 0;
    for (unsigned char c : w.text) {
      const int cell = int(c) - int(static_cast<unsigned char>(w.startChar));
      if (cell >= 0 && cell < cells) continue;
      fail(w.name, "text " + quoted(w.text) + ": '" + std::string(1, char(c)) + "' is not on " +
                       w.charMap + " (" + std::to_string(cells) + " cells from '" +
                       std::string(1, w.startChar) + "')");
      return;
    }
  }

  std::string path_;
  std::vector<std::string>& problems_;
};

// Labels holding nothing but spaces and line breaks draw nothing, so their boxes may stick out of
// a board.
bool isText(const WidgetBox& box) {
  return (box.type == "Label" || box.type == "LabelBMFont" || box.type == "LabelAtlas") &&
         box.text.find_first_not_of(" \n") != std::string::npos;
}

}  // namespace

std::vector<std::string> checkAssets(const LayoutData& layout) {
  std::vector<std::string> problems;
  auto& frames = engine::SpriteFrameCache::instance();
  frames.removeSpriteFrames();  // only the layout's own atlases count
  for (const std::string& atlas : layout.atlases) {
    if (!engine::FileUtils::instance().exists(atlas) || !frames.addSpriteFramesWithFile(atlas))
      problems.push_back(layout.path + ": atlas " + quoted(atlas) + " cannot be loaded");
  }
  AssetCheck(layout, problems).widget(layout.root);
  return problems;
}

// `boxes` must be the complete list in the order `collectWidgetBoxes` made it, since `holder` is
// an index into it.
std::vector<std::string> checkGeometry(const std::vector<WidgetBox>& boxes,
                                       const std::string& path) {
  std::vector<std::string> problems;
  const Rect screen{0, 0, kDesignWidth, kDesignHeight};
  for (const WidgetBox& box : boxes) {
    if (!box.scrolled && !inside(box.world, screen))
      problems.push_back(describe(
          path, box.name,
          box.type + " at " + rectText(box.world) + " runs outside the 1280 x 768 screen"));
    // Holder 0 is the root and -1 means none; such texts are not measured against a board.
    // Scrolled texts are still held to theirs, though they skip the screen test.
    if (isText(box) && box.holder > 0 && !inside(box.world, boxes[box.holder].world)) {
      const WidgetBox& holder = boxes[box.holder];
      problems.push_back(describe(path, box.name,
                                  "text " + quoted(box.text) + " at " + rectText(box.world) +
                                      " runs outside " + quoted(holder.name) + " at " +
                                      rectText(holder.world)));
    }
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    const WidgetBox& a = boxes[i];
    if (a.type != "Button" || !a.touchable || !a.visible || a.scrolled) continue;
    // Starting at `i + 1` compares each pair once and never a button with itself; the line is
    // filed under the earlier button.
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const WidgetBox& b = boxes[j];
      if (b.type != "Button" || !b.touchable || !b.visible || b.scrolled) continue;
      if (overlap(a.world, b.world))
        problems.push_back(describe(path, a.name,
                                    "touchable button overlaps " + quoted(b.name) + " (" +
                                        rectText(a.world) + " and " + rectText(b.world) + ")"));
    }
  }
  return problems;
}

std::vector<std::string> checkLayoutText(const std::string& text, const std::string& path) {
  std::unique_ptr<LayoutData> layout = engine::ui::LayoutReader::parse(text, path);
  if (!layout) return {path + ": does not parse (run with --verbose for the reason)"};
  // Comes before the build and leaves the layout's atlases in the frame cache; `build` receives
  // the root widget but not the list of atlases.
  std::vector<std::string> problems = checkAssets(*layout);
  auto root = engine::ui::LayoutBuilder::build(layout->root);
  if (!root) {
    problems.push_back(path + ": the widgets cannot be built");
    return problems;
  }
  std::vector<std::string> geometry = checkGeometry(collectWidgetBoxes(*root), path);
  problems.insert(problems.end(), geometry.begin(), geometry.end());
  return problems;
}

std::vector<std::string> checkLayout(const std::string& path) {
  auto text = engine::FileUtils::instance().readText(path);
  if (!text) return {path + ": cannot be read"};
  return checkLayoutText(*text, path);
}

}  // namespace layouts
