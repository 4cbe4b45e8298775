/*
 * Loads the task panel's layout, looks up the widgets of its three rows by name, and fills each
 * row from the task stored for its slot and that task's counter. From the progress and the saved
 * claim flag a row gets one of three states, which decides whether its status picture or its claim
 * button shows. Touches and key presses both end in callBack, which pays a claim or closes the
 * panel. The lookup has to run before the filling, and the stored tasks have to be unpacked before
 * a row asks for its own.
 */
#include "menus/TaskLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/GBKToUTF8.h"
#include "app/SaveHelpers.h"
#include "app/SavedKeys.h"
#include "app/Sound.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "menus/PopupBoard.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

// The buffer holds 31 characters and the terminator; a longer name would be cut and its widget not
// found.
std::string slotName(const char* pattern, int slot) {
  char name[32];
  std::snprintf(name, sizeof name, pattern, slot);
  return name;
}
std::string slotName(const char* pattern, int slot, int which) {
  char name[32];
  std::snprintf(name, sizeof name, pattern, slot, which);
  return name;
}

void show(ui::Widget* widget, bool visible) {
  if (widget) widget->setVisible(visible);
}

}  // namespace

Ptr<TaskLayer> TaskLayer::create() {
  return createWith<TaskLayer>();
}

int TaskLayer::GetCurrentTargetCount(int type) {
  return dailyCount(type);
}

// Whole percent, rounded down, so 199 of 200 gives 99 and a task counts as done only at its full
// target. The product is widened because count * 100 passes the int range from 21,474,837 on. A
// target of zero or less counts as done, which also avoids dividing by zero.
int TaskLayer::progressPercent(int count, int target) {
  if (target <= 0) return 100;
  return std::clamp(static_cast<int>(int64_t{count} * 100 / target), 0, 100);
}

bool TaskLayer::init() {
  if (!TouchGroup::init()) return false;
  popup::addDimLayer(this);
  if (!popup::loadLayout(*this, "gui/ui_task.json")) return false;
  panel = getWidgetByName("taskPanel");
  popup::hook(*this, "btn_close",
              [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  for (int slot = 0; slot < 3; ++slot) findRow(slot);
  // The three task ids are saved packed in one integer; taskInSlot reads this array, so it must be
  // filled before initUI.
  slotTasks = unpackDailyTasks(KeyValueStore::instance().getIntegerForKey(keys::mrrw_type));
  initUI();
  listenForKeys();
  return true;
}

// The arrows walk the claim buttons that show and the close button; Enter / A presses.
void TaskLayer::listenForKeys() {
  // Needs the rows already looked up by findRow, as it passes on their button pointers.
  focusRing.setButtons(
      {rows[0].getButton, rows[1].getButton, rows[2].getButton, getWidgetByName("btn_close")});
  focusRing.listen(
      this, [this](ui::Widget* button) { callBack(button, TouchEventType::Ended); },
      [this] { close(); });
}

void TaskLayer::findRow(int slot) {
  Row& row = rows[slot];
  for (int i = 0; i < 2; ++i) {
    row.typeIcon[i] = getWidgetByName(slotName("icon%d_%d", slot, i));
    row.bonusIcon[i] = getWidgetByName(slotName("bonusIcon%d_%d", slot, i));
    row.status[i] = getWidgetByName(slotName("status%d_%d", slot, i));
  }
  row.content = getWidgetByName(slotName("content%d", slot));
  row.bar = getWidgetByName(slotName("progressBar%d", slot));
  row.count = getWidgetByName(slotName("count%d", slot));
  row.bonusCount = getWidgetByName(slotName("bonusCount%d", slot));
  row.getButton = popup::hook(*this, slotName("btn_get%d", slot),
                              [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  // No claim by touch until showState finds the row claimable.
  if (row.getButton) row.getButton->setTouchEnabled(false);
}

void TaskLayer::initUI() {
  for (int slot = 0; slot < 3; ++slot) fillRow(slot);
}

void TaskLayer::fillRow(int slot) {
  const TaskTemplate& task = taskInSlot(slot);
  Row& row = rows[slot];
  const bool energy = task.type == DailyTaskType::kRunsStarted;
  // Icon 0 serves every type except kRunsStarted, which has icon 1 to itself, so one of the two
  // shows at a time.
  show(row.typeIcon[0], !energy);
  // The second icon tells the other three kinds apart too.
  static const char* const kTypeFrames[4] = {"kit_task_energy.png", "kit_task_level.png",
                                             "kit_task_distance.png", "kit_task_prop.png"};
  if (auto* icon = dynamic_cast<ui::ImageView*>(row.typeIcon[0]); icon && !energy)
    icon->loadTexture(kTypeFrames[std::clamp(task.type, 0, 3)], ui::TextureResType::Plist);
  show(row.typeIcon[1], energy);
  if (auto* content = dynamic_cast<ui::Label*>(row.content)) {
    // A copy, because the conversion rewrites the string in place and the template is const.
    std::string text = task.text;
    GBKToUTF8(text);
    content->setText(text);
  }
  const int count = GetCurrentTargetCount(task.type);
  const int percent = progressPercent(count, task.target);
  if (auto* bar = dynamic_cast<ui::LoadingBar*>(row.bar)) bar->setPercent(percent);
  // The count is capped for display: 25 of 20 reads "20/20".
  if (auto* label = dynamic_cast<ui::Label*>(row.count))
    label->setText(std::to_string(std::clamp(count, 0, task.target)) + "/" +
                   std::to_string(task.target));
  show(row.bonusIcon[0], task.rewardType == 0);
  show(row.bonusIcon[1], task.rewardType == 1);
  if (auto* amount = dynamic_cast<ui::LabelAtlas*>(row.bonusCount))
    amount->setText(std::to_string(task.reward));
  const bool claimed = KeyValueStore::instance().getBoolForKey(keys::isGetTask(slot));
  // Progress is tested before the claim flag, so a row short of its target shows as in progress
  // whatever the flag says.
  showState(slot, percent < 100 ? RowState::kInProgress
                  : claimed     ? RowState::kClaimed
                                : RowState::kClaimable);
}

void TaskLayer::showState(int slot, RowState state) {
  Row& row = rows[slot];
  show(row.status[0], state == RowState::kInProgress);
  show(row.status[1], state == RowState::kClaimed);
  show(row.getButton, state == RowState::kClaimable);
  if (row.getButton) row.getButton->setTouchEnabled(state == RowState::kClaimable);
}

// Callers must have made sure that the row is claimable, as only the slot's range is tested here.
// Reward type 1 pays diamonds and any other type coins.
void TaskLayer::ClickGetBtn(int slot) {
  if (slot < 0 || slot > 2) return;
  playSound("music/jiemiananniu.ogg");
  const TaskTemplate& task = taskInSlot(slot);
  saveAndAdd(task.rewardType == 1 ? keys::currentDiamond : keys::currentMoney, task.reward);
  KeyValueStore::instance().setBoolForKey(keys::isGetTask(slot), true);
  showState(slot, RowState::kClaimed);
}

void TaskLayer::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  auto* widget = static_cast<ui::Widget*>(sender);
  for (int slot = 0; slot < 3; ++slot)
    if (widget == rows[slot].getButton) {
      // The touch flag doubles as the claimable mark. Key presses arrive as direct calls, so a row
      // that is not claimable has to be turned away here.
      if (widget->isTouchEnabled()) ClickGetBtn(slot);
      return;
    }
  if (widget->getName() == "btn_close") close();
}

void TaskLayer::close() {
  // The removal is handed over as a callback, so that the board can shrink before the layer goes.
  popup::closeBoard(this, panel, popup::shrinkToNothing(), [this] { exitCallBack(); });
}

void TaskLayer::exitCallBack() {
  // This may release the last reference to the layer, so no member should be used after it.
  removeFromParent();
}
