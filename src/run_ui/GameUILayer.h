#pragma once
// The HUD drawn over a run ("gui/ui_game.json"): score, distance, the stamina bar and its drain,
// the endless mode's bonus bar and countdown, the jump, defence and pause buttons, the props
// offered at the start of an endless run and at death, and the floating drinks and phones. It
// keeps the run's score and the counters the level's targets and the results read.
//
// Every press reaches the same handler (callBack) with the button as sender, whether it came from
// a finger on the layout, a key or a controller button: the keys and buttons are mapped onto the
// layout's buttons (HudControls), never onto the runner directly.

#include <string>

#include "app/Global.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TouchGroup.h"
#include "run/RunTally.h"
#include "run_ui/PillowThrow.h"
#include "run_ui/ScorePopups.h"
#include "run_ui/TemporaryTasks.h"

class GameUILayer : public engine::ui::TouchGroup {
 public:
  static constexpr const char* kLayout = "gui/ui_game.json";
  static constexpr int kReliveBoardZ = 10000;
  static constexpr int kOfferCount = 3;
  /// offerState: what the offered props are doing.
  enum OfferState {
    kNothingOffered = 0,
    kStartOffered = 1,
    kStartOfferOver = 2,
    kDeathRushOffered = 3,
    kDeathOfferOver = 4
  };

  static engine::Ptr<GameUILayer> create();
  bool init() override;
  void onExit() override;
  void update(float frameTime) override;
  /// Any touch ending on the layer lifts the defence icon.
  void onTouchEnded(engine::Touch* touch) override;

  /// score += points × scoreRate; in endless mode the bonus bar fills with the same points
  /// (nothing while a rush that ends in death runs).
  void addScore(float points);
  /// stamina += delta within 0…maxStamina (nothing in the bonus stage or a rush ending in death).
  void addPower(int delta);
  /// A full stamina bar (set-up, relive).
  void initPower();
  /// The bonus bar (endless mode): past its top the world switches into the bonus stage.
  void addEnergy(float points);
  int getCurrentScore() const { return static_cast<int>(tally.score); }
  int getCurrentDistance() const { return tally.distance; }

  /// Endless run start: offers the rush and shield props the player owns.
  bool startCheck();
  /// Death: offers the death rush when owned; true when offered (the caller then waits for it).
  bool endCheck();
  /// Every frame while offering: the offers' bars run down, an expired death offer opens the
  /// relive board.
  void deleteShowPro();
  /// The relive board over the dead runner (at most once per death offer for the HUD's own call).
  void openReliveBoard();

  // The bonus stage's switches, thrown by the world.
  void setDefenceAndJumpBtnVisible(bool visible);
  void setScreenBtnVisible(bool visible);
  void setPowerAndBonusProgressVisible(int pillowBar);
  void setTimePanelVisible(int panel);
  void setTimePanel_Time(int which, int seconds);
  void setHandVisible(bool visible);

  /// A phone was eaten: starts a temporary task, unless the bonus stage or the rush of the death
  /// blessing runs, the run is not endless or a task already runs.
  void createTemporaryTask();
  /// What a release of "btn_screen" does in the bonus stage: a pillow flies at the boss and pays.
  void throwPillow();
  /// A thrown pillow has reached the boss.
  void callBackThrowPillow();
  /// A score pop-up of `kind` (ScorePopups::Kind) showing `value`.
  void setAddScorePanel(int kind, int value);

  /// One handler for every button of the layout (touch-began and touch-ended).
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);
  /// A key or controller button went down or up (SDL keycodes, controller buttons as in
  /// HudControls): it presses the layout's button it stands for.
  void onKey(int keycode, bool pressed);

  // Counters of the run (eaten coins and badges are counted by the items).
  void addCopper() { ++tally.copperCount; }
  void addSilver() { ++tally.silverCount; }
  void addGold() { ++tally.goldCount; }
  void addBadge() { ++tally.badgeCount; }
  /// The runner was hit (not shielded): counts it and fails a running no-hurt task.
  void countHurt();
  /// A missile was deflected: counts it for a running defence task.
  void countDeflection();
  /// The blessing that doubles the score adds 1.0 here.
  void addScoreRate(float more) { scoreRate += more; }
  const RunTally& getTally() const { return tally; }

  float getScoreRate() const { return scoreRate; }
  int getStamina() const { return stamina; }
  int getMaxStamina() const { return maxStamina; }
  float getBonusEnergy() const { return bonusEnergy; }
  float getBonusEnergyMax() const { return bonusEnergyMax; }
  int getBonusCount() const { return bonusCount; }
  int getDrinksFloated() const { return drinksFloated; }
  int getOfferState() const { return offerState; }
  int getBonusSeconds() const { return bonusSeconds; }
  int getClearCount() const { return clearCount; }
  bool getIsTeaching() const { return isTeaching; }
  /// A tutorial step is open: only the pause button reacts.
  void setIsTeaching(bool teaching) { isTeaching = teaching; }
  /// A teach point is near: from now on only the pause button reacts.
  void gotoTeach();
  /// A lesson is over: the run goes on with its action, kind 0 a jump, kind 1 a defence.
  void exitTeach(int kind);

  TemporaryTasks& getTasks() { return tasks; }
  const TemporaryTasks& getTasks() const { return tasks; }
  const PillowThrow& getPillows() const { return pillows; }

 private:
  void findWidgets();
  void hookButtons();
  void setUpForMode();
  void computeScoreRate();
  void showStamina();
  void showScore();
  bool countDistance(float frameTime);
  /// A power drink every 200 of distance, a phone every 600 while no task runs.
  void floatGiftsIn();
  /// Returns true when the runner died of it this frame.
  bool drainStamina(float frameTime);
  void stepEndlessTimers(float frameTime);
  void stepBonusCountdown(float frameTime);
  void payTaskReward(int reward);
  void pressed(engine::ui::Widget* button);
  void released(engine::ui::Widget* button);
  void takeOffer(int index);
  bool isOfferShown(int index) const;
  /// A button's press as the layout's widget would get it (keys, controller, autoplay).
  void pressButton(engine::ui::Widget* button, bool down);
  /// The button the jump key presses: the bonus stage's tap target while it shows, else the jump
  /// button. A release lifts the button its press went down on.
  /// A modal board (the relive board) is open over the HUD.
  bool isUnderModalBoard() const;
  engine::ui::Widget* jumpKeyButton(bool down);
  bool isRunning() const;
  bool isEndless() const;
  bool isInGold() const;
  bool isDeathRushRunning() const;
  engine::ui::Widget* widget(const std::string& name);

  RunTally tally;  ///< score, distance and the counters the targets read
  float scoreRate = 1.0f;
  float distanceTimer = 0;
  int stamina = 0, maxStamina = 0;
  float staminaTimer = 0;
  float bonusEnergy = 0, bonusEnergyMax = 0;
  int bonusCount = 0;
  int drinksFloated = 0;
  int offeredCount = 0;
  int offerState = kNothingOffered;
  bool deathCheckDone = false;
  bool reliveBoardShown = false;
  int clearCount = 0;
  float clearTimer = 0;
  int bonusSeconds = 7;
  float secondTimer = 0, centisecondTimer = 0;
  int centisecondCounter = 0;
  bool isTeaching = false;
  engine::ui::Widget* jumpKeyDownOn = nullptr;  ///< what the held jump key pressed
  TemporaryTasks tasks{Global::instance().temporaryTaskTemplates};
  PillowThrow pillows;
  ScorePopups popups;

  engine::ui::Button* btnJump = nullptr;
  engine::ui::Button* btnAtt = nullptr;
  engine::ui::Button* btnPause = nullptr;
  engine::ui::Button* btnScreen = nullptr;
  engine::ui::Widget* imgJump = nullptr;
  engine::ui::Widget* imgAtt = nullptr;
  engine::ui::LabelAtlas* labelScore = nullptr;
  engine::ui::LabelAtlas* labelDistance = nullptr;
  engine::ui::Widget* imgPower[3] = {};
  engine::ui::LoadingBar* progressBarPower[3] = {};
  engine::ui::LabelAtlas* labelPower[3] = {};
  engine::ui::Widget* imgShowProp[kOfferCount] = {};
  engine::ui::LoadingBar* progressBarShowProp[kOfferCount] = {};
  engine::ui::Widget* timePanel[2] = {};
  engine::ui::LabelAtlas* minute0 = nullptr;
  engine::ui::LabelAtlas* second0 = nullptr;
  engine::ui::Widget* hands[5] = {};

 public:
  static constexpr unsigned char kIconOpacity = 155;
  static constexpr unsigned char kIconPressedOpacity = 80;
};
