#pragma once
// The help panel: a page of questions and answers about playing, slid into place when it opens.
// The page scrolls under a finger or the mouse, and by Up / Down (a controller's d-pad).

#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

class HelpLayer : public engine::ui::TouchGroup {
 public:
  static engine::Ptr<HelpLayer> create();
  bool init() override;
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  void exitCallBack();

 private:
  void close();
  /// Scrolls the page by `step` percent of its length (down for a positive step).
  void turnPage(float step);
  engine::ui::Widget* panel = nullptr;
  FocusRing closeFocus;
};
