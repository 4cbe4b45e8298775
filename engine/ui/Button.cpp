/*
 * Draws one of three pictures with a title on top, and re-centres the title whenever the button's
 * size changes. Text, font and colour are stored apart from the label, so they can be set in any
 * order and the label is rebuilt from them. Bright and highlighted states come from Widget and are
 * read afresh at each draw.
 */
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {
/// How much a dimmed button without a disabled picture is darkened.
constexpr int kDimmedShade = 140;
}  // namespace

Ptr<Button> Button::create() {
  return createWith<Button>();
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
  normal_.load(name, type);
  fitToNormalPicture();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
  pressed_.load(name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
  disabled_.load(name, type);
}

// The flag is never cleared, so later calls to loadTextureNormal leave this size alone.
void Button::setSize(Size size) {
  sizeFixed_ = true;
  setContentSize(size);
  placeTitle();
}

void Button::fitToNormalPicture() {
  if (sizeFixed_ || normal_.empty()) return;
  setContentSize(normal_.size());
  placeTitle();
}

void Button::setTitleText(const std::string& text) {
  title_ = text;
  if (titleLabel_) {
    titleLabel_->setString(text);
  } else {
    // With no label yet, creation is tried again with the stored font; an empty font name leaves
    // the label null.
    setTitleFontName(titleFont_);
  }
}

void Button::setTitleFontName(const std::string& fntFile) {
  titleFont_ = fntFile;
  titleLabel_ = fntFile.empty() ? nullptr : LabelBMFont::create(title_, fntFile);
  if (titleLabel_) titleLabel_->setColor(titleColor_);
  placeTitle();
}

void Button::setTitleColor(Color3B color) {
  titleColor_ = color;
  if (titleLabel_) titleLabel_->setColor(color);
}

// The position depends on the button's size alone, so a new text needs no new placing.
void Button::placeTitle() {
  if (!titleLabel_) return;
  Size size = getContentSize();
  titleLabel_->setAnchorPoint({0.5f, 0.5f});
  titleLabel_->setPosition(size.width / 2, size.height / 2);
}

// Dimmed wins over held down. A dimmed button with no disabled picture can still show the pressed
// one, which draw darkens.
const WidgetPicture& Button::currentPicture() const {
  if (!isBright() && !disabled_.empty()) return disabled_;
  if (isHighlighted() && !pressed_.empty()) return pressed_;
  return normal_;
}

Affine Button::childrenToNodeTransform() const {
  return isHighlighted() ? Affine::translation(0, -pressedSink_) : Affine::identity();
}

void Button::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  if (!isBright() && disabled_.empty()) {
    // Integer scaling rounds down: a component of 200 becomes 200 * 140 / 255 = 109. Alpha is
    // kept.
    tint = {uint8_t(tint.r * kDimmedShade / 255), uint8_t(tint.g * kDimmedShade / 255),
            uint8_t(tint.b * kDimmedShade / 255), tint.a};
  }
  currentPicture().draw(renderer, toWorld, getContentSize(), tint);
  if (titleLabel_) {
    Color3B c = titleLabel_->getColor();
    // The title takes only its alpha from the tint, so dimming does not darken it. The sink moves
    // the title but not the picture drawn above.
    titleLabel_->draw(renderer,
                      toWorld * childrenToNodeTransform() * titleLabel_->nodeToParentTransform(),
                      {c.r, c.g, c.b, tint.a});
  }
}

}  // namespace engine::ui
