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
  const Rect& page = frame->rect();  // the picture on its atlas page (never trimmed nor turned)
  const float c = kFrameCorner;
  // Three columns and three rows, in the picture (from its top left) and on the button (from its
  // bottom left): corners keep their shape, the edges stretch along their length.
  const float sourceX[4] = {0, c, page.size.width - c, page.size.width};
  const float sourceY[4] = {page.size.height, page.size.height - c, c, 0};  // bottom row first
  const float placeX[4] = {ring.minX(), ring.minX() + corner.width, ring.maxX() - corner.width,
                           ring.maxX()};
  const float placeY[4] = {ring.minY(), ring.minY() + corner.height, ring.maxY() - corner.height,
                           ring.maxY()};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;  // the middle is empty
      const Size placed{placeX[column + 1] - placeX[column], placeY[row + 1] - placeY[row]};
      if (placed.width <= 0 || placed.height <= 0) continue;
      const Rect source{page.origin.x + sourceX[column], page.origin.y + sourceY[row + 1],
                        sourceX[column + 1] - sourceX[column], sourceY[row] - sourceY[row + 1]};
      renderer.drawTexture(frame->texture(), source, false,
                           toWorld * Affine::translation(placeX[column], placeY[row]), placed,
                           tint);
    }
}
