/*
 * Drives three ribbons in the HUD that show points just earned. show asks popupFor for a free or
 * fitting ribbon and motionFor for its start and speed, then runs the rise and the shrink. No
 * flags are kept: a ribbon's scale tells whether it is in use.
 */
#include "run_ui/ScorePopups.h"

#include "engine/actions/Actions.h"
#include "run_ui/HudFormat.h"

using namespace engine;
using run_ui::formatted;

namespace {

struct PopupMotion {
  Vec2 start;
  float riseSeconds;
};

constexpr Vec2 kRise{0, 50};
constexpr float kShrinkSeconds = 0.1f;

PopupMotion motionFor(int kind) {
  switch (kind) {
    case ScorePopups::kTaskReward:
      return {{800, 600}, 1.0f};
    case ScorePopups::kPillowBonus:
      return {{580, 500}, 1.0f};
    default:
      return {{420, 350}, 0.1f};  // a pillow's points
  }
}

}  // namespace

void ScorePopups::findWidgets(ui::TouchGroup& hud) {
  for (int i = 0; i < kPopupCount; ++i) {
    popups[i] = hud.getWidgetByName(formatted("tips_addScore%d", i + 1));
    numbers[i] =
        dynamic_cast<ui::LabelAtlas*>(hud.getWidgetByName(formatted("tips_addScore_num%d", i + 1)));
  }
}

bool ScorePopups::isShowing(int popup) const {
  // show ends by scaling the ribbon to 0, which marks it as free again. A ribbon missing from the
  // layout counts as not showing.
  return popups[popup] && popups[popup]->getScaleX() != 0;
}

int ScorePopups::popupFor(int kind) const {
  switch (kind) {
    case kPillow:
      if (!isShowing(0)) return 0;
      return isShowing(1) ? -1 : 1;
    case kTaskReward:
    case kPillowBonus:
      // Both kinds share the third ribbon, so a newer one replaces the one on display.
      return 2;
    default:
      return -1;
  }
}

void ScorePopups::show(int kind, int value) {
  const int popup = popupFor(kind);
  if (popup < 0 || !popups[popup]) return;
  ui::Widget* ribbon = popups[popup];
  const PopupMotion motion = motionFor(kind);
  // A pop-up shown again while it still rises starts over rather than shrink mid-way.
  ribbon->stopAllActions();
  ribbon->setPosition(motion.start);
  ribbon->setScale(1.0f);
  if (numbers[popup]) numbers[popup]->setText(formatted("%d", value));
  // A pillow's ribbon is busy for about 0.2 seconds (0.1 rising, 0.1 shrinking), the other kinds
  // for about 1.1.
  ribbon->runAction(Sequence::create(MoveBy::create(motion.riseSeconds, kRise),
                                     ScaleTo::create(kShrinkSeconds, 0)));
}
