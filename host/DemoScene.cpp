/*
 * Paints two textures in memory, pixel by pixel, and builds from them a scene that moves without
 * per-frame code here: what moves gets an endless action before it joins the tree. Initialising
 * adds the colour layers first and the pictures after them, and succeeds only if the button could
 * be made. The tap count is read straight from that button.
 */
#include "host/DemoScene.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "host/DemoButton.h"

namespace host {
namespace {

using engine::Color4B;
using engine::Ptr;

// An arrow pointing right on a clear ground, orange above its middle and teal below, so that a
// turn, a mirror or a flip of it shows at a glance.
Ptr<engine::Texture> makeArrowTexture() {
  constexpr int kSide = 64;
  std::vector<uint8_t> pixels(kSide * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int fromMiddle = std::abs(y - kSide / 2);
      const bool shaft = x < 40 && fromMiddle < 8;
      // The head loses a row on each side with every column: at x = 40 it reaches 23 rows either
      // way from the middle, at x = 63 only the middle row is left.
      const bool head = x >= 40 && fromMiddle < (kSide - x);
      if (!shaft && !head) continue;
      const Color4B c = y < kSide / 2 ? Color4B{255, 150, 40, 255} : Color4B{40, 190, 170, 255};
      uint8_t* p = &pixels[(y * kSide + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  return engine::Texture::createWithPixels(kSide, kSide, pixels.data(), "demo/arrow");
}

// A rounded button face with a darker rim.
Ptr<engine::Texture> makeButtonTexture() {
  constexpr int kWide = 160, kHigh = 80, kRadius = 24;
  std::vector<uint8_t> pixels(kWide * kHigh * 4, 0);
  for (int y = 0; y < kHigh; ++y) {
    for (int x = 0; x < kWide; ++x) {
      // The nearest point of the rectangle lying kRadius inside the face; the distance from it
      // rounds the corners. Pixel (0, 0) clamps to (24, 24), so d2 is 1152, over 576, and the
      // pixel stays clear.
      const int cx = std::clamp(x, kRadius, kWide - 1 - kRadius);
      const int cy = std::clamp(y, kRadius, kHigh - 1 - kRadius);
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d2 > kRadius * kRadius) continue;
      // Six pixels of rim: in the row y = 40, x = 5 is 19 from its clamped point and so rim, x = 6
      // is 18 and so face.
      const bool rim =
          d2 > (kRadius - 6) * (kRadius - 6) || y < 6 || y >= kHigh - 6 || x < 6 || x >= kWide - 6;
      uint8_t* p = &pixels[(y * kWide + x) * 4];
      p[0] = rim ? 150 : 235, p[1] = rim ? 60 : 90, p[2] = rim ? 70 : 110, p[3] = 255;
    }
  }
  return engine::Texture::createWithPixels(kWide, kHigh, pixels.data(), "demo/button");
}

Ptr<engine::Action> forever(Ptr<engine::ActionInterval> action) {
  return engine::RepeatForever::create(std::move(action));
}

}  // namespace

Ptr<DemoScene> DemoScene::create() {
  return engine::createWith<DemoScene>();
}

bool DemoScene::init() {
  if (!Scene::init()) return false;
  addLayers();
  addPictures();
  return button_ != nullptr;
}

int DemoScene::tapCount() const {
  // Zero also when init ended without a button.
  return button_ ? button_->tapCount() : 0;
}

void DemoScene::addLayers() {
  addChild(engine::LayerColor::create({38, 42, 68, 255}), -2);
  addChild(engine::LayerColor::create({92, 70, 52, 255}, 1280, 140), -1);
  // A soft band of light sweeping to and fro.
  auto band = engine::LayerColor::create({255, 255, 255, 48}, 160, 768);
  band->setPosition(100, 0);
  // The two relative moves cancel out, 100 to 1020 and back, so the band does not drift however
  // often they repeat.
  band->runAction(forever(engine::Sequence::create(engine::MoveBy::create(2.5f, {920, 0}),
                                                   engine::MoveBy::create(2.5f, {-920, 0}))));
  addChild(band, -1);
}

void DemoScene::addPictures() {
  const Ptr<engine::Texture> arrow = makeArrowTexture();

  auto turning = engine::Sprite::createWithTexture(arrow);
  turning->setAnchorPoint({0.5f, 0.5f});
  turning->setPosition(260, 470);
  turning->setScale(1.5f);
  turning->runAction(forever(engine::RotateBy::create(4, 360)));
  addChild(turning);

  auto mirrored = engine::Sprite::createWithTexture(arrow);
  // With the anchor at half the width, the negative x scale mirrors the arrow in place instead of
  // swinging it to one side.
  mirrored->setAnchorPoint({0.5f, 0});
  mirrored->setPosition(520, 400);
  mirrored->setScale(-1.5f, 1.5f);
  // A jump by {0, 0} lands where it began, so the repeats stay on the spot.
  mirrored->runAction(forever(engine::JumpBy::create(1.2f, {0, 0}, 90, 1)));
  addChild(mirrored);

  auto fading = engine::Sprite::createWithTexture(arrow);
  fading->setAnchorPoint({0.5f, 0.5f});
  fading->setPosition(780, 470);
  fading->setScale(1.5f);
  fading->setFlipY(true);
  fading->runAction(forever(
      engine::Sequence::create(engine::FadeTo::create(1, 40), engine::FadeTo::create(1, 255))));
  addChild(fading);

  auto growing = engine::Sprite::createWithTexture(arrow);
  growing->setAnchorPoint({0.5f, 0.5f});
  growing->setPosition(1040, 470);
  growing->setRotation(-30);
  // Both scales are absolute: the second undoes the stretch of the first, and each round starts
  // from the same size.
  growing->runAction(forever(engine::Sequence::create(
      engine::EaseSineInOut::create(engine::ScaleTo::create(1, 2.0f, 0.8f)),
      engine::EaseSineInOut::create(engine::ScaleTo::create(1, 1.0f, 1.0f)))));
  addChild(growing);

  auto button = DemoButton::create(makeButtonTexture());
  if (!button) return;
  button->setName("demoButton");
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(640, 240);
  // A plain pointer, good only while the button stays in the tree: the local reference ends with
  // this method.
  button_ = button.get();
  addChild(button, 1);
}

}  // namespace host
