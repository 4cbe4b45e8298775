/*
 * Runs one short task at a time during a run and pays for its success. start picks a table row and
 * sets up the panel and the counter for its kind; step then judges the task and returns the
 * reward, or 0. The count methods only record events, which step reads later. The counters hold
 * one more than the events seen, so that 0 can mean not started.
 */
#include "run_ui/TemporaryTasks.h"

#include "run_ui/HudFormat.h"
#include "run_ui/HudRules.h"

using engine::ui::LabelAtlas;
using engine::ui::Widget;
using run_ui::formatted;

namespace {

constexpr int kRewardStep = 1000;

void setShown(Widget* widget, bool shown) {
  if (widget) widget->setVisible(shown);
}

void setText(LabelAtlas* label, const std::string& text) {
  if (label) label->setText(text);
}

}  // namespace

void TemporaryTasks::findWidgets(engine::ui::TouchGroup& hud) {
  panel = hud.getWidgetByName("timePanel1");
  minute = dynamic_cast<LabelAtlas*>(hud.getWidgetByName("minute1"));
  second = dynamic_cast<LabelAtlas*>(hud.getWidgetByName("second1"));
  colon = hud.getWidgetByName("colon1");
  slash = hud.getWidgetByName("slash1");
  for (int i = 0; i < kTextCount; ++i)
    texts[i] = hud.getWidgetByName(formatted("taskContent%d", i));
}

int TemporaryTasks::rowForDraw(long draw) const {
  // Rows count from 1, because finish uses 0 for no task. For a draw of 0 or more the remainder
  // wraps round: a draw equal to the table's size gives row 1 again.
  return static_cast<int>(draw % static_cast<long>(table.size())) + 1;
}

bool TemporaryTasks::isPanelShown() const {
  return panel && panel->isVisible();
}

void TemporaryTasks::start(int row) {
  taskIndex = row;
  taskTimer = 0;
  const TemporaryTaskTemplate& t = task();
  if (t.timeLimit > 0) {
    taskSeconds = t.timeLimit;
    showTimeLeft();
  }
  const bool countsDefences = t.taskKind == kDefences;
  // The same two labels serve as minutes and seconds or as done and needed, so only the separator
  // between them changes.
  setShown(colon, !countsDefences);
  setShown(slash, countsDefences);
  // Row 1 shows "taskContent0", row 2 "taskContent1", and so on.
  for (int i = 0; i < kTextCount; ++i) setShown(texts[i], i == row - 1);
  setShown(panel, true);
  switch (t.taskKind) {
    case kJumps:
      taskJumps = 1;
      break;
    case kDefences:
      taskDefences = 1;
      showDefences();
      break;
    default:
      taskNoHurt = 1;
      break;
  }
}

void TemporaryTasks::showDefences() {
  setText(minute, formatted("%d", taskDefences - 1));
  setText(second, formatted("%d", task().targetCount));
}

void TemporaryTasks::showTimeLeft() {
  // 75 seconds are shown as 01 and 15.
  setText(minute, formatted("%02d", taskSeconds / 60));
  setText(second, formatted("%02d", taskSeconds % 60));
}

int TemporaryTasks::step(float frameTime) {
  // While the panel is hidden the task stands still: no time passes and nothing is paid.
  if (!isRunning() || !isPanelShown()) return 0;
  switch (task().taskKind) {
    case kJumps:
      return stepJumps(frameTime);
    case kDefences:
      return stepDefences();
    default:
      return stepNoHurt(frameTime);
  }
}

bool TemporaryTasks::secondPassed(float frameTime) {
  taskTimer += frameTime;
  return run_ui::isPastLimit(taskTimer, 1.0f);
}

// The jumps are counted as they are made but judged once a second: the task is done at the
// second after the last jump it needed.
int TemporaryTasks::stepJumps(float frameTime) {
  if (!secondPassed(frameTime)) return 0;
  --taskSeconds;
  if (taskSeconds >= 0) {
    showTimeLeft();
    taskTimer = 0;
  }
  int reward = 0;
  // The counter starts at 1, so one is taken off before comparing: a target of 10 jumps is met
  // when taskJumps reaches 11.
  if (taskJumps - 1 >= task().targetCount) {
    reward = succeed();
    // Forces the check below to close the task although time may be left.
    taskSeconds = 0;
  }
  // Time out with the jumps still short ends the task with nothing paid.
  if (taskSeconds <= 0) finish();
  return reward;
}

int TemporaryTasks::stepDefences() {
  showDefences();
  if (taskDefences - 1 < task().targetCount) return 0;
  const int reward = succeed();
  finish();
  return reward;
}

// A hit fails the task at the next second, even the last one.
int TemporaryTasks::stepNoHurt(float frameTime) {
  if (!secondPassed(frameTime)) return 0;
  --taskSeconds;
  showTimeLeft();
  taskTimer = 0;
  // The hit is checked before the remaining time, so a hit in the final second still loses the
  // reward.
  if (taskNoHurt != 1) {
    finish();
    taskSeconds = 0;
    return 0;
  }
  if (taskSeconds > 0) return 0;
  const int reward = succeed();
  finish();
  return reward;
}

int TemporaryTasks::succeed() {
  ++tasksDone;
  // The reward grows with each success: the first one, with tasksDone going from 0 to 1, pays 2000
  // and the second 3000.
  return kRewardStep * (tasksDone + 1);
}

void TemporaryTasks::finish() {
  setShown(panel, false);
  // The event counters keep their values here; start sets the one it needs back to 1.
  taskIndex = 0;
}

void TemporaryTasks::countJump() {
  if (taskJumps > 0) ++taskJumps;
}

void TemporaryTasks::countDefence() {
  if (taskDefences > 0) ++taskDefences;
}

void TemporaryTasks::countHurt() {
  // Several hits leave the same mark of 2, since one is enough to fail the task.
  if (taskNoHurt > 0) taskNoHurt = 2;
}

void TemporaryTasks::setSeconds(int seconds) {
  // The labels are not redrawn here; the new time appears at the next showTimeLeft.
  taskSeconds = seconds;
}
