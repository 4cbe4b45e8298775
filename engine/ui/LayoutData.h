#pragma once
// A layout file as read (docs/formats/layout.md): the widget tree's descriptions, from which
// GUIReader builds fresh widgets each time a screen loads the file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine::ui {

enum class WidgetKind {
  Widget,
  Panel,
  Button,
  ImageView,
  Label,
  LabelBMFont,
  LabelAtlas,
  LoadingBar,
  ScrollView,
};

/// A picture: a sprite frame by name or an image file by asset path (at most one is set).
struct PictureSource {
  std::string frame;
  std::string file;
  bool empty() const { return frame.empty() && file.empty(); }
};

enum class LoadingBarDirection { Left, Right };
enum class ScrollDirection { Vertical, Horizontal, Both };

struct WidgetData {
  WidgetKind kind = WidgetKind::Widget;
  std::string name;
  Vec2 position;
  Vec2 anchor;
  std::optional<Size> size;
  float scaleX = 1, scaleY = 1, rotation = 0;
  bool visible = true;
  uint8_t opacity = 255;
  Color3B color;
  bool touchable = false;
  int zOrder = 0;
  int tag = -1;

  // Panel and ScrollView
  std::optional<Color4B> backgroundColor;
  PictureSource backgroundImage;
  bool clipping = false;
  // ScrollView
  Size innerSize;
  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  bool inertia = true;
  // Button ("normal" is `image`), ImageView, LoadingBar
  PictureSource image, pressed, disabled;
  bool bright = true;
  float pressedSink = 0;  ///< Button: how far the title and children sink while held down
  // Button title, labels
  std::string text;
  std::string font;
  Color3B titleColor;
  // LabelAtlas
  std::string charMap;
  int itemWidth = 0, itemHeight = 0;
  char startChar = '0';
  // LoadingBar
  float percent = 100;
  LoadingBarDirection barDirection = LoadingBarDirection::Left;

  std::vector<WidgetData> children;
};

struct LayoutData {
  std::string path;
  std::vector<std::string> atlases;
  WidgetData root;
};

}  // namespace engine::ui
