#pragma once
// One lesson of the tutorial over the frozen run ("gui/ui_teach.json"): the world darkens, a hint
// panel says what to do and the one button the lesson asks for pulses where the run's own button
// sits. After half a second the button takes a press, which ends the lesson with its action (a
// jump or a defence) or, after the last lesson, leaves the run for the mode menu. The last lesson
// marks the tutorial as finished the moment it shows. The run's keys and controller buttons press
// the lesson's button too.

#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"

class TeachScene : public engine::ui::TouchGroup {
 public:
  static constexpr const char* kLayout = "gui/ui_teach.json";
  static constexpr int kLessonCount = 6;
  static constexpr int kLastLesson = 5;
  static constexpr float kGuardSeconds = 0.5f;  ///< presses before this are ignored
  static constexpr uint8_t kVeilOpacity = 150;

  static engine::Ptr<TeachScene> create(int type);
  using TouchGroup::init;
  bool init(int type);
  void update(float frameTime) override;

  /// Touch handler of the lesson button (touch-began only).
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// The lesson is over: its action, or the way out of the tutorial run.
  void exitTeach();

  int getType() const { return type; }
  bool isReady() const { return ready; }
  engine::ui::Button* getLessonButton() const { return lessonButton; }

 private:
  void listenForKeys();
  /// Whether `keycode` stands for this lesson's button.
  bool isLessonKey(int keycode) const;

  int type = 0;
  engine::ui::Widget* hintImage = nullptr;
  engine::ui::Button* lessonButton = nullptr;
  float shownTime = 0;
  bool ready = false;
  bool pressed = false;
};
