// A high-DPI window: SDL reports mouse and finger positions in window points while the renderer
// draws into a drawable of more pixels (twice as many per side on a 2x screen). The picture must
// use every pixel of the drawable, and a touch must land on what is drawn under it, with either
// fit of the design area.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/WindowPlatform.h"
#include "engine/render/DesignFit.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr Size kDesign{1280, 768};
constexpr Color4B kBackground{0, 0, 255, 255};
constexpr Color4B kButton{255, 0, 0, 255};
// A button-sized patch of the design area, away from its middle so that a mirrored or shifted
// mapping misses it.
const Rect kPatch{300, 500, 160, 96};
constexpr Color4B kBar{Renderer::kBarColor.r, Renderer::kBarColor.g, Renderer::kBarColor.b, 255};

struct Window {
  const char* name;
  int width, height;  ///< in window points, as SDL reports mouse positions
  float scale;        ///< drawable pixels per window point
  DesignFit fit;
};

constexpr Window kWindows[] = {
    {"2x, the design's shape", 640, 384, 2, DesignFit::kExactFit},
    {"2x, wider, stretched", 960, 384, 2, DesignFit::kExactFit},
    {"2x, wider, letterboxed", 960, 384, 2, DesignFit::kLetterbox},
    {"2x, taller, letterboxed", 640, 600, 2, DesignFit::kLetterbox},
    {"1.5x, letterboxed", 800, 600, 1.5f, DesignFit::kLetterbox},
};

bool isNearEdge(Vec2 p, const Rect& r, float margin) {
  return std::fabs(p.x - r.minX()) < margin || std::fabs(p.x - r.maxX()) < margin ||
         std::fabs(p.y - r.minY()) < margin || std::fabs(p.y - r.maxY()) < margin;
}

}  // namespace

TEST(HighDpi, TheDrawableIsDrawnAtFullResolutionAndTouchesLandOnWhatIsDrawnUnderThem) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    const int pixelsWide = int(std::lround(w.width * w.scale));
    const int pixelsHigh = int(std::lround(w.height * w.scale));
    auto drawable = OffscreenTarget::create(pixelsWide, pixelsHigh);
    ASSERT_TRUE(drawable);
    Renderer renderer(drawable->sdl(), kDesign);
    renderer.setFit(w.fit);
    renderer.beginFrame(kBackground);
    renderer.fillRect(Affine::translation(kPatch.minX(), kPatch.minY()), kPatch.size, kButton);

    // Full resolution: the patch covers as many drawable pixels as the fit on the whole drawable
    // gives it, not the fewer of a picture the window's size in points.
    const DesignViewport view = fitDesign(kDesign, float(pixelsWide), float(pixelsHigh), w.fit);
    const int row = int(view.y + (kDesign.height - kPatch.midY()) * view.pixelsPerPointY);
    int patchPixels = 0;
    for (int x = 0; x < pixelsWide; ++x) patchPixels += drawable->pixel(x, row) == kButton;
    EXPECT_NEAR(patchPixels, kPatch.size.width * view.pixelsPerPointX, 1.0);

    // Every window point a touch may come from, every 4 points: the drawable's pixel under it
    // shows the patch exactly when the touch maps into the patch.
    const float margin = 1.5f;  // points near the patch's edge may round either way
    int touchesOnThePatch = 0, touchesOnBars = 0;
    for (int y = 0; y < w.height; y += 4) {
      for (int x = 0; x < w.width; x += 4) {
        const Vec2 design =
            WindowPlatform::windowToDesign(float(x), float(y), w.width, w.height, kDesign, w.fit);
        if (isNearEdge(design, kPatch, margin)) continue;
        const Color4B under = drawable->pixel(int(x * w.scale), int(y * w.scale));
        const bool onPatch = kPatch.containsPoint(design);
        ASSERT_EQ(under == kButton, onPatch) << "window point " << x << "," << y;
        touchesOnThePatch += onPatch;
        const bool offTheDesign =
            design.x < 0 || design.x > kDesign.width || design.y < 0 || design.y > kDesign.height;
        if (!offTheDesign) continue;
        ++touchesOnBars;
        EXPECT_EQ(under, kBar) << "window point " << x << "," << y << " is off the design area";
      }
    }
    EXPECT_GT(touchesOnThePatch, 0);
    EXPECT_EQ(touchesOnBars > 0, w.fit == DesignFit::kLetterbox && w.width * 3 != w.height * 5);
  }
}
