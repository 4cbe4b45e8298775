#include "menus/FocusCue.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"
#include "menus/FocusRing.h"

using namespace engine;

namespace {

constexpr int kPulseTag = 0xf0c5;
constexpr uint8_t kPulseLow = 180;

// A button about as wide as it is high is round in the kit.
bool looksRound(Size size) {
  const float longer = std::max(size.width, size.height);
  return longer > 0 && std::fabs(size.width - size.height) <= 0.1f * longer;
}

}  // namespace

Ptr<FocusCue> FocusCue::create() {
  return createWith<FocusCue>();
}

bool FocusCue::init() {
  return Node::init();
}

void FocusCue::follow(ui::Widget* button) {
  if (getParent() == button) return;
  Ptr<FocusCue> keep(this);  // removing it from the old button drops that button's hold
  removeFromParent();
  if (!button) return;
  if (!frame) frame = SpriteFrameCache::instance().getSpriteFrameByName(kFrame);
  button->addChild(keep, kZ);
  setOpacity(255);
  Ptr<Action> pulse =
      RepeatForever::create(Sequence::create(EaseSineInOut::create(FadeTo::create(0.5f, kPulseLow)),
                                             EaseSineInOut::create(FadeTo::create(0.5f, 255))));
  pulse->setTag(kPulseTag);
  runAction(pulse);
}

ui::Widget* FocusCue::followed() const {
  return dynamic_cast<ui::Widget*>(getParent());
}

Vec2 FocusCue::buttonScale() const {
  const Node* button = getParent();
  auto nonZero = [](float scale) { return std::max(std::fabs(scale), 1e-3f); };
  return button ? Vec2{nonZero(button->getScaleX()), nonZero(button->getScaleY())} : Vec2{1, 1};
}

// The corners in screen points: the picture's own, or half the ring's height or width when that
// is less; a round button's ring is all corners.
float FocusCue::cornerPoints() const {
  const Node* button = getParent();
  if (!button) return 0;
  const Vec2 scale = buttonScale();
  const Size size = button->getContentSize();
  const Size shown{size.width * scale.x, size.height * scale.y};
  const float half = (std::min(shown.width, shown.height) + 2 * kOutset) / 2;
  return looksRound(shown) ? half : std::min(kFrameCorner, half);
}

Rect FocusCue::ringRect() const {
  const Node* button = getParent();
  if (!button) return {};
  const Vec2 scale = buttonScale();
  const Size size = button->getContentSize();
  const float dx = kOutset / scale.x, dy = kOutset / scale.y;
  return {-dx, -dy, size.width + 2 * dx, size.height + 2 * dy};
}

Size FocusCue::cornerSize() const {
  const Vec2 scale = buttonScale();
  const float corner = cornerPoints();
  return {corner / scale.x, corner / scale.y};
}

void FocusCue::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  ui::Widget* button = followed();
  if (!frame || !frame->texture() || !FocusRing::canPress(button)) return;
  if (button->getScaleX() == 0 || button->getScaleY() == 0) return;
  const Rect ring = ringRect();
  const Size corner = cornerSize();
  // The edges' depth on the button: the picture's, scaled as the corners are.
  const Size depth{corner.width * kFrameDepth / kFrameCorner,
                   corner.height * kFrameDepth / kFrameCorner};
  const Rect& page = frame->rect();  // the picture on its atlas page (never trimmed nor turned)
  const float c = kFrameCorner, d = kFrameDepth, w = page.size.width, h = page.size.height;
  // Pieces of the picture (from its top left) and where they go on the button (from its bottom
  // left): the corners keep their shape, the edges stretch along their length and draw only as
  // deep as the ring; the clear middle is left out.
  struct Piece {
    Rect source, placed;
  };
  const float left = ring.minX(), right = ring.maxX(), bottom = ring.minY(), top = ring.maxY();
  const float innerW = ring.size.width - 2 * corner.width;
  const float innerH = ring.size.height - 2 * corner.height;
  const Piece pieces[] = {
      {{0, h - c, c, c}, {left, bottom, corner.width, corner.height}},
      {{w - c, h - c, c, c}, {right - corner.width, bottom, corner.width, corner.height}},
      {{0, 0, c, c}, {left, top - corner.height, corner.width, corner.height}},
      {{w - c, 0, c, c}, {right - corner.width, top - corner.height, corner.width, corner.height}},
      {{c, h - d, w - 2 * c, d}, {left + corner.width, bottom, innerW, depth.height}},
      {{c, 0, w - 2 * c, d}, {left + corner.width, top - depth.height, innerW, depth.height}},
      {{0, c, d, h - 2 * c}, {left, bottom + corner.height, depth.width, innerH}},
      {{w - d, c, d, h - 2 * c},
       {right - depth.width, bottom + corner.height, depth.width, innerH}},
  };
  for (const Piece& piece : pieces) {
    if (piece.placed.size.width <= 0 || piece.placed.size.height <= 0) continue;
    const Rect source{page.origin.x + piece.source.origin.x, page.origin.y + piece.source.origin.y,
                      piece.source.size.width, piece.source.size.height};
    renderer.drawTexture(frame->texture(), source, false,
                         toWorld * Affine::translation(piece.placed.minX(), piece.placed.minY()),
                         piece.placed.size, tint);
  }
}
