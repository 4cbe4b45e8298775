/*
 * Runs the results screen of a finished run. init loads the layout and prepares the widgets for
 * the kind of result; setNum then computes, records and pays everything at once, while update1
 * only animates the numbers towards those values. When the count is complete it adds the OverWin
 * panels, and callBack_jinbi brings up the remaining buttons. Touches and keys both end in
 * callBack, where `leaving` lets just one exit through. Current level and stars come from Global,
 * and lasting results go to the key-value store.
 */
#include "run_ui/OverLayer.h"

#include <algorithm>

#include "app/BloodTool.h"
#include "app/GBKToUTF8.h"
#include "app/Global.h"
#include "app/LevelIndex.h"
#include "app/LoadMode.h"
#include "app/SaveHelpers.h"
#include "app/SavedKeys.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "run/RunGlobals.h"
#include "run_ui/BoardKeys.h"
#include "run_ui/OverWin.h"
#include "run_ui/ResultsArithmetic.h"

using namespace engine;

// Set as the last step of init, so a layer that failed to load is never published here.
OverLayer* overLayer = nullptr;

namespace {

constexpr int kLevelCount = 24;
constexpr const char* kButtonSound = "music/jiemiananniu.ogg";

KeyValueStore& store() {
  return KeyValueStore::instance();
}

/// Scale 0, then up to 1 in 0.2 s, easing out.
void pop(ui::Widget* widget) {
  if (!widget) return;
  // The widget vanishes at once and grows back; answerYes relies on the final scale of 1 to tell
  // that the button is ready.
  widget->setScale(0);
  widget->runAction(EaseOut::create(ScaleTo::create(0.2f, 1), 2));
}

}  // namespace

Ptr<OverLayer> OverLayer::create() {
  return createWith<OverLayer>();
}

OverLayer::~OverLayer() {
  // The check keeps an old layer's destruction from clearing the pointer to a newer one.
  if (overLayer == this) overLayer = nullptr;
}

bool OverLayer::init() {
  if (!TouchGroup::init()) return false;
  Global::instance().isInRun = 0;
  playMusic("music/over.ogg", false);
  Ptr<ui::Widget> root = ui::GUIReader::instance().widgetFromJsonFile(kLayout);
  if (!root) return false;
  addWidget(root);
  // A missing background is tolerated, whereas a missing layout makes init fail.
  if (Texture* bg = TextureCache::instance().addImage(kBackground).get()) {
    Ptr<Sprite> background = Sprite::createWithTexture(bg);
    background->setPosition(640, 384);
    addChild(background, kBackgroundZ);
  }
  // Must come before findWidgets, which picks the set-up by kind.
  kind = OverLayer_type;
  findWidgets();
  listenForKeys();
  overLayer = this;
  return true;
}

void OverLayer::listenForKeys() {
  KeyboardDispatcher& keys = Director::instance().getKeyboardDispatcher();
  keys.addKeyHandler(this, [this](int keycode, bool pressed) {
    if (!pressed) return;
    const BoardAnswer answer = boardAnswerForKey(keycode);
    if (answer == BoardAnswer::kYes) answerYes();
    if (answer == BoardAnswer::kNo) press(widget("ButtonBack"));
  });
  keys.addBackKeyHandler(this, [this] { press(widget("ButtonBack")); });
}

void OverLayer::answerYes() {
  // A panel on screen takes the key first, so Return can't reach the buttons behind it.
  for (const auto& child : getChildren())
    if (auto* panels = dynamic_cast<OverWin*>(child.get())) {
      panels->pressShownButton();
      return;
    }
  if (kind == kLevelLost) {
    press(widget("FailBtnAgain"));
    return;
  }
  // The button counts only at full scale, so Return does nothing while it is hidden or still
  // growing. After the last level it never pops up, and Return has no effect there.
  if (continueButton && continueButton->getScale() >= 1) press(continueButton);
}

void OverLayer::press(ui::Widget* button) {
  // A key press is passed on as a finished touch, so it gets the same sound and the same `leaving`
  // guard.
  if (button) callBack(button, ui::TouchEventType::Ended);
}

void OverLayer::findWidgets() {
  hook("ButtonBack");
  hook("SuccessBtnAgain");
  hook("FailBtnAgain");
  switch (kind) {
    case kLevelWon:
      setUpLevelWon();
      break;
    case kLevelLost:
      setUpLevelLost();
      break;
    default:
      // An unknown value is turned into kEndless, so that later tests of `kind` agree with the
      // widgets set up here.
      kind = kEndless;
      setUpEndless();
  }
}

void OverLayer::setUpEndless() {
  showTitle("img_newResult");
  playSound("music/shengli.ogg");
  continueButton = hook("ResultBtnJiXu");
  continueCost = widget("ResultBtnJiXuCostGroup");
  // Scale 0 hides the way on until popContinue; visibility is left alone.
  for (ui::Widget* w : {continueButton, continueCost})
    if (w) w->setScale(0);
  totalLabel = widget("ResultCurScore");
  performanceLabel = widget("ResultScoreBiaoxian");
  distanceLabel = widget("ResultScoreJuLi");
  show("SuccessBtnAgain", false);
  show("FailBtnAgain", false);
}

void OverLayer::setUpLevelWon() {
  showTitle("img_newSuccess");
  playSound("music/shengli.ogg");
  if (ui::Widget* again = widget("SuccessBtnAgain")) {
    again->setVisible(true);
    again->setScale(0);
  }
  continueButton = hook("SuccessBtnJiXu");
  continueCost = widget("SuccessBtnJiXuCostGroup");
  for (ui::Widget* w : {continueButton, continueCost})
    if (w) w->setScale(0);

  Global& global = Global::instance();
  // Winning the highest open level opens the next one (there is none after the last).
  if (global.levelIndex == level_index && level_index < kLevelCount) {
    // Winning level 7 while 7 is the highest open level opens 8; replaying level 3 then changes
    // nothing.
    ++level_index;
    store().setIntegerForKey(keys::levelindex, level_index);
  }
  const int stars = std::clamp(global.runStars, 0, 3);
  // Dims from the last star down: with 1 star, SuccessStar2 and SuccessStar1 go dark and
  // SuccessStar0 stays lit. With 3 the loop doesn't run.
  for (int i = 0; i <= 2 - stars; ++i)
    if (ui::Widget* star = widget("SuccessStar" + std::to_string(2 - i))) star->setBright(false);
  const std::string bestStars = keys::pingXing(global.levelIndex);
  // Only a better result is stored, so a weaker replay can't lower the saved stars.
  if (stars > store().getIntegerForKey(bestStars)) store().setIntegerForKey(bestStars, stars);

  totalLabel = widget("SuccessCurScore");
  performanceLabel = widget("SuccessScoreBiaoxian");
  distanceLabel = widget("SuccessScoreJuLi");
  show("Gou0", false);
  show("Gou1", false);
  showTargetTexts("TaskContent0", "TaskContent1");
  show("FailBtnAgain", false);
}

void OverLayer::setUpLevelLost() {
  showTitle("img_newFail");
  playSound("music/shibai.ogg");
  show("FailBtnAgain", true);
  totalLabel = widget("FailCurScore");
  performanceLabel = widget("FailScoreBiaoxian");
  distanceLabel = widget("FailScoreJuLi");
  show("FailGou0", false);
  show("FailGou1", false);
  showTargetTexts("FailTaskContent0", "FailTaskContent1");
  show("SuccessBtnAgain", false);
}

void OverLayer::showTargetTexts(const char* first, const char* second) {
  const int level = Global::instance().levelIndex;
  // Levels count from 1 and the templates from 0, so this check also guards the index below.
  // Outside the range the labels keep their text.
  if (level < 1 || level > kLevelCount) return;
  const LevelTaskTemplate& goals = Global::instance().levelTaskTemplates[level - 1];
  // These are copies because GBKToUTF8 converts in place; the shared templates must stay in their
  // original encoding for the next screen.
  std::string texts[] = {goals.target2Text, goals.target3Text};
  const char* names[] = {first, second};
  for (int i = 0; i < 2; ++i) {
    GBKToUTF8(texts[i]);
    if (auto* label = dynamic_cast<ui::Label*>(widget(names[i]))) label->setText(texts[i]);
  }
}

void OverLayer::showTitle(const char* name) {
  // Each kind's pieces sit in a group of the layout with its title: only the kind's own show.
  const char* const titles[] = {"img_newResult", "img_newSuccess", "img_newFail"};
  const char* const groups[] = {"ResultGroup", "SuccessGroup", "FailGroup"};
  // `name` has to be one of the three titles, as any other would hide all the groups.
  for (int i = 0; i < 3; ++i) {
    const bool mine = std::string(titles[i]) == name;
    show(titles[i], mine);
    show(groups[i], mine);
  }
}

void OverLayer::setNum(int runDistance, int score, bool doubleCoins, bool target2Met,
                       bool target3Met) {
  if (numbersSet) return;  // paid once
  numbersSet = true;
  performanceScore =
      results::performanceScore(score, store().getIntegerForKey(keys::skillLevel(5)));
  distance = runDistance;
  totalScore = results::totalScore(distance, performanceScore);
  const bool won = kind == kLevelWon;
  if (kind == kLevelLost) {
    // The total is shown as 0 although totalScore is computed. As update1 isn't scheduled for a
    // lost level, no panels follow.
    showNumbers(0, performanceScore, distance);
    show("FailGou0", target2Met);
    show("FailGou1", target3Met);
    return;  // a lost level pays and records nothing
  }
  if (won) {
    show("Gou0", target2Met);
    show("Gou1", target3Met);
  }
  // Only the display waits for the count-up. Bests and coins are settled within this call, so
  // leaving early costs the player nothing.
  schedule("update1", [this](float frameTime) { update1(frameTime); });
  recordBests();
  payCoins(doubleCoins);
  // Needs payCoins to have run, since that sets coinsEarned.
  saveAndAdd(keys::currentMoney, coinsEarned);
}

void OverLayer::recordBests() {
  if (totalScore > store().getIntegerForKey(keys::bestScore)) {
    store().setIntegerForKey(keys::bestScore, totalScore);
    // With an old best of 300, a total of 450 is saved but not flagged, while 501 is flagged in an
    // endless run. Won levels also raise the saved best, without the flag.
    isNewRecord = kind == kEndless && totalScore > kRecordWorthRanking;
  }
  if (distance > store().getIntegerForKey(keys::bestLenth))
    store().setIntegerForKey(keys::bestLenth, distance);
}

void OverLayer::payCoins(bool doubleCoins) {
  if (kind == kEndless) {
    const int role = Global::instance().currentRole;
    const float rate = results::endlessCoinRate(doubleCoins, role,
                                                store().getIntegerForKey(keys::contentLevel(role)),
                                                store().getIntegerForKey(keys::skillLevel(7)));
    coinsEarned = results::endlessCoins(performanceScore, rate);
    return;
  }
  const Global& global = Global::instance();
  const std::string firstPass = keys::isFirstPassLevel(global.levelIndex);
  // A stored 0 means the level's first win is still unpaid. It is read before being set to 1
  // below, so the first-win amount is paid once per level.
  const bool first = store().getIntegerForKey(firstPass) == 0;
  coinsEarned = results::levelWinCoins(first, global.runStars);
  if (first) store().setIntegerForKey(firstPass, 1);
}

void OverLayer::update1(float) {
  shownTotal = results::countUpStep(shownTotal, totalScore);
  shownPerformance = results::countUpStep(shownPerformance, performanceScore);
  shownDistance = results::countUpStep(shownDistance, distance);
  const bool reached =
      shownTotal == totalScore && shownPerformance == performanceScore && shownDistance == distance;
  // All three numbers must arrive before the panel is added, and bonusShown keeps later frames
  // from adding another.
  if (reached && !bonusShown) {
    bonusShown = true;
    if (Ptr<OverWin> panels = OverWin::create(OverWin::kScorePanel)) addChild(panels, kPanelsZ);
  }
  showNumbers(shownTotal, shownPerformance, shownDistance);
}

void OverLayer::showNumbers(int total, int performance, int shownDistanceNow) {
  setLabel(totalLabel, total);
  setLabel(performanceLabel, performance);
  setLabel(distanceLabel, shownDistanceNow);
}

void OverLayer::callBack_jinbi() {
  if (kind == kEndless) {
    // The final values are written again, so the label is right whatever the count-up last showed.
    setLabel(totalLabel, totalScore);
    if (totalLabel) totalLabel->setVisible(true);
    pop(totalLabel);
    setLabel(widget("ResultshoujiScore"), coinsEarned);
    popContinue();
    if (isNewRecord) {  // the ranking it opens is one tap away: say so
      show("ResultNewRecord", true);
      pop(widget("ResultNewRecord"));
    }
    return;
  }
  if (kind != kLevelWon) return;
  setLabel(totalLabel, totalScore);
  pop(totalLabel);
  setLabel(distanceLabel, shownDistance);
  pop(distanceLabel);
  pop(widget("SuccessBtnAgain"));
  // After the last level there is no next one to go on to.
  if (Global::instance().levelIndex < kLevelCount) popContinue();
}

void OverLayer::popContinue() {
  pop(continueButton);
  pop(continueCost);
}

void OverLayer::callBack(Ref* sender, ui::TouchEventType type) {
  // Once an exit has begun, further touches are dropped before they make a sound.
  if (type != ui::TouchEventType::Ended || leaving) return;
  playSound(kButtonSound);
  // A lost level has no continueButton, so without the null test a null sender would match it and
  // start the next run.
  if (sender != nullptr && sender == continueButton) {
    goOn();
    return;
  }
  // Every other hooked button leads here, whatever its name; the destination depends on the kind
  // alone.
  leave();
}

void OverLayer::goOn() {
  store().flush();
  if (BloodTool::deleteBlood() == 0) return;  // no energy: the screen stays as it is
  // Set only after the energy is paid, so a refused attempt leaves the buttons working and the
  // player can still leave.
  leaving = true;
  ++Global::instance().levelIndex;
  saveAndAdd(keys::task1, 1);
  store().flush();
  openLoading(LoadMode::kIntoRun);
}

void OverLayer::leave() {
  leaving = true;
  switch (kind) {
    case kEndless:
      // The flag is raised only for endless runs, so the ranking is reached from this case alone.
      if (isNewRecord)
        openRanking();
      else
        openReady();
      return;
    case kLevelWon:
      saveAndAdd(keys::bloodNum, 1);  // a won level gives its energy unit back
      openLevelMap();
      return;
    default:
      openLevelMap();
  }
}

ui::Widget* OverLayer::widget(const std::string& name) {
  return getWidgetByName(name);
}

ui::Button* OverLayer::hook(const std::string& name) {
  // The cast gives null for a missing widget as well as for one that isn't a button; callers must
  // allow for a null result.
  auto* button = dynamic_cast<ui::Button*>(widget(name));
  if (button)
    button->addTouchEventListener(
        [this](Ref* sender, ui::TouchEventType type) { callBack(sender, type); });
  return button;
}

void OverLayer::setLabel(ui::Widget* label, int value) {
  // Takes null too, so labels absent from the layout are skipped without a check by the caller.
  if (auto* atlas = dynamic_cast<ui::LabelAtlas*>(label)) atlas->setText(std::to_string(value));
}

void OverLayer::show(const std::string& name, bool visible) {
  if (ui::Widget* w = widget(name)) w->setVisible(visible);
}
