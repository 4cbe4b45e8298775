#pragma once
// The shop pop-up: energy units and coins for diamonds, on two pages of three offers. It goes on
// top of the screen that opened it and takes itself away when closed; the resource bar under it
// shows the new amounts within a frame.

#include "app/ShopTemplateManager.h"
#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

namespace engine::ui {
class Widget;
}  // namespace engine::ui

class ShopLayer : public engine::ui::TouchGroup {
 public:
  static constexpr int kSlots = 5;
  static constexpr int kZOrder = 10001;  ///< above the resource bar
  static constexpr int kTag = 0x5409;    ///< panels in the layout; the pages fill the first three

  static engine::Ptr<ShopLayer> create();
  bool init() override;
  /// Dims the buy buttons of the offers the diamonds do not cover (they still answer a tap).
  void update(float frameTime) override;

  /// Shows page 0 (energy) or 2 (coins).
  void setView(int page);
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// Buys the offer in `slot` of the page shown. False, with nothing changed, when the diamonds
  /// fall short (or the slot is empty).
  bool getCallBack(int slot);
  void exitCallBack();
  int getPage() const { return page; }

 private:
  engine::ui::Widget* find(const char* pattern, int slot);
  void hook(engine::ui::Widget* widget);
  void fillSlot(int slot, const ShopTemplate& offer);

  ShopTemplateManager shopTable;
  int page = ShopTemplateManager::kEnergyPage;
  bool closing = false;
  FocusRing keyFocus;  ///< the keyboard's pick among the tabs, the buy buttons and Close
  void listenForKeys();
  engine::ui::Widget* focus = nullptr;
};
