/*
 * Builds the HUD of a run from a layout and turns frames and presses into changes of score,
 * distance, stamina, offers and the bonus stage. init finds the widgets, hooks them and sets them
 * up for the mode before updates start; onExit takes back the key handlers and the lent tally.
 * update drives what depends on time, while touches and keys both end in callBack, which splits
 * them into pressed and released. Points go through addScore, which applies the score rate and
 * feeds the bonus bar. Widget state doubles as game state: an offer counts as open by its scale,
 * and a hidden stamina bar stops the drain.
 */
#include "run_ui/GameUILayer.h"

#include <cstdlib>

#include "app/GameMode.h"
#include "app/Global.h"
#include "app/SaveHelpers.h"
#include "app/SavedKeys.h"
#include "app/SkillTable.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIReader.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Player.h"
#include "run/RunGlobals.h"
#include "run_ui/FloatingGifts.h"
#include "run_ui/HudControls.h"
#include "run_ui/HudFormat.h"
#include "run_ui/HudRules.h"
#include "run_ui/ReliveBoard.h"

using namespace engine;
using engine::ui::TouchEventType;
using engine::ui::Widget;
using run_ui::formatted;

namespace {

int savedInt(const std::string& key) {
  return KeyValueStore::instance().getIntegerForKey(key);
}

// A null widget, or one of another type, gives null, so a layout without the expected widget
// leaves a null member rather than a wrongly typed pointer.
template <class T>
T* as(Widget* widget) {
  return dynamic_cast<T*>(widget);
}

/// Whether a finger could press `widget` now: shown all the way up, touchable, not scaled away.
bool isPressable(const Widget* widget) {
  if (!widget || !widget->isTouchEnabled()) return false;
  // A hidden or zero-scaled ancestor hides the widget too, so the walk goes up to the root. An
  // offer put away with scale 0 fails here, which keeps its key from taking it.
  for (const Node* node = widget; node; node = node->getParent())
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return false;
  return true;
}

constexpr float kTenth = 0.1f;
constexpr int kLowStaminaPercent = 20;
constexpr Color3B kStaminaTint{255, 255, 255};
constexpr Color3B kLowStaminaTint{255, 106, 80};
constexpr float kDrainSeconds = 1.0f;

}  // namespace

Ptr<GameUILayer> GameUILayer::create() {
  return createWith<GameUILayer>();
}

// The order matters: hookButtons and setUpForMode work on the pointers that findWidgets fills, and
// initPower writes to the stamina bar. Without a layout init fails before anything is registered
// outside this layer.
bool GameUILayer::init() {
  if (!TouchGroup::init()) return false;
  Ptr<Widget> root = ui::GUIReader::instance().widgetFromJsonFile(kLayout);
  if (!root) return false;
  addWidget(root);
  findWidgets();
  hookButtons();
  KeyboardDispatcher& keys = Director::instance().getKeyboardDispatcher();
  // The handler captures this layer, so it must not outlive it; onExit removes it by the same
  // owner.
  keys.addKeyHandler(this, [this](int keycode, bool down) { onKey(keycode, down); });
  keys.addBackKeyHandler(this, [] {
    if (GameScene* scene = GameScene::shareGameScene()) scene->pauseCallBack(nullptr);
  });
  setUpForMode();
  initPower();
  computeScoreRate();
  // The world gets a pointer into this layer, not a copy, so it sees each later change of the
  // tally. onExit has to take it back.
  if (GameLayer* world = GameScene::shareGameLayer()) world->setTally(&tally);
  scheduleUpdate();
  return true;
}

void GameUILayer::onExit() {
  Director::instance().getKeyboardDispatcher().removeKeyHandlers(this);
  // The pointer is cleared only if it is still this layer's own; if another tally has been set
  // meanwhile, it stays in place.
  if (GameLayer* world = GameScene::shareGameLayer())
    if (world->getTally() == &tally) world->setTally(nullptr);
  TouchGroup::onExit();
}

Widget* GameUILayer::widget(const std::string& name) {
  return getWidgetByName(name);
}

// The names must match the layout letter for letter, including the uneven underscores
// ("progressBar_power0" is not "progressBar_power_0" and neither is the name used here). A name
// that is not found leaves a null member, which is why the rest of the class tests widgets before
// using them.
void GameUILayer::findWidgets() {
  btnJump = as<ui::Button>(widget("btn_jump"));
  btnAtt = as<ui::Button>(widget("btn_att"));
  btnPause = as<ui::Button>(widget("btn_pause"));
  btnScreen = as<ui::Button>(widget("btn_screen"));
  imgJump = widget("img_jump");
  imgAtt = widget("img_att");
  labelScore = as<ui::LabelAtlas>(widget("label_score"));
  labelDistance = as<ui::LabelAtlas>(widget("label_distance"));
  for (int i = 0; i < 3; ++i) {
    imgPower[i] = widget(formatted("img_power_%d", i));
    progressBarPower[i] = as<ui::LoadingBar>(widget(formatted("progressBar_power%d", i)));
    labelPower[i] = as<ui::LabelAtlas>(widget(formatted("label_power_%d", i)));
  }
  for (int i = 0; i < kOfferCount; ++i) {
    imgShowProp[i] = widget(formatted("img_showProp_%d", i));
    progressBarShowProp[i] = as<ui::LoadingBar>(widget(formatted("progressBar_showProp_%d", i)));
  }
  timePanel[0] = widget("timePanel0");
  timePanel[1] = widget("timePanel1");
  minute0 = as<ui::LabelAtlas>(widget("minute0"));
  second0 = as<ui::LabelAtlas>(widget("second0"));
  const char* handNames[] = {"hand0", "hand1", "handEffect0", "handEffect1", "clickScreen"};
  for (int i = 0; i < 5; ++i) hands[i] = widget(handNames[i]);
  tasks.findWidgets(*this);
  pillows.findWidgets(*this);
  popups.findWidgets(*this);
}

// Each button and offer reports to callBack with itself as sender, so callBack tells them apart by
// comparing pointers.
void GameUILayer::hookButtons() {
  auto hook = [this](Widget* button) {
    if (!button) return;
    button->addTouchEventListener(
        [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  };
  for (Widget* button : {static_cast<Widget*>(btnAtt), static_cast<Widget*>(btnJump),
                         static_cast<Widget*>(btnPause), static_cast<Widget*>(btnScreen)})
    hook(button);
  for (Widget* offer : imgShowProp) hook(offer);
  if (btnAtt) btnAtt->setTouchEnabled(true);
  if (btnJump) btnJump->setTouchEnabled(true);
}

// Puts the widgets into their state for the start of a run. Offers and score tips are hidden by
// scale 0, not by visibility, because isOfferShown reads the scale.
void GameUILayer::setUpForMode() {
  const bool showIcons = KeyValueStore::instance().getBoolForKey(keys::isShowButton);
  for (Widget* icon : {imgJump, imgAtt}) {
    if (!icon) continue;
    icon->setOpacity(kIconOpacity);
    icon->setVisible(showIcons);
  }
  for (Widget* offer : imgShowProp)
    if (offer) offer->setScale(0);
  if (btnScreen) {
    btnScreen->setVisible(false);
    btnScreen->setTouchEnabled(false);
  }
  for (Widget* panel : timePanel)
    if (panel) panel->setVisible(false);
  for (int i = 0; i <= 8; ++i)
    if (Widget* task = widget(formatted("taskContent%d", i))) task->setVisible(false);
  for (int i = 0; i <= 3; ++i)
    if (Widget* tip = widget(formatted("tips_addScore%d", i))) tip->setScale(0);
  for (Widget* hand : hands)
    if (hand) hand->setVisible(false);
  if (minute0) minute0->setText("07");
  if (labelScore) labelScore->setText("0");
  if (labelDistance) labelDistance->setText("0");
  if (isEndless()) {
    // Matches the "07" written to minute0 above; the two have to change together.
    bonusSeconds = 7;
    if (imgPower[1]) imgPower[1]->setVisible(false);  // the pillow bar waits for the bonus stage
    if (progressBarPower[0]) progressBarPower[0]->setPercent(0);
    if (labelPower[0]) labelPower[0]->setText("0");
  } else {
    for (Widget* endlessOnly : {imgPower[0], imgPower[1]})
      if (endlessOnly) endlessOnly->setVisible(false);
  }
}

// Sets the rate outright, so a call after addScoreRate would wipe out what that added. init calls
// it once, before the run scores.
void GameUILayer::computeScoreRate() {
  const int role = Global::instance().currentRole;
  scoreRate =
      run_ui::scoreRateFor(role, savedInt(keys::contentLevel(role)),
                           savedInt(keys::equipLevel(2, role)), savedInt(keys::skillLevel(5)));
}

// Works out the maximum again from the saved levels before filling the bar, so the current levels
// count at each call.
void GameUILayer::initPower() {
  const int role = Global::instance().currentRole;
  maxStamina =
      run_ui::maxStaminaFor(savedInt(keys::contentLevel(role)), savedInt(keys::equipLevel(0, role)),
                            savedInt(keys::skillLevel(6)));
  stamina = maxStamina;
  showStamina();
}

void GameUILayer::showStamina() {
  const int percent = run_ui::staminaPercent(stamina, maxStamina);
  if (labelPower[2]) labelPower[2]->setText(formatted("%d", percent));
  if (!progressBarPower[2]) return;
  // The bar works in percent, not in points. The tint changes strictly below the threshold: 20
  // percent keeps the normal colour, 19 percent is red.
  progressBarPower[2]->setPercent(static_cast<float>(percent));
  // A bar running low turns red, so that the player looks out for a drink.
  progressBarPower[2]->setColor(percent < kLowStaminaPercent ? kLowStaminaTint : kStaminaTint);
}

void GameUILayer::showScore() {
  if (labelScore) labelScore->setText(formatted("%d", getCurrentScore()));
}

bool GameUILayer::isRunning() const {
  const GameLayer* world = GameScene::shareGameLayer();
  return world && world->getCartoonState() == GameLayer::kRunning;
}

bool GameUILayer::isEndless() const {
  return Global::instance().gameMode == GameMode::kEndless;
}

bool GameUILayer::isInGold() const {
  const GameLayer* world = GameScene::shareGameLayer();
  return world && world->getIsInGoldScene();
}

// State 1 of either rush counts as running; endCheck treats state 2 differently.
bool GameUILayer::isDeathRushRunning() const {
  const Player* runner = Player::sharePlayer();
  return runner && (runner->getDeathBlessingState() == 1 || runner->getDeathRushState() == 1);
}

// The score keeps fractions, while the bonus bar gets whole points: 15 points at a rate of 1.5 add
// 22.5 to the score and 22 to the bar.
void GameUILayer::addScore(float points) {
  tally.score += points * scoreRate;
  showScore();
  if (!isEndless()) return;
  const Player* runner = Player::sharePlayer();
  const bool scoresNothing = isDeathRushRunning() || (runner && runner->getReliveRushState() == 1);
  // During these rushes the call still goes through with 0, which redraws the bar without filling
  // it.
  addEnergy(scoresNothing ? 0.0f : static_cast<float>(static_cast<int>(points * scoreRate)));
}

// The clamp keeps stamina in range for gains and losses alike: 95 of 100 plus 20 gives 100, and 5
// minus 20 gives 0. Reaching 0 here does not kill the runner; drainStamina does that on its next
// tick.
void GameUILayer::addPower(int delta) {
  if (isInGold() || isDeathRushRunning()) return;
  stamina = std::clamp(stamina + delta, 0, maxStamina);
  showStamina();
}

void GameUILayer::addEnergy(float points) {
  if (!isEndless() || isInGold()) return;
  bonusEnergy += points;
  // The size depends on how many bonus stages have been reached, so it is refreshed before the
  // limit test and before the division below.
  bonusEnergyMax = run_ui::bonusBarSize(bonusCount);
  if (run_ui::isPastLimit(bonusEnergy, bonusEnergyMax)) {
    bonusEnergy = 0;  // points past the top are lost
    // Until the tutorial is done, a full bar just starts again from empty: no stage opens and
    // bonusCount stays, so the bar keeps its size.
    if (Global::instance().isTeached) {
      if (minute0) minute0->setText("07");
      if (GameLayer* world = GameScene::shareGameLayer()) world->changeInGold();
      ++bonusCount;
    }
  }
  if (imgPower[0] && imgPower[0]->isVisible()) {
    // For example, 30 points of a bar of 120 show as 25 percent; the fraction is cut off.
    const int percent = static_cast<int>(bonusEnergy * 100 / bonusEnergyMax);
    if (progressBarPower[0]) progressBarPower[0]->setPercent(static_cast<float>(percent));
    if (labelPower[0]) labelPower[0]->setText(formatted("%d", percent));
  }
}

void GameUILayer::countHurt() {
  ++tally.hurtCount;
  tasks.countHurt();
}

void GameUILayer::countDeflection() {
  tasks.countDefence();
}

// --- offers -------------------------------------------------------------------------------------

bool GameUILayer::isOfferShown(int index) const {
  return imgShowProp[index] && imgShowProp[index]->getScaleX() > 0;
}

// Offers only props 0 and 1, each when at least one is owned and its widget exists. The return
// value tells the caller whether anything was offered.
bool GameUILayer::startCheck() {
  if (!isEndless()) return false;
  for (int i = 0; i < 2; ++i) {
    if (savedInt(keys::shopCount(i)) <= 0 || !imgShowProp[i]) continue;
    imgShowProp[i]->setScale(1.0f);
    if (progressBarShowProp[i]) progressBarShowProp[i]->setPercent(100);
    ++offeredCount;
  }
  if (offeredCount > 0) offerState = kStartOffered;
  return offeredCount > 0;
}

bool GameUILayer::endCheck() {
  const Player* runner = Player::sharePlayer();
  if (deathCheckDone) return false;
  // This test comes before deathCheckDone is set, so a death in state 2 does not use up the one
  // check: a later death can still bring the offer.
  if (runner && (runner->getDeathBlessingState() == 2 || runner->getDeathRushState() == 2))
    return false;
  deathCheckDone = true;
  if (savedInt(keys::shopCount(2)) <= 0 || !imgShowProp[2]) return false;
  imgShowProp[2]->setScale(1.0f);
  if (progressBarShowProp[2]) progressBarShowProp[2]->setPercent(100);
  offerState = kDeathRushOffered;
  return true;
}

// Takes one percent off each open offer per call, so a full bar lasts 100 calls and the offer
// closes on the next one. The time it stays open therefore follows the frame rate. An offer
// without a bar closes at once.
void GameUILayer::deleteShowPro() {
  for (int i = 0; i < kOfferCount; ++i) {
    if (!isOfferShown(i)) continue;
    ui::LoadingBar* bar = progressBarShowProp[i];
    if (bar && bar->getPercent() >= 1) {
      bar->setPercent(bar->getPercent() - 1);
      continue;
    }
    // A press may still be shrinking the offer; unless that action is stopped first, it would go
    // on changing the scale and the offer would count as shown again.
    imgShowProp[i]->stopAllActions();
    imgShowProp[i]->setScale(0);
    if (i < 2) {
      offerState = kStartOfferOver;
      continue;
    }
    offerState = kDeathOfferOver;
    // Reached only when the death offer runs out. Taking it sets its scale to 0, so the loop skips
    // it and no relive board opens.
    if (!reliveBoardShown) {
      reliveBoardShown = true;
      openReliveBoard();
    }
  }
}

void GameUILayer::openReliveBoard() {
  if (engine::Ptr<ReliveBoard> board = ReliveBoard::create()) addChild(board, kReliveBoardZ);
}

void GameUILayer::gotoTeach() {
  isTeaching = true;
}

// The runner is resumed before the action is started. Other values of kind just resume the run and
// end the lesson.
void GameUILayer::exitTeach(int kind) {
  Player* runner = Player::sharePlayer();
  if (runner) runner->doResume();
  if (kind == 0) {
    if (imgJump) imgJump->setOpacity(80);
    if (runner) runner->doJump();
  } else if (kind == 1 && runner) {
    runner->doDefense();
  }
  isTeaching = false;
}

// The caller passes only an index whose widget was the sender, so the widget is not null here. The
// offer closes in any case, but without a runner the function returns before the prop is used up.
void GameUILayer::takeOffer(int index) {
  Player* runner = Player::sharePlayer();
  playSound("music/menu.mp3");
  imgShowProp[index]->stopAllActions();
  imgShowProp[index]->setScale(0);
  if (!runner) return;
  switch (index) {
    case 0:
      runner->setRushFromButton(1);
      runner->doFly(
          static_cast<float>(skills::value(Skill::OpenRush, savedInt(keys::skillLevel(0)))));
      break;
    case 1:
      runner->setShieldFromButton(1);
      runner->doInProtect();
      break;
    // Index 2, the offer made at death.
    default:
      runner->doDieFly(5);
      break;
  }
  // One prop is taken from the saved stock only now, after its effect has started.
  saveAndAdd(keys::shopCount(index), -1);
  saveAndAdd(keys::task5, 1);
}

// --- the per-frame update -----------------------------------------------------------------------

void GameUILayer::update(float frameTime) {
  if (Director::instance().isPaused() || !isRunning()) return;
  const Player* runner = Player::sharePlayer();
  if (!runner) return;
  // A dead runner gains no distance and loses no stamina; only the death offer keeps running down,
  // until it is taken or expires.
  if (runner->isInDie()) {
    if (offerState == kDeathRushOffered) deleteShowPro();
    return;
  }
  // Gifts are checked only on frames where the distance has grown. Checked every frame, a phone
  // due at 600 would be sent again on each frame the distance stays there.
  if (countDistance(frameTime)) floatGiftsIn();
  // True means the runner has just died, so the endless timers are left alone for this frame.
  if (drainStamina(frameTime)) return;
  if (isEndless() && Global::instance().isTeached) stepEndlessTimers(frameTime);
}

// Adds at most one unit per call and starts the tenth anew each time, so distance grows by no more
// than about ten a second, whatever the frame length.
bool GameUILayer::countDistance(float frameTime) {
  distanceTimer += frameTime;
  if (distanceTimer < kTenth) return false;
  ++tally.distance;
  if (labelDistance) labelDistance->setText(formatted("%d", tally.distance));
  distanceTimer = 0;
  return true;
}

void GameUILayer::floatGiftsIn() {
  if (!isEndless() || !Global::instance().isTeached || isInGold()) return;
  GameLayer* world = GameScene::shareGameLayer();
  if (!world) return;
  if (floating_gifts::isDrinkDue(tally.distance, drinksFloated)) {
    // Counted before it is sent, since isDrinkDue decides from the number already floated.
    ++drinksFloated;
    floating_gifts::floatIn(*world, floating_gifts::kDrink, floating_gifts::kDrinkStart);
  }
  if (floating_gifts::isPhoneDue(tally.distance, tasks.isRunning()))
    floating_gifts::floatIn(*world, floating_gifts::kPhone, floating_gifts::kPhoneStart);
}

// Takes one point a second. A hidden bar means no drain, so the switches that hide imgPower[2]
// also pause it; the timer keeps its value meanwhile.
bool GameUILayer::drainStamina(float frameTime) {
  if (!imgPower[2] || !imgPower[2]->isVisible() || isInGold()) return false;
  const Player* runner = Player::sharePlayer();
  if (runner && runner->getDeathBlessingState() == 1) return false;
  staminaTimer += frameTime;
  if (staminaTimer < kDrainSeconds) return false;
  staminaTimer = 0;
  // Tested before the subtraction, so the runner lives one more second at 0: from 100 points
  // without a drink, death comes on the 101st tick.
  if (stamina == 0) {
    Player::sharePlayer()->doDie();
    return true;
  }
  --stamina;
  showStamina();
  return false;
}

// The bonus stage suspends the rest: while it runs, neither the enemy clearing nor a temporary
// task moves on.
void GameUILayer::stepEndlessTimers(float frameTime) {
  if (offerState == kStartOffered) deleteShowPro();
  if (isInGold()) {
    stepBonusCountdown(frameTime);
    return;
  }
  // After a bonus stage clearCount is 3, so the screen is cleared of enemies three times, about a
  // second apart.
  if (clearCount > 0) {
    clearTimer += frameTime;
    if (run_ui::isPastLimit(clearTimer, 1.0f)) {
      clearTimer = 0;
      --clearCount;
      if (GameLayer* world = GameScene::shareGameLayer()) world->clearEnemyInScreen();
    }
  }
  // Zero means there is nothing to pay this frame.
  if (const int reward = tasks.step(frameTime)) payTaskReward(reward);
}

// The pop-up shows the plain reward, while addScore multiplies it: a reward of 200 at a rate of
// 1.5 adds 300.
void GameUILayer::payTaskReward(int reward) {
  setAddScorePanel(ScorePopups::kTaskReward, reward);
  addScore(static_cast<float>(reward));
}

void GameUILayer::stepBonusCountdown(float frameTime) {
  // The countdown waits until setTimePanelVisible(0) has shown its panel, even if the bonus stage
  // is already on.
  if (!timePanel[0] || !timePanel[0]->isVisible()) return;
  secondTimer += frameTime;
  centisecondTimer += frameTime;
  if (centisecondTimer > 0.01f) {
    ++centisecondCounter;
    if (second0) second0->setText(formatted("%02d", 98 - centisecondCounter));
    if (centisecondCounter > 98) centisecondCounter = 0;
    centisecondTimer = 0;
  }
  if (secondTimer > 1.0f) {
    --bonusSeconds;
    if (minute0) minute0->setText(formatted("%02d", ((bonusSeconds % 60) + 60) % 60));
    secondTimer = 0;
    if (bonusSeconds == 4) setHandVisible(false);
    // The stage lasts through 0 and ends at -1: from 7 that is the eighth tick. The hands
    // disappear on the third, when 4 is reached.
    if (bonusSeconds < 0) {
      if (GameLayer* world = GameScene::shareGameLayer()) world->changeOutGold();
      clearCount = 3;
    }
  }
}

// --- the bonus stage's switches -----------------------------------------------------------------

void GameUILayer::setDefenceAndJumpBtnVisible(bool visible) {
  for (Widget* w : {static_cast<Widget*>(btnJump), static_cast<Widget*>(btnAtt), imgPower[2]})
    if (w) w->setVisible(visible);
}

// The tap target and the stamina bar take turns. Visibility and touch change together, because
// jumpKeyButton picks this button only when isPressable accepts it.
void GameUILayer::setScreenBtnVisible(bool visible) {
  if (btnScreen) {
    btnScreen->setVisible(visible);
    btnScreen->setTouchEnabled(visible);
  }
  if (imgPower[2]) imgPower[2]->setVisible(!visible);
}

// A value of 1 shows the pillow bar and starts its count; any other value shows the bonus bar,
// emptied together with bonusEnergy so that display and value agree.
void GameUILayer::setPowerAndBonusProgressVisible(int pillowBar) {
  const int shown = pillowBar == 1 ? 1 : 0;
  const int hidden = 1 - shown;
  if (imgPower[hidden]) imgPower[hidden]->setVisible(false);
  if (imgPower[shown]) imgPower[shown]->setVisible(true);
  if (shown == 1) {
    pillows.startStage();
    return;
  }
  if (progressBarPower[0]) progressBarPower[0]->setPercent(0);
  if (labelPower[0]) labelPower[0]->setText("0");
  bonusEnergy = 0;
}

// Panel 0 is the bonus countdown and panel 1 the task clock, shown only while a task runs; any
// other value hides both. Only panel 0 hides the stamina bar.
void GameUILayer::setTimePanelVisible(int panel) {
  if (timePanel[0]) timePanel[0]->setVisible(panel == 0);
  if (timePanel[1]) timePanel[1]->setVisible(panel == 1 && tasks.isRunning());
  if (imgPower[2]) imgPower[2]->setVisible(panel != 0);
}

void GameUILayer::setTimePanel_Time(int which, int seconds) {
  if (which == 0) bonusSeconds = seconds;
  if (which == 1) tasks.setSeconds(seconds);
}

void GameUILayer::setHandVisible(bool visible) {
  for (Widget* hand : hands)
    if (hand) hand->setVisible(visible);
}

// --- temporary tasks, pillows and pop-ups ------------------------------------------------------

void GameUILayer::createTemporaryTask() {
  const Player* runner = Player::sharePlayer();
  if (isInGold() || (runner && runner->getDeathBlessingState() == 1) || !isEndless() ||
      tasks.isRunning())
    return;
  srand48(static_cast<long>(engine::clock().now()));
  // The seed comes from the clock just before the draw, and rowForDraw turns the drawn number into
  // a row of the task table.
  tasks.start(tasks.rowForDraw(lrand48()));
}

void GameUILayer::throwPillow() {
  if (GameLayer* world = GameScene::shareGameLayer())
    PillowThrow::launch(*world, [] {
      // The HUD is looked up again when the pillow lands instead of capturing this, since the
      // layer may be gone by then.
      if (GameUILayer* hud = GameScene::shareUILayer()) hud->callBackThrowPillow();
    });
  // The throw pays at once, not on landing. count runs once per throw, and its points and bonus
  // are booked separately, each with its own pop-up. Inside the bonus stage these points raise the
  // score but not the bonus bar.
  const PillowThrow::Earned earned = pillows.count();
  setAddScorePanel(ScorePopups::kPillow, earned.points);
  addScore(static_cast<float>(earned.points));
  if (earned.bonus == 0) return;
  addScore(static_cast<float>(earned.bonus));
  setAddScorePanel(ScorePopups::kPillowBonus, earned.bonus);
}

void GameUILayer::callBackThrowPillow() {
  if (GameLayer* world = GameScene::shareGameLayer()) PillowThrow::land(*world);
}

void GameUILayer::setAddScorePanel(int kind, int value) {
  popups.show(kind, value);
}

// --- presses ------------------------------------------------------------------------------------

void GameUILayer::callBack(Ref* sender, TouchEventType type) {
  auto* button = dynamic_cast<Widget*>(sender);
  // During a lesson only the pause button gets through, and outside the running state nothing
  // does.
  if (!button || (isTeaching && button != btnPause) || !isRunning()) return;
  if (type == TouchEventType::Began) pressed(button);
  if (type == TouchEventType::Ended) released(button);
  if (type == TouchEventType::Canceled) {
    // A finger that slides off a button lifts it all the same: the jump is released (and
    // counted) and an offer springs back.
    if (button == btnJump) released(button);
    for (int i = 0; i < kOfferCount; ++i) {
      if (button != imgShowProp[i] || !isOfferShown(i)) continue;
      imgShowProp[i]->stopAllActions();
      imgShowProp[i]->setScale(1.0f);
    }
  }
}

// Jump and defence act on the way down. Pause, the tap target and the offers act in released; here
// an offer merely shrinks to 0.6 as feedback.
void GameUILayer::pressed(Widget* button) {
  Player* runner = Player::sharePlayer();
  if (isInGold() || !runner) return;
  if (button == btnJump) {
    if (imgJump) imgJump->setOpacity(kIconPressedOpacity);
    runner->doJump();
  } else if (button == btnAtt) {
    if (runner->isInDie()) return;
    if (imgAtt) imgAtt->setOpacity(kIconPressedOpacity);
    runner->doDefense();
  } else {
    for (Widget* offer : imgShowProp)
      if (button == offer) offer->runAction(ScaleTo::create(0.1f, 0.6f));
  }
}

void GameUILayer::released(Widget* button) {
  Player* runner = Player::sharePlayer();
  if (button == btnJump) {
    if (isInGold()) return;
    if (imgJump) imgJump->setOpacity(kIconOpacity);
    if (runner) runner->jumpEnd();
    // A jump is counted on release, so one press and release makes one jump, however long it was
    // held.
    tasks.countJump();
    ++tally.jumpsMade;
  } else if (button == btnPause) {
    if (GameScene* scene = Global::instance().gameScene) scene->pauseCallBack(nullptr);
  } else if (button == btnScreen) {
    throwPillow();
  } else if (button == btnAtt) {
    if (imgAtt) imgAtt->setOpacity(kIconOpacity);
  } else {
    for (int i = 0; i < kOfferCount; ++i)
      if (button == imgShowProp[i]) takeOffer(i);
  }
}

// The base class goes first so that the buttons get their own release. The icon is then lifted
// even if the finger ended away from the defence button.
void GameUILayer::onTouchEnded(Touch* touch) {
  TouchGroup::onTouchEnded(touch);
  if (imgAtt) imgAtt->setOpacity(kIconOpacity);
}

// Looks at direct children only, which is where openReliveBoard adds its board.
bool GameUILayer::isUnderModalBoard() const {
  for (const Ptr<Node>& child : getChildren()) {
    const auto* board = dynamic_cast<const ui::TouchGroup*>(child.get());
    if (board && board->isModal() && board->isVisible()) return true;
  }
  return false;
}

void GameUILayer::onKey(int keycode, bool down) {
  const HudControl control = hudControlForKey(keycode);
  // A board over the run (the relive board) takes the keys as it takes the touches: nothing
  // under it is pressed (a pause would open over it); only a jump or a defence held from before
  // is let go.
  if (isUnderModalBoard() &&
      (down || (control != HudControl::Jump && control != HudControl::Defend)))
    return;
  Widget* button = nullptr;
  switch (control) {
    case HudControl::Jump:
      button = jumpKeyButton(down);
      break;
    case HudControl::Defend:
      button = btnAtt;
      break;
    case HudControl::Pause:
      button = btnPause;
      break;
    case HudControl::Offer0:
    case HudControl::Offer1:
    case HudControl::Offer2:
      // The offer's index is its distance from Offer0, so the three enumerators must stay
      // consecutive and in the order of imgShowProp.
      button = imgShowProp[static_cast<int>(control) - static_cast<int>(HudControl::Offer0)];
      break;
    case HudControl::None:
      return;
  }
  pressButton(button, down);
}

// Remembers which button the key went down on. If the bonus stage opens while the key is held, the
// release still goes to the jump button and does not throw a pillow; pressButton drops it if that
// button is hidden by then. A release without a remembered press uses the button that fits now.
Widget* GameUILayer::jumpKeyButton(bool down) {
  Widget* now = isPressable(btnScreen) ? static_cast<Widget*>(btnScreen) : btnJump;
  if (down) {
    jumpKeyDownOn = now;
    return now;
  }
  Widget* held = jumpKeyDownOn ? jumpKeyDownOn : now;
  jumpKeyDownOn = nullptr;
  return held;
}

// Sends a key down the same path as a finger. The isPressable test, which also covers null, stands
// in for the hit test a touch would get.
void GameUILayer::pressButton(Widget* button, bool down) {
  if (!isPressable(button)) return;
  const Ptr<Widget> keep(button);  // the handler may end the run and the layer with it
  callBack(button, down ? TouchEventType::Began : TouchEventType::Ended);
}
