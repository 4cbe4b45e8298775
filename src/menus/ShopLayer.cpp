/*
 * Shows a page of offers and trades diamonds for energy or coins. init() loads the layout, hooks
 * the buttons and fills the first page; touches and keys then both end in callBack(), which
 * switches page, closes, or buys through getCallBack(). The page member ties this together:
 * captions, the dimming in update() and the purchase look up their offer by page and slot, so a
 * change of page has to go through setView(), which also redraws the slots.
 */
#include "menus/ShopLayer.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/GBKToUTF8.h"
#include "app/Purchase.h"
#include "app/SavedKeys.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "menus/MenuHint.h"
#include "texts/HubTexts.h"
#include "texts/ProgressTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kButtonSound = "music/jiemiananniu.ogg";

// The flag must match the pattern: %d needs asInteger true and %g needs it false, because snprintf
// cannot convert an argument of the wrong type. Text beyond 63 bytes is cut off.
std::string formatted(const char* pattern, double value, bool asInteger) {
  char text[64];
  if (asInteger)
    std::snprintf(text, sizeof text, pattern, static_cast<int>(value));
  else
    std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// A missing widget or one of another type is skipped, since dynamic_cast gives null for both.
void loadFrame(ui::Widget* widget, const std::string& frame) {
  if (auto* image = dynamic_cast<ui::ImageView*>(widget))
    image->loadTexture(frame, ui::TextureResType::Plist);
}

void show(ui::Widget* widget, bool visible) {
  if (widget) widget->setVisible(visible);
}

}  // namespace

Ptr<ShopLayer> ShopLayer::create() {
  return createWith<ShopLayer>();
}

bool ShopLayer::init() {
  if (!TouchGroup::init()) return false;
  Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile("gui/ui_shop_0.json");
  if (!layout) return false;
  addWidget(layout);
  setModal(true);  // the screen below waits, for touches and keys alike
  hook(getWidgetByName("Close"));
  // setView() moves this marker, so it has to be looked up before the first page is shown.
  focus = getWidgetByName("Focus");
  for (int slot = 0; slot < kSlots; ++slot) hook(find("BuyBtn%d", slot));
  hook(getWidgetByName("SwitchBtn0"));
  hook(getWidgetByName("SwitchBtn2"));
  setView(ShopTemplateManager::kEnergyPage);
  listenForKeys();
  scheduleUpdate();
  return true;
}

// The arrows walk the two tabs, the offers' buy buttons and Close; Enter / A presses, the back key
// closes.
void ShopLayer::listenForKeys() {
  std::vector<ui::Widget*> travel = {getWidgetByName("SwitchBtn0"), getWidgetByName("SwitchBtn2")};
  for (int slot = 0; slot < kSlots; ++slot) travel.push_back(find("BuyBtn%d", slot));
  travel.push_back(getWidgetByName("Close"));
  keyFocus.setButtons(travel);
  keyFocus.focusAt(2);  // the first offer
  keyFocus.listen(
      this, [this](ui::Widget* button) { callBack(button, TouchEventType::Ended); },
      [this] {
        if (ui::Widget* close = getWidgetByName("Close")) callBack(close, TouchEventType::Ended);
      });
}

void ShopLayer::update(float) {
  // Read anew on each update, so the buttons follow a purchase without getCallBack() having to
  // refresh them.
  const int32_t diamonds = KeyValueStore::instance().getIntegerForKey(keys::currentDiamond);
  for (int slot = 0; slot < ShopTemplateManager::kSlotsPerPage; ++slot)
    if (ui::Widget* buy = find("BuyBtn%d", slot))
      if (const ShopTemplate* offer = shopTable.offer(page, slot))
        buy->setBright(static_cast<float>(diamonds) >= offer->price);
}

ui::Widget* ShopLayer::find(const char* pattern, int slot) {
  char name[32];
  std::snprintf(name, sizeof name, pattern, slot);
  return getWidgetByName(name);
}

void ShopLayer::hook(ui::Widget* widget) {
  if (widget)
    widget->addTouchEventListener(
        [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
}

void ShopLayer::setView(int shownPage) {
  // Page numbers double as tab numbers: page 2 moves the marker to SwitchBtn2.
  page = shownPage;
  char tabName[16];
  std::snprintf(tabName, sizeof tabName, "SwitchBtn%d", page);
  if (ui::Widget* tab = getWidgetByName(tabName); tab && focus)
    focus->setPosition(tab->getPosition());
  for (int slot = 0; slot < ShopTemplateManager::kSlotsPerPage; ++slot)
    if (const ShopTemplate* offer = shopTable.offer(page, slot)) fillSlot(slot, *offer);
  // The layout has more panels than a page has offers; the ones left over stay hidden.
  for (int slot = ShopTemplateManager::kSlotsPerPage; slot < kSlots; ++slot)
    show(find("Item%d", slot), false);
}

void ShopLayer::fillSlot(int slot, const ShopTemplate& offer) {
  show(find("Item%d", slot), true);
  if (auto* text = dynamic_cast<ui::Label*>(find("Text%d", slot))) {
    bool energy = page == ShopTemplateManager::kEnergyPage;
    text->setScale(1.0f);
    std::string caption = formatted(energy ? texts::kShopEnergyOffer : texts::kShopCoinOffer,
                                    energy ? offer.energyAmount : offer.coinAmount, true);
    // The pattern is GBK, so the conversion comes after the formatting and before the label gets
    // the text.
    GBKToUTF8(caption);
    text->setText(caption);
  }
  loadFrame(find("Icon%d", slot), formatted("Shop_Icon%d.png", offer.id, true));
  show(find("Money%d", slot), false);
  show(find("Title_%d", slot), false);
  show(find("Diamond%d", slot), true);
  if (auto* price = dynamic_cast<ui::Label*>(find("BuyNum%d", slot))) {
    // %g drops needless zeros: a price of 20.0 shows as 20, one of 2.5 as 2.5.
    price->setText(formatted("%g", offer.price, false));
    price->setPositionX(-15);
  }
  loadFrame(find("BtnText%d", slot), "Shop_Duihuan.png");
}

void ShopLayer::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended || closing) return;
  playSound(kButtonSound);
  const std::string& name = static_cast<Node*>(sender)->getName();
  if (name == "SwitchBtn0") {
    setView(ShopTemplateManager::kEnergyPage);
  } else if (name == "SwitchBtn2") {
    setView(ShopTemplateManager::kCoinPage);
  } else if (name == "Close") {
    closing = true;  // a second release while it shrinks must not start a second removal
    runAction(Sequence::create(ScaleTo::create(0.2f, 0.0f), RemoveSelf::create()));
  } else if (name.rfind("BuyBtn", 0) == 0) {
    // The digits after the six letters of BuyBtn are the slot, so BuyBtn2 buys slot 2.
    if (!getCallBack(std::atoi(name.c_str() + 6))) MenuHint::showGBK(this, texts::kNoDiamonds);
  }
}

bool ShopLayer::getCallBack(int slot) {
  const ShopTemplate* offer = shopTable.offer(page, slot);
  if (!offer) return false;
  KeyValueStore& store = KeyValueStore::instance();
  const int32_t diamonds = store.getIntegerForKey(keys::currentDiamond);
  // Checked before anything is written, so the subtraction below cannot go under zero: 50 diamonds
  // at a price of 20 leave 30, while a price of 60 stops here.
  if (static_cast<float>(diamonds) < offer->price) return false;
  const bool energy = page == ShopTemplateManager::kEnergyPage;
  // The page shown picks which stored amount grows; the write below takes new totals, not
  // differences.
  const std::string goodsKey = energy ? keys::bloodNum : keys::currentMoney;
  // Goods and price in one write: the diamonds never go without the goods arriving.
  return store.setIntegersForKeys({
      {goodsKey, Purchase::plus(goodsKey, energy ? offer->energyAmount : offer->coinAmount)},
      {keys::currentDiamond, static_cast<int32_t>(static_cast<float>(diamonds) - offer->price)},
  });
}

// Removes the pop-up at once, without the shrinking that Close plays.
void ShopLayer::exitCallBack() {
  removeFromParent();
}
