#pragma once
// The short challenges a phone starts in an endless run: so many jumps within a time, so many
// defences, or no hit for a time. One runs at a time. Its panel ("timePanel1") shows the time left
// as minutes and seconds, or the defences made over the defences needed, and the one label of the
// nine "taskContent%d" that says what to do. A task done pays more than the one before it.

#include "app/TemporaryTaskTemplateManager.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/TouchGroup.h"

class TemporaryTasks {
 public:
  enum Kind { kJumps = 0, kDefences = 1, kNoHurt = 2 };
  static constexpr int kTextCount = 9;

  /// `table` must outlive the tasks (the global state's table does).
  explicit TemporaryTasks(const TemporaryTaskTemplateManager& table) : table(table) {}
  /// Finds the panel, its numbers and the task texts in the HUD's layout.
  void findWidgets(engine::ui::TouchGroup& hud);

  /// The row (1…size) a draw of the random generator picks, every row as likely.
  int rowForDraw(long draw) const;
  /// Starts row `row` (1…9): its time, its counter and its panel. The caller checks that the
  /// moment allows a task.
  void start(int row);
  /// One frame of the running task while its panel shows. Returns the score the task pays this
  /// frame: its reward the frame it is done, 0 otherwise.
  int step(float frameTime);
  bool isRunning() const { return taskIndex > 0; }
  bool isPanelShown() const;

  /// A jump button release: counted while a jump task counts.
  void countJump();
  /// A missile deflected: counted while a defence task counts.
  void countDefence();
  /// A hit that got through: fails a running no-hurt task at its next second.
  void countHurt();
  /// The seconds left of the running timed task (the bonus stage's switches set it).
  void setSeconds(int seconds);

  int taskIndex = 0;     ///< row of the running task, 0 when none runs
  int tasksDone = 0;     ///< tasks done this run
  int taskJumps = 0;     ///< 1 + jumps made, while a jump task counts
  int taskDefences = 0;  ///< 1 + defences made, while a defence task counts
  int taskNoHurt = 0;    ///< 1 while unhurt during a no-hurt task, 2 once hit
  int taskSeconds = 0;   ///< seconds left of a timed task

 private:
  const TemporaryTaskTemplate& task() const { return table[static_cast<size_t>(taskIndex - 1)]; }
  /// The timed tasks' clock: true once a second has passed.
  bool secondPassed(float frameTime);
  void showTimeLeft();
  /// Defences made over defences needed.
  void showDefences();
  int stepJumps(float frameTime);
  int stepDefences();
  int stepNoHurt(float frameTime);
  /// The task is done: the reward it pays.
  int succeed();
  void finish();

  const TemporaryTaskTemplateManager& table;
  float taskTimer = 0;
  engine::ui::Widget* panel = nullptr;
  engine::ui::LabelAtlas* minute = nullptr;
  engine::ui::LabelAtlas* second = nullptr;
  engine::ui::Widget* colon = nullptr;
  engine::ui::Widget* slash = nullptr;
  engine::ui::Widget* texts[kTextCount] = {};
};
