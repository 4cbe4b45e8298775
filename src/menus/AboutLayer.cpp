/*
 * Shows the about board over a dimmed background and closes it by touch or key. The layout is
 * loaded first, since the button, picture and text label are then looked up in it by name. Both
 * inputs end in close, which hands the layer's removal to the board's closing step.
 */
#include "menus/AboutLayer.h"

#include "app/GBKToUTF8.h"
#include "app/Sound.h"
#include "engine/ui/Label.h"
#include "menus/PopupBoard.h"
#include "texts/DailyTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

Ptr<AboutLayer> AboutLayer::create() {
  return createWith<AboutLayer>();
}

bool AboutLayer::init() {
  if (!TouchGroup::init()) return false;
  popup::addDimLayer(this);
  if (!popup::loadLayout(*this, "gui/ui_about.json")) return false;
  popup::hook(*this, "btn_close",
              [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  picture = getWidgetByName("img_about");
  if (auto* content = dynamic_cast<ui::Label*>(getWidgetByName("content"))) {
    // A local copy, because the conversion rewrites the string it is given.
    std::string text = texts::kAboutText;
    GBKToUTF8(text);
    content->setText(text);
  }
  // Enter / A presses Close (the board's one button), the back key closes.
  closeFocus.setButtons({getWidgetByName("btn_close")});
  // The key press is passed on as an ended touch, so it clicks like a finger would; the back key
  // closes without the sound.
  closeFocus.listen(
      this, [this](ui::Widget* button) { callBack(button, TouchEventType::Ended); },
      [this] { close(); });
  return true;
}

void AboutLayer::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  playSound("music/jiemiananniu.ogg");
  if (static_cast<ui::Widget*>(sender)->getName() == "btn_close") close();
}

void AboutLayer::close() {
  popup::closeBoard(this, picture, popup::shrinkToNothing(), [this] { exitCallBack(); });
}

void AboutLayer::exitCallBack() {
  removeFromParent();
}
