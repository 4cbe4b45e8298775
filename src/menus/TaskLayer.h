#pragma once
// The daily task panel: today's three tasks with their progress, and a claim button on each task
// that is done and not yet claimed. The counters are read once, when the panel opens. Keys move a
// focus over the claim buttons and the close button.

#include <array>

#include "app/TaskTemplateManager.h"
#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

class TaskLayer : public engine::ui::TouchGroup {
 public:
  static engine::Ptr<TaskLayer> create();
  bool init() override;

  /// Today's counter of a task type (0 for an unknown type).
  static int GetCurrentTargetCount(int type);
  /// Progress in whole percent, capped at 100.
  static int progressPercent(int count, int target);
  void initUI();
  /// Claims the reward of slot 0…2 (any other slot does nothing).
  void ClickGetBtn(int slot);
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  void exitCallBack();

  /// The task in `slot` today.
  const TaskTemplate& taskInSlot(int slot) const { return manager.byId(slotTasks[slot]); }

 private:
  struct Row {
    engine::ui::Widget *typeIcon[2]{}, *content = nullptr, *bar = nullptr, *count = nullptr;
    engine::ui::Widget *bonusIcon[2]{}, *bonusCount = nullptr, *status[2]{}, *getButton = nullptr;
  };
  enum class RowState { kInProgress, kClaimable, kClaimed };
  void findRow(int slot);
  void fillRow(int slot);
  void showState(int slot, RowState state);
  void close();
  void listenForKeys();

  TaskTemplateManager manager;
  std::array<int, 3> slotTasks{};
  std::array<Row, 3> rows{};
  engine::ui::Widget* panel = nullptr;
  FocusRing focusRing;
};
