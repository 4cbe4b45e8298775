/*
 * Builds the panel from its layout and ties each saved on/off setting to a touch area, a knob and
 * a bar. A touch and a key press on the focused button both end in callBack, which picks the
 * switch by its area; flip then stores the new value and starts the slide. While the knob moves,
 * update derives the bar from the knob's position frame by frame. The slide's last step calls the
 * switch's finish method, which clears busy and lets it be pressed again.
 */
#include "menus/OptionLayer.h"

#include <iterator>
#include <vector>

#include "app/ReduceFlashes.h"
#include "app/SavedKeys.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LoadingBar.h"
#include "menus/PopupBoard.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kMenuMusic = "music/uibgm.ogg";
struct SwitchNames {
  const char *key, *area, *knob, *bar;
};
// The rows stand in the order of the enum from kMusic to kReduceFlashes, since init copies them by
// index; the static_assert there checks the number of rows, not their order.
constexpr SwitchNames kSwitchNames[] = {
    {keys::isMusic, "img_music", "img_mark_music", "progress_music"},
    {keys::isSound, "img_sound", "img_mark_sound", "progress_sound"},
    {keys::isShowButton, "img_showButton", "img_mark_showButton", "progress_showButton"},
    {keys::reduceFlashes, "img_reduceFlashes", "img_mark_reduceFlashes", "progress_reduceFlashes"},
};

}  // namespace

Ptr<OptionLayer> OptionLayer::create() {
  return createWith<OptionLayer>();
}

// An offset of −48 gives 0, the middle gives 48 * 100 / 120 = 40 and +48 gives 80, so a switch
// that is on fills 80 percent of its bar.
int OptionLayer::barPercentFor(float offset) {
  return static_cast<int>((offset + kKnobTravel) * 100 / 120);
}

bool OptionLayer::init() {
  if (!TouchGroup::init()) return false;
  popup::addDimLayer(this);
  if (!popup::loadLayout(*this, "gui/ui_option.json")) return false;
  auto handler = [this](Ref* sender, TouchEventType type) { callBack(sender, type); };
  popup::hook(*this, "btn_close", handler);
  frame = getWidgetByName("img_kuang_0_0");
  auto& store = KeyValueStore::instance();
  static_assert(std::size(kSwitchNames) == kSwitchCount);
  for (int i = 0; i < kSwitchCount; ++i) {
    Switch& toggle = switches[i];
    toggle.key = kSwitchNames[i].key;
    toggle.area = popup::hook(*this, kSwitchNames[i].area, handler);
    toggle.knob = getWidgetByName(kSwitchNames[i].knob);
    toggle.bar = dynamic_cast<ui::LoadingBar*>(getWidgetByName(kSwitchNames[i].bar));
    // Without a knob the switch has no slide, but its area still flips the setting.
    if (!toggle.knob) continue;
    toggle.middleX = toggle.knob->getPosition().x;
    const float offset = store.getBoolForKey(toggle.key) ? kKnobTravel : -kKnobTravel;
    toggle.knob->setPosition(toggle.middleX + offset, toggle.knob->getPosition().y);
  }
  listenForKeys();
  // Sets the bars from the knobs at once, without waiting for the first scheduled update.
  update(0);
  scheduleUpdate();
  return true;
}

// The arrows walk the four switches and the close button; Enter / A flips or closes.
void OptionLayer::listenForKeys() {
  std::vector<ui::Widget*> travel;
  for (const Switch& toggle : switches) travel.push_back(toggle.area);
  travel.push_back(getWidgetByName("btn_close"));
  focusRing.setButtons(travel);
  focusRing.listen(
      this, [this](ui::Widget* button) { callBack(button, TouchEventType::Began); },
      [this] { close(); });
}

void OptionLayer::update(float) {
  for (Switch& toggle : switches)
    if (toggle.knob && toggle.bar)
      toggle.bar->setPercent(barPercentFor(toggle.knob->getPosition().x - toggle.middleX));
}

// Switches answer the press itself, not the release, and make no sound of their own.
void OptionLayer::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Began) return;
  auto* widget = static_cast<ui::Widget*>(sender);
  if (widget == switches[kMusic].area) {
    music_callBack();
  } else if (widget == switches[kSound].area) {
    sound_callBack();
  } else if (widget == switches[kShowButton].area) {
    showButton_callBack();
  } else if (widget == switches[kReduceFlashes].area) {
    reduceFlashes_callBack();
  } else if (widget->getName() == "btn_close") {
    widget->setTouchEnabled(false);
    close();
  }
}

void OptionLayer::close() {
  popup::closeBoard(this, frame, popup::shrinkToNothing());
}

// The new value is stored before the slide starts, so closing the panel midway loses nothing. The
// target is counted from middleX, not from the knob's present place, so repeated flips can't
// drift.
bool OptionLayer::flip(Switch& toggle, void (OptionLayer::*finish)()) {
  if (toggle.busy) return false;
  auto& store = KeyValueStore::instance();
  const bool on = !store.getBoolForKey(toggle.key);
  store.setBoolForKey(toggle.key, on);
  if (!toggle.knob) return true;
  toggle.busy = true;
  const Vec2 target{toggle.middleX + (on ? kKnobTravel : -kKnobTravel),
                    toggle.knob->getPosition().y};
  toggle.knob->runAction(Sequence::create(MoveTo::create(0.2f, target),
                                          CallFunc::create([this, finish] { (this->*finish)(); })));
  return true;
}

void OptionLayer::music_callBack() {
  Switch& toggle = switches[kMusic];
  // This check must come before stopAllActions: stopping a running slide would also drop its
  // finish call, and busy would stay true for good. It also keeps an ignored press from touching
  // the music.
  if (toggle.busy) return;
  if (toggle.knob) toggle.knob->stopAllActions();
  flip(toggle, &OptionLayer::musicFinish);
  // flip has already stored the new value, so this reads the state just chosen.
  if (KeyValueStore::instance().getBoolForKey(keys::isMusic))
    playMusic(kMenuMusic, true);
  else
    AudioEngine::instance().stopBackgroundMusic();
}

void OptionLayer::sound_callBack() {
  flip(switches[kSound], &OptionLayer::soundFinish);
}

void OptionLayer::showButton_callBack() {
  flip(switches[kShowButton], &OptionLayer::showButtonFinish);
}

// Every flash and shake asks the saved switch as it starts, so the next one already obeys.
void OptionLayer::reduceFlashes_callBack() {
  flip(switches[kReduceFlashes], &OptionLayer::reduceFlashesFinish);
}

void OptionLayer::musicFinish() {
  switches[kMusic].busy = false;
}
void OptionLayer::soundFinish() {
  switches[kSound].busy = false;
}
void OptionLayer::showButtonFinish() {
  switches[kShowButton].busy = false;
}
void OptionLayer::reduceFlashesFinish() {
  switches[kReduceFlashes].busy = false;
}
