/*
 * Shows the help text in a panel loaded from a layout and closes it by touch or key. Two key
 * handlers work side by side on this layer: closeFocus takes Enter and back, and a second one
 * turns Up and Down into scrolling through turnPage. Each way of closing ends in close(), which
 * slides the panel out.
 */
#include "menus/HelpLayer.h"

#include <algorithm>

#include "app/GBKToUTF8.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "menus/MenuKeys.h"
#include "menus/PopupBoard.h"
#include "texts/DailyTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {
constexpr float kKeyStep = 15;  // percent of the page one key press scrolls: a few lines
constexpr float kScrollSeconds = 0.2f;
}  // namespace

Ptr<HelpLayer> HelpLayer::create() {
  return createWith<HelpLayer>();
}

bool HelpLayer::init() {
  if (!TouchGroup::init()) return false;
  popup::addDimLayer(this);
  if (!popup::loadLayout(*this, "gui/ui_help.json")) return false;
  popup::hook(*this, "btn_close",
              [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  panel = getWidgetByName("panel_help");
  if (panel) panel->runAction(EaseBackInOut::create(MoveBy::create(0.2f, {0, 5})));
  if (auto* content = dynamic_cast<ui::Label*>(getWidgetByName("content"))) {
    std::string text = texts::kHelpText;
    // The conversion rewrites the string in place, hence the local copy of the constant text.
    GBKToUTF8(text);
    content->setText(text);
  }
  // Enter / A presses Close (the board's one button), the back key closes, Up / Down scroll.
  closeFocus.setButtons({getWidgetByName("btn_close")});
  closeFocus.listen(
      this, [this](ui::Widget* button) { callBack(button, TouchEventType::Ended); },
      [this] { close(); });
  Director::instance().getKeyboardDispatcher().addKeyHandler(this, [this](int key, bool pressed) {
    // Key releases are reported too; without this check one tap would scroll twice.
    if (!pressed) return;
    if (menuKeyFor(key) == MenuKey::Down) turnPage(kKeyStep);
    if (menuKeyFor(key) == MenuKey::Up) turnPage(-kKeyStep);
  });
  return true;
}

void HelpLayer::turnPage(float step) {
  auto* page = dynamic_cast<ui::ScrollView*>(getWidgetByName("scroll_help"));
  if (!page) return;
  const float range = page->getInnerContainerSize().height - page->getContentSize().height;
  // A page no taller than its view has nothing to scroll, and a zero range would divide by zero
  // below.
  if (range <= 0) return;
  // The page's y runs from −range (its top in view, 0 %) to 0 (its bottom in view, 100 %).
  const float shown = 100 * (1 + page->getInnerContainer()->getPositionY() / range);
  // For a range of 400 and y at −100, shown is 100 * (1 − 0.25) = 75, so one step down goes to 90
  // and the next is held at 100.
  page->scrollToPercentVertical(std::clamp(shown + step, 0.0f, 100.0f), kScrollSeconds);
}

void HelpLayer::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  playSound("music/jiemiananniu.ogg");
  if (static_cast<ui::Widget*>(sender)->getName() == "btn_close") close();
}

// Removal of the layer is left to the callback, so that the panel can slide 480 points up first.
void HelpLayer::close() {
  popup::closeBoard(this, panel, EaseInOut::create(MoveBy::create(0.1f, {0, 480}), 2.0f),
                    [this] { exitCallBack(); });
}

void HelpLayer::exitCallBack() {
  removeFromParent();
}
