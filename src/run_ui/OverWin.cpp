/*
 * Shows one or two result panels and reports back to overLayer when the last one is closed. init
 * loads the layout, hides both panels and grows the first through openPanel; a tap or a key press
 * then goes through callBack. Closing the score panel leads by way of callBack1 to the coin panel
 * or straight to finish, while the coin button goes to finish directly. Both amounts come from the
 * global overLayer, which may be null.
 */
#include "run_ui/OverWin.h"

#include <string>

#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/LabelAtlas.h"
#include "run_ui/OverLayer.h"

using namespace engine;

namespace {

constexpr const char* kButtonSound = "music/jiemiananniu.ogg";

int totalScore() {
  return overLayer ? overLayer->getTotalScore() : 0;
}
int coinsEarned() {
  return overLayer ? overLayer->getCoinsEarned() : 0;
}

}  // namespace

Ptr<OverWin> OverWin::create(int kind) {
  return createWith<OverWin>(kind);
}

bool OverWin::init(int panelKind) {
  if (!TouchGroup::init()) return false;
  Ptr<ui::Widget> root = ui::GUIReader::instance().widgetFromJsonFile(kLayout);
  if (!root) return false;
  addWidget(root);  // not modal: the results' way out works while a panel is shown
  // Any value other than kCoinPanel falls back to the score panel, so kind holds one of the two
  // enum values.
  kind = panelKind == kCoinPanel ? kCoinPanel : kScorePanel;
  // Both start at scale 0 because openPanel only grows the panel it is given; the other has to
  // stay hidden.
  for (const char* panel : {"img_fenshu", "img_jinbi"})
    if (ui::Widget* w = getWidgetByName(panel)) w->setScale(0);
  if (kind == kScorePanel)
    openPanel("img_fenshu", "label_fenshu", totalScore(), "img_guang_fenshu", "btn_fenshu");
  else
    openPanel("img_jinbi", "label_jinbi", coinsEarned(), "img_guang_jinbi", "btn_jinbi");
  return true;
}

void OverWin::openPanel(const char* panel, const char* label, int amount, const char* rays,
                        const char* button) {
  if (ui::Widget* w = getWidgetByName(panel))
    w->runAction(EaseOut::create(ScaleTo::create(0.5f, 1), 3));
  if (auto* number = dynamic_cast<ui::LabelAtlas*>(getWidgetByName(label)))
    number->setText(std::to_string(amount));
  if (ui::Widget* w = getWidgetByName(rays))
    w->runAction(RepeatForever::create(RotateBy::create(3, 120)));
  if (ui::Widget* w = getWidgetByName(button))
    w->addTouchEventListener(
        [this](Ref* sender, ui::TouchEventType type) { callBack(sender, type); });
}

void OverWin::callBack(Ref* sender, ui::TouchEventType type) {
  if (type != ui::TouchEventType::Ended || finished) return;
  auto* button = dynamic_cast<ui::Widget*>(sender);
  if (!button) return;
  const bool scoreButton = button->getName() == "btn_fenshu";
  if (scoreButton && scoreClosing) return;  // one close per panel
  playSound(kButtonSound);
  if (scoreButton) {
    scoreClosing = true;
    button->addTouchEventListener(nullptr);
    // The callback holds its own Ptr, which keeps this layer alive until the queued action has
    // run.
    Ptr<OverWin> self(this);
    if (ui::Widget* panel = getWidgetByName("img_fenshu"))
      panel->runAction(
          Sequence::create(ScaleTo::create(0, 0), CallFunc::create([self] { self->callBack1(); })));
    else
      callBack1();
    return;
  }
  if (button->getName() == "btn_jinbi") finish();
}

void OverWin::pressShownButton() {
  // After init, kind changes only in callBack1, so a key pressed while the score panel is closing
  // still picks "btn_fenshu" and is dropped by scoreClosing.
  const char* button = kind == kScorePanel ? "btn_fenshu" : "btn_jinbi";
  callBack(getWidgetByName(button), ui::TouchEventType::Ended);
}

void OverWin::callBack1() {
  if (finished) return;
  // Without a results layer coinsEarned gives 0, so that case ends here too.
  if (coinsEarned() <= 0) {
    finish();
    return;
  }
  kind = kCoinPanel;
  openPanel("img_jinbi", "label_jinbi", coinsEarned(), "img_guang_jinbi", "btn_jinbi");
}

void OverWin::finish() {
  // Set first, so that later presses and a late callBack1 return early and the results layer is
  // called back once.
  finished = true;
  OverLayer* results = overLayer;
  runAction(RemoveSelf::create());
  if (results) results->callBack_jinbi();
}
