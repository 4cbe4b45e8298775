/*
 * Shows energy, coins and diamonds in a bar that several menus share, and handles its return and
 * shop buttons. Each frame it reads the numbers from the save again, so a purchase made elsewhere
 * appears without any notice to the bar. Touches come in through callBack and keys through press
 * or goBack, and one enabled flag holds for all three. The variant given at creation decides where
 * the return button leads.
 */
#include "menus/UIBoard.h"

#include <cstdio>

#include "app/BloodTool.h"
#include "app/SavedKeys.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LabelAtlas.h"
#include "menus/ShopLayer.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kButtonSound = "music/jiemiananniu.ogg";
constexpr int kFlashTag = 0x0f1a;

std::string twoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

void setNumber(ui::LabelAtlas* label, int value) {
  if (label) label->setText(std::to_string(value));
}

}  // namespace

Ptr<UIBoard> UIBoard::create(int variant) {
  return createWith<UIBoard>(variant);
}

bool UIBoard::init(int barVariant) {
  if (!TouchGroup::init()) return false;
  variant = barVariant;
  setPositionY(kBarY);
  Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile("gui/ui_menu.json");
  if (!layout) return false;
  addWidget(layout);
  // A widget that is missing or of another class becomes null here, and each later use checks for
  // that.
  bloodCount = dynamic_cast<ui::LabelAtlas*>(getWidgetByName("label_blood_count"));
  bloodTime = dynamic_cast<ui::ImageView*>(getWidgetByName("img_blood_time"));
  bloodMinutes = dynamic_cast<ui::LabelAtlas*>(getWidgetByName("label_blood_min"));
  bloodSeconds = dynamic_cast<ui::LabelAtlas*>(getWidgetByName("label_blood_second"));
  gold = dynamic_cast<ui::LabelAtlas*>(getWidgetByName("label_gold"));
  diamonds = dynamic_cast<ui::LabelAtlas*>(getWidgetByName("label_diamand"));
  returnButton = dynamic_cast<ui::Button*>(getWidgetByName("btn_return"));
  for (const char* name : {"btn_return", "btn_addBlood", "btn_addGold"}) {
    if (ui::Widget* button = getWidgetByName(name))
      button->addTouchEventListener(
          [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  }
  // The mode menu has nowhere to return to, so the button is shrunk away; goBack refuses there as
  // well, which covers the back key.
  if (variant == kModeMenu && returnButton) returnButton->setScale(0);
  refresh();
  scheduleUpdate();
  return true;
}

void UIBoard::update(float) {
  refresh();
}

void UIBoard::refresh() {
  // The query comes first: a unit it grants shows in the count at once.
  BloodData energy = BloodTool::getContentBlood();
  // Minutes of -1 mean that no countdown is running; the clock is then hidden and its digits are
  // left alone.
  if (bloodTime) bloodTime->setVisible(energy.time.minutes != -1);
  if (energy.time.minutes != -1) {
    if (bloodMinutes) bloodMinutes->setText(twoDigits(energy.time.minutes));
    if (bloodSeconds) bloodSeconds->setText(twoDigits(energy.time.seconds));
  }
  KeyValueStore& store = KeyValueStore::instance();
  setNumber(bloodCount, store.getIntegerForKey(keys::bloodNum));
  setNumber(gold, store.getIntegerForKey(keys::currentMoney));
  setNumber(diamonds, store.getIntegerForKey(keys::currentDiamond));
}

void UIBoard::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended || !enabled) return;
  playSound(kButtonSound);
  const std::string& name = static_cast<Node*>(sender)->getName();
  if (name == "btn_return") {
    goBack();
  } else if (name == "btn_addBlood") {
    openShopPage(0);
  } else if (name == "btn_addGold") {
    openShopPage(2);
  }
}

// True means that the button belongs to the bar, even if the bar is disabled and ignored the
// press. The caller can then tell its own buttons from the bar's.
bool UIBoard::press(ui::Widget* button) {
  if (!button || !button->isInSubtreeOf(this)) return false;
  callBack(button, ui::TouchEventType::Ended);
  return true;
}

bool UIBoard::goBack() {
  if (!enabled || variant == kModeMenu) return false;
  // Disabled before the screen changes, so a second press cannot open another screen on top of the
  // first change.
  setAllEnable(false);
  if (variant == kReadyLevel)
    openLevelMap();
  else
    openModeMenu();
  return true;
}

void UIBoard::openShopPage(int page) {
  // The shop joins the bar's parent, so it does not inherit the bar's vertical offset. The tag is
  // looked up on that same node, which is how an open shop is found.
  Node* screen = getParent() ? getParent() : this;
  if (screen->getChildByTag(ShopLayer::kTag)) return;  // one shop at a time
  Ptr<ShopLayer> shop = ShopLayer::create();
  if (!shop) return;
  shop->setView(page);
  screen->addChild(shop, ShopLayer::kZOrder, ShopLayer::kTag);
}

// The touch flags stop the pointer, while the enabled flag also stops key presses, which call
// callBack directly.
void UIBoard::setAllEnable(bool enable) {
  enabled = enable;
  for (const char* name : {"btn_return", "btn_addBlood", "btn_addGold"})
    if (ui::Widget* button = getWidgetByName(name)) button->setTouchEnabled(enable);
}

void UIBoard::flashEnergy() {
  if (!bloodCount) return;
  // A pulse cut short leaves the label at some size in between, so the scale is put back to 1
  // before the new one starts. The full pulse swells twice and lasts 4 * 0.12 = 0.48 seconds.
  bloodCount->stopActionByTag(kFlashTag);
  bloodCount->setScale(1);
  Ptr<Action> pulse = Sequence::create(ScaleTo::create(0.12f, 1.5f), ScaleTo::create(0.12f, 1.0f),
                                       ScaleTo::create(0.12f, 1.5f), ScaleTo::create(0.12f, 1.0f));
  pulse->setTag(kFlashTag);
  bloodCount->runAction(pulse);
}
