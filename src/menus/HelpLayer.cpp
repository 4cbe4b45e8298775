#include "menus/HelpLayer.h"

#include "app/GBKToUTF8.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"
#include "menus/PopupBoard.h"
#include "texts/DailyTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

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
    GBKToUTF8(text);
    content->setText(text);
  }
  popup::closeOnBackKey(this, [this] { close(); });
  return true;
}

void HelpLayer::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  playSound("music/jiemiananniu.ogg");
  if (static_cast<ui::Widget*>(sender)->getName() == "btn_close") close();
}

void HelpLayer::close() {
  popup::closeBoard(this, panel, EaseInOut::create(MoveBy::create(0.1f, {0, 480}), 2.0f),
                    [this] { exitCallBack(); });
}

void HelpLayer::exitCallBack() {
  removeFromParent();
}
