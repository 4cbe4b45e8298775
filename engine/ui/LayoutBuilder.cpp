/*
 * Builds a widget tree from descriptions, recursively. For each node makeWidget picks a maker by
 * kind, which sets what is special to that type; applyCommon then sets the properties shared by
 * all kinds, and build adds the children. A size is passed on only when the description has one,
 * so that pictures can otherwise decide it.
 */
#include "engine/ui/LayoutBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {
/// A picture's name and kind for the widgets' load calls.
std::pair<std::string, TextureResType> nameOf(const PictureSource& source) {
  // A frame name wins over a file. An empty source gives an empty name, which the load calls take
  // as no picture.
  if (!source.frame.empty()) return {source.frame, TextureResType::Plist};
  return {source.file, TextureResType::Local};
}

// Takes a Layout reference so that panels and scroll views share it. Without a background colour
// the fill is left unset, which differs from a fill with zero opacity.
void applyPanel(Layout& panel, const WidgetData& d) {
  if (d.backgroundColor) {
    const Color4B& c = *d.backgroundColor;
    panel.setBackGroundColor({c.r, c.g, c.b}, c.a);
  }
  auto [name, type] = nameOf(d.backgroundImage);
  panel.setBackGroundImage(name, type);
  panel.setClippingEnabled(d.clipping);
}

Ptr<Widget> makePanel(const WidgetData& d) {
  auto panel = Layout::create();
  if (d.size) panel->setContentSize(*d.size);
  applyPanel(*panel, d);
  return panel;
}

Ptr<ScrollView> makeScrollView(const WidgetData& d) {
  auto view = ScrollView::create();
  if (d.size) view->setContentSize(*d.size);
  applyPanel(*view, d);
  view->setInnerContainerSize(d.innerSize);
  view->setDirection(d.scrollDirection);
  view->setInertiaScrollEnabled(d.inertia);
  return view;
}

Ptr<Widget> makeButton(const WidgetData& d) {
  auto button = Button::create();
  // setSize rather than setContentSize: it marks the size as fixed, so loading the normal picture
  // next does not replace it.
  if (d.size) button->setSize(*d.size);
  auto [normal, type] = nameOf(d.image);
  button->loadTextureNormal(normal, type);
  auto [pressed, pressedType] = nameOf(d.pressed);
  button->loadTexturePressed(pressed, pressedType);
  auto [disabled, disabledType] = nameOf(d.disabled);
  button->loadTextureDisabled(disabled, disabledType);
  button->setBright(d.bright);
  button->setPressedSink(d.pressedSink);
  button->setTitleColor(d.titleColor);
  // Colour and text go in before the font, so the label is created once, already holding both. At
  // this point the font is still empty and setTitleText creates nothing.
  button->setTitleText(d.text);
  button->setTitleFontName(d.font);
  return button;
}

Ptr<Widget> makeImageView(const WidgetData& d) {
  auto image = ImageView::create();
  if (d.size) image->setSize(*d.size);
  auto [name, type] = nameOf(d.image);
  image->loadTexture(name, type);
  return image;
}

Ptr<Widget> makeLoadingBar(const WidgetData& d) {
  auto bar = LoadingBar::create();
  if (d.size) bar->setSize(*d.size);
  auto [name, type] = nameOf(d.image);
  bar->loadTexture(name, type);
  bar->setPercent(d.percent);
  bar->setDirection(d.barDirection);
  return bar;
}

// L is Label or LabelBMFont. The description's size is not used here, since a label's size always
// follows its text.
template <class L>
Ptr<Widget> makeLabel(const WidgetData& d) {
  auto label = L::create();
  label->setText(d.text);
  label->setFontName(d.font);
  return label;
}

// As with makeLabel, a size in the description has no effect.
Ptr<Widget> makeLabelAtlas(const WidgetData& d) {
  auto label = LabelAtlas::create();
  label->setProperty(d.text, d.charMap, d.itemWidth, d.itemHeight, d.startChar);
  return label;
}

// There is no default case, so compilers can warn when a new WidgetKind is not handled. The return
// after the switch serves only values that are no enumerator.
Ptr<Widget> makeWidget(const WidgetData& d) {
  switch (d.kind) {
    case WidgetKind::Widget: {
      auto widget = Widget::create();
      if (d.size) widget->setContentSize(*d.size);
      return widget;
    }
    case WidgetKind::Panel:
      return makePanel(d);
    case WidgetKind::ScrollView:
      return makeScrollView(d);
    case WidgetKind::Button:
      return makeButton(d);
    case WidgetKind::ImageView:
      return makeImageView(d);
    case WidgetKind::Label:
      return makeLabel<Label>(d);
    case WidgetKind::LabelBMFont:
      return makeLabel<LabelBMFont>(d);
    case WidgetKind::LabelAtlas:
      return makeLabelAtlas(d);
    case WidgetKind::LoadingBar:
      return makeLoadingBar(d);
  }
  return nullptr;
}

// Runs after the maker, so the described anchor replaces the one Layout::init chose.
void applyCommon(Widget& w, const WidgetData& d) {
  w.setName(d.name);
  w.setPosition(d.position);
  w.setAnchorPoint(d.anchor);
  w.setScaleX(d.scaleX);
  w.setScaleY(d.scaleY);
  w.setRotation(d.rotation);
  w.setVisible(d.visible);
  w.setOpacity(d.opacity);
  w.setColor(d.color);
  w.setTouchEnabled(d.touchable);
  w.setTag(d.tag);
}
}  // namespace

Ptr<Widget> LayoutBuilder::build(const WidgetData& data) {
  Ptr<Widget> widget = makeWidget(data);
  applyCommon(*widget, data);
  Node* parent = widget;
  // Children of a scroll view belong in its inner container, the part that scrolls, and not in the
  // view itself. The static type here is Widget, hence the cast.
  if (auto* view = dynamic_cast<ScrollView*>(widget.get())) parent = view->getInnerContainer();
  // Each child is complete, with its own children, before it is added. Its zOrder is used here
  // because applyCommon does not set it.
  for (const auto& child : data.children) parent->addChild(build(child), child.zOrder);
  return widget;
}

}  // namespace engine::ui
