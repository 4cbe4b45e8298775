#include "menus/FocusRing.h"

#include "engine/actions/Actions.h"
#include "menus/MenuKeys.h"

using namespace engine;

namespace {
constexpr int kBreathTag = 0xf0c5;
}

bool FocusRing::canPress(const ui::Widget* button) {
  if (!button || !button->isTouchEnabled()) return false;
  for (const Node* node = button; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

void FocusRing::setButtons(const std::vector<ui::Widget*>& buttons) {
  entries.clear();
  for (ui::Widget* button : buttons)
    if (button) entries.push_back({button, button->getScaleX(), button->getScaleY()});
  current = 0;
  refresh();
}

ui::Widget* FocusRing::focused() const {
  if (current < 0 || current >= static_cast<int>(entries.size())) return nullptr;
  ui::Widget* button = entries[current].button;
  return canPress(button) ? button : nullptr;
}

void FocusRing::move(int step) {
  const int count = static_cast<int>(entries.size());
  if (count == 0 || step == 0) return;
  const int direction = step > 0 ? 1 : -1;
  for (int moved = 0; moved < (step > 0 ? step : -step); ++moved) {
    int next = current;
    for (int tries = 0; tries < count; ++tries) {
      next = ((next + direction) % count + count) % count;
      if (canPress(entries[next].button)) break;
    }
    current = next;
  }
  showFocus();
}

void FocusRing::focusAt(int place) {
  if (place < 0 || place >= static_cast<int>(entries.size())) return;
  current = place;
  showFocus();
}

void FocusRing::refresh() {
  if (!entries.empty() && !focused()) {
    move(1);
    return;
  }
  showFocus();
}

void FocusRing::listen(Node* owner, std::function<void(ui::Widget*)> press,
                       std::function<void()> onBack) {
  listenForMenuKeys(
      owner,
      [this, press = std::move(press)](MenuKey key) {
        if (key != MenuKey::Press) {
          move(key == MenuKey::Left || key == MenuKey::Up ? -1 : 1);
        } else if (ui::Widget* button = focused()) {
          press(button);
          refresh();
        }
      },
      std::move(onBack));
}

void FocusRing::showFocus() {
  ui::Widget* picked = focused();
  for (const Entry& entry : entries) {
    entry.button->stopActionByTag(kBreathTag);
    entry.button->setScaleX(entry.scaleX);
    entry.button->setScaleY(entry.scaleY);
    if (entry.button != picked) continue;
    constexpr float kBreath = 1.05f;
    Ptr<Action> breath = RepeatForever::create(
        Sequence::create(EaseSineInOut::create(
                             ScaleTo::create(0.6f, entry.scaleX * kBreath, entry.scaleY * kBreath)),
                         EaseSineInOut::create(ScaleTo::create(0.6f, entry.scaleX, entry.scaleY))));
    breath->setTag(kBreathTag);
    entry.button->runAction(breath);
  }
}
