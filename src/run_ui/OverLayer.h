#pragma once
// The results of a finished run ("gui/ui_gameOver.json"), shown alone in its scene. It scores the
// run, pays the coins and records the bests, stars and unlocked level at once (setNum); then the
// numbers count up, the score and coin panels (OverWin) pop up one after the other, and the last
// buttons lead back to the menus or, for one more energy unit, into the next run.
//
// Three kinds, chosen by OverLayer_type: an endless run, a won level, a lost level. A lost level
// shows its numbers at once and pays and records nothing.
//
// Keys: Return (or a controller's A) closes the panel shown, then goes on (or, for a lost level,
// back to the map); the back key (or B) leaves as "ButtonBack" does.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"

class OverLayer : public engine::ui::TouchGroup {
 public:
  static constexpr const char* kLayout = "gui/ui_gameOver.json";
  static constexpr const char* kBackground = "gui/readyBg.jpg";
  static constexpr int kBackgroundZ = -10;
  static constexpr int kPanelsZ = 1000;
  /// OverLayer_type values.
  enum Kind { kEndless = 0, kLevelWon = 1, kLevelLost = 2 };
  /// An endless record above this total opens the ranking on the way out.
  static constexpr int kRecordWorthRanking = 500;

  static engine::Ptr<OverLayer> create();
  bool init() override;
  /// Forgets itself in `overLayer`.
  ~OverLayer() override;

  /// The run's numbers, once, right after creation: scores, pays and records the run.
  void setNum(int distance, int score, bool doubleCoins, bool target2Met, bool target3Met);
  /// The count-up, every frame once the numbers are in (endless and won levels).
  void update1(float frameTime);
  /// Touch handler of the exit and continue buttons (touch-ended only).
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// The panels are done: the final numbers and the remaining buttons pop up.
  void callBack_jinbi();

  int getKind() const { return kind; }
  int getDistance() const { return distance; }
  int getPerformanceScore() const { return performanceScore; }
  int getTotalScore() const { return totalScore; }
  int getCoinsEarned() const { return coinsEarned; }
  int getShownTotal() const { return shownTotal; }
  int getShownPerformance() const { return shownPerformance; }
  int getShownDistance() const { return shownDistance; }
  bool getBonusShown() const { return bonusShown; }
  bool getIsNewRecord() const { return isNewRecord; }

 private:
  void findWidgets();
  void setUpEndless();
  void setUpLevelWon();
  void setUpLevelLost();
  void showTargetTexts(const char* first, const char* second);
  void showTitle(const char* name);
  void recordBests();
  void payCoins(bool doubleCoins);
  void goOn();
  void leave();
  void showNumbers(int total, int performance, int shownDistanceNow);
  void listenForKeys();
  /// Return: the panel's button while one is shown, else the way on once it has popped up.
  void answerYes();
  void press(engine::ui::Widget* button);
  /// The way on pops up, with its cost.
  void popContinue();
  engine::ui::Widget* widget(const std::string& name);
  engine::ui::Button* hook(const std::string& name);
  void setLabel(engine::ui::Widget* label, int value);
  void show(const std::string& name, bool visible);

  int kind = kEndless;
  int distance = 0;
  int performanceScore = 0;
  int totalScore = 0;
  int coinsEarned = 0;
  int shownTotal = 0, shownPerformance = 0, shownDistance = 0;
  bool bonusShown = false;
  bool isNewRecord = false;
  bool numbersSet = false;
  bool leaving = false;  ///< a button already led away: a second press in the same frame waits
  engine::ui::Widget* totalLabel = nullptr;
  engine::ui::Widget* performanceLabel = nullptr;
  engine::ui::Widget* distanceLabel = nullptr;
  engine::ui::Widget* continueButton = nullptr;
  engine::ui::Widget* continueCost = nullptr;  ///< what going on costs, beside its button
};

/// The results layer on screen, or null.
extern OverLayer* overLayer;
