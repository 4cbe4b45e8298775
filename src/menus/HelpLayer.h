#pragma once
// The help panel: a page of questions and answers about playing, slid into place when it opens.

#include "engine/ui/TouchGroup.h"

class HelpLayer : public engine::ui::TouchGroup {
 public:
  static engine::Ptr<HelpLayer> create();
  bool init() override;
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  void exitCallBack();

 private:
  void close();
  engine::ui::Widget* panel = nullptr;
};
