/*
 * Holds the travel order and one index into it. Whether a button can be pressed is tested afresh
 * at each use, so buttons may appear, hide or be switched off without telling the ring. Changes of
 * the index end in showFocus, which moves the cue along.
 */
#include "menus/FocusRing.h"

#include "menus/MenuKeys.h"

using namespace engine;

// The touch flag is read on the button alone, while visibility and scale are checked on every
// ancestor too, since a hidden or shrunk parent hides the button with it.
bool FocusRing::canPress(const ui::Widget* button) {
  if (!button || !button->isTouchEnabled()) return false;
  for (const Node* node = button; node; node = node->getParent())
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return false;
  return true;
}

// The ring keeps plain pointers and does not own the buttons, so they must outlive it or be
// replaced by another call.
void FocusRing::setButtons(const std::vector<ui::Widget*>& buttons) {
  entries.clear();
  for (ui::Widget* button : buttons)
    if (button) entries.push_back(button);
  current = 0;
  refresh();
}

ui::Widget* FocusRing::focused() const {
  if (current < 0 || current >= static_cast<int>(entries.size())) return nullptr;
  ui::Widget* button = entries[current];
  return canPress(button) ? button : nullptr;
}

void FocusRing::move(int step) {
  const int count = static_cast<int>(entries.size());
  if (count == 0 || step == 0) return;
  const int direction = step > 0 ? 1 : -1;
  for (int moved = 0; moved < (step > 0 ? step : -step); ++moved) {
    int next = current;
    for (int tries = 0; tries < count; ++tries) {
      // The second modulo keeps a backward step in range: with 9 entries, going back from 0 gives
      // (−1 + 9) % 9 = 8. If nothing can be pressed, count steps lead round to the starting place.
      next = ((next + direction) % count + count) % count;
      if (canPress(entries[next])) break;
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

void FocusRing::handleKey(MenuKey key, const std::function<void(ui::Widget*)>& press) {
  if (key == MenuKey::None) return;
  if (key != MenuKey::Press) {
    move(key == MenuKey::Left || key == MenuKey::Up ? -1 : 1);
  } else if (ui::Widget* button = focused()) {
    press(button);
    // Runs after the press because that may have hidden or disabled the button. The ring must
    // therefore still exist when `press` returns.
    refresh();
  }
}

void FocusRing::listen(Node* owner, std::function<void(ui::Widget*)> press,
                       std::function<void()> onBack) {
  // The handler captures this ring by pointer, so the ring must live as long as `owner` can
  // receive keys; being a member of the owner does that.
  listenForMenuKeys(
      owner, [this, press = std::move(press)](MenuKey key) { handleKey(key, press); },
      std::move(onBack));
}

// The cue stays with the place in the travel order: it shows whenever that button can be pressed
// (a board still growing in, a claim button that appears), as focused() then names it.
void FocusRing::showFocus() {
  const bool inRange = current >= 0 && current < static_cast<int>(entries.size());
  cueNode->follow(inRange ? entries[current] : nullptr);
}
