/*
 * Runs the daily claim. init() hides the stamps and asks prepareToday() whether the calendar
 * allows a claim; if not, the board hides and removes itself, otherwise the button and the keys
 * both lead to claim(). The waiting flag links these steps and lets a single claim through. The
 * streak in the save picks both the stamps shown and the reward, and the stored date moves only
 * when a claim is made.
 */
#include "menus/SignLayer.h"

#include <string>

#include "app/SaveHelpers.h"
#include "app/SavedKeys.h"
#include "app/SignCalendar.h"
#include "app/Sound.h"
#include "app/TaskTemplateManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "menus/MenuKeys.h"
#include "menus/PopupBoard.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

constexpr int kCycleDays = 7;

std::string stampName(int day) {
  return "img_sign_" + std::to_string(day);
}

/// Lights the cell of the cycle's day `today` (the reward a claim gives) and dims the others.
void markToday(ui::TouchGroup& board, int today) {
  for (int day = 0; day < kCycleDays; ++day)
    if (auto* cell =
            dynamic_cast<ui::ImageView*>(board.getWidgetByName("img_day_" + std::to_string(day))))
      cell->loadTexture(day == today ? "kit_cell_gold.png" : "kit_cell.png",
                        ui::TextureResType::Plist);
}

}  // namespace

Ptr<SignLayer> SignLayer::create() {
  return createWith<SignLayer>();
}

bool SignLayer::init() {
  if (!TouchGroup::init()) return false;
  if (!popup::loadLayout(*this, "gui/ui_sign.json")) return false;
  popup::addDimLayer(this);
  claimButton = popup::hook(*this, "btn_lingqu",
                            [this](Ref* sender, TouchEventType type) { sign(sender, type); });
  for (int day = 0; day < kCycleDays; ++day)
    if (ui::Widget* stamp = getWidgetByName(stampName(day))) stamp->setVisible(false);
  waiting = prepareToday();
  if (!waiting) {
    // init() still succeeds, so the caller gets a valid board; it is merely invisible until its
    // removal runs.
    setVisible(false);
    leaveNextFrame();
    return true;
  }
  // Enter, Space or a controller's A claims too; the mode menu below ignores its keys while this
  // board is up.
  claimFocus.setButtons({claimButton});
  Director::instance().getKeyboardDispatcher().addKeyHandler(this, [this](int key, bool pressed) {
    if (pressed && menuKeyFor(key) == MenuKey::Press && waiting) {
      playSound("music/menu.mp3");
      claim();
    }
  });
  return true;
}

bool SignLayer::prepareToday() {
  auto& store = KeyValueStore::instance();
  const CalendarDate today = todayFromClock();
  const CalendarDate last{store.getIntegerForKey(keys::year), store.getIntegerForKey(keys::month),
                          store.getIntegerForKey(keys::day)};
  // A clock set back costs the streak and gives no claim; a missed day costs the streak too, but
  // goes on to a claim that starts the cycle over.
  switch (classifySignDay(today, last)) {
    case SignDay::kSetBack:
      store.setIntegerForKey(keys::continueDays, 0);
      store.flush();
      return false;
    case SignDay::kClaimed:
      return false;
    case SignDay::kMissed:
      store.setIntegerForKey(keys::continueDays, 0);
      store.flush();
      break;
    case SignDay::kFirstEver:
    case SignDay::kNextDay:
      break;
  }
  // The streak itself is not cut at seven, only its display: 9 claimed days show two stamps and
  // light cell 2, while 7 show no stamps and begin a new cycle.
  const int shown = store.getIntegerForKey(keys::continueDays) % kCycleDays;
  for (int day = 0; day < shown; ++day)
    if (ui::Widget* stamp = getWidgetByName(stampName(day))) stamp->setVisible(true);
  markToday(*this, shown);
  resetDailyTasks();
  return true;
}

void SignLayer::sign(Ref*, TouchEventType type) {
  if (type == TouchEventType::Moved) return;
  playSound("music/menu.mp3");
  if (type == TouchEventType::Ended) claim();
}

void SignLayer::claim() {
  if (!waiting) return;
  // Cleared before the reward is given, so a second press while the board lingers does nothing.
  waiting = false;
  if (claimButton) {
    claimButton->setTouchEnabled(false);
    claimButton->setBright(false);
  }
  auto& store = KeyValueStore::instance();
  // The streak from before this claim chooses the reward and, further down, the stamp; only the
  // save gets the raised number.
  const int streak = store.getIntegerForKey(keys::continueDays);
  const SignReward reward = signRewardFor(streak);
  saveAndAdd(reward.key, reward.amount);
  // The clock is read again, so a board left open past midnight records the day of the claim.
  const CalendarDate today = todayFromClock();
  store.setIntegerForKey(keys::continueDays, streak + 1);
  store.setIntegerForKey(keys::year, today.year);
  store.setIntegerForKey(keys::month, today.month);
  store.setIntegerForKey(keys::day, today.day);
  store.flush();
  if (ui::Widget* stamp = getWidgetByName(stampName(streak % kCycleDays))) stamp->setVisible(true);
  runAction(Sequence::create(DelayTime::create(0.4f), RemoveSelf::create()));
}

// The board has no parent yet while init() runs, so its removal is queued as an action instead of
// being done on the spot.
void SignLayer::leaveNextFrame() {
  runAction(RemoveSelf::create());
}
