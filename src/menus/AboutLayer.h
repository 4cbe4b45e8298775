#pragma once
// The about panel: the game's name, version and licences.

#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

class AboutLayer : public engine::ui::TouchGroup {
 public:
  static engine::Ptr<AboutLayer> create();
  bool init() override;
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  void exitCallBack();

 private:
  void close();
  engine::ui::Widget* picture = nullptr;
  FocusRing closeFocus;
};
