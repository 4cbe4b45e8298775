#pragma once
// The button a keyboard or controller player has picked on a menu or a board. The arrows walk the
// buttons in their travel order, wrapping at the ends and passing over the ones that are hidden or
// take no touches (a task not yet done has no claim button); the picked one wears the focus cue
// (menus/FocusCue).

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"
#include "menus/FocusCue.h"
#include "menus/MenuKeys.h"

class FocusRing {
 public:
  /// The buttons in travel order (missing ones are left out); the focus goes to the first that can
  /// be pressed.
  void setButtons(const std::vector<engine::ui::Widget*>& buttons);
  /// Moves the focus `step` buttons on (negative: back), over those that cannot be pressed.
  void move(int step);
  /// The focused button, or null when none can be pressed.
  engine::ui::Widget* focused() const;
  /// The focused button's place in the travel order (−1 for none).
  int index() const { return focused() ? current : -1; }
  /// Puts the focus on the button at `place` in the travel order (for a screen's own default).
  void focusAt(int place);
  /// Moves the focus on when its button can no longer be pressed (it was just used up).
  void refresh();

  /// Shown (with every parent), not shrunk to nothing, and taking touches.
  static bool canPress(const engine::ui::Widget* button);
  /// The cue on the focused button (tests look at it).
  const FocusCue& cue() const { return *cueNode; }

  /// One menu key: an arrow moves the focus (Left / Up back, Right / Down on), Enter / A runs
  /// `press` on the focused button, after which the focus moves on if that used it up.
  void handleKey(MenuKey key, const std::function<void(engine::ui::Widget*)>& press);
  /// Menu keys for `owner` (a board): the arrows move this focus, Enter / A runs `press` on the
  /// focused button (the focus then moves on if that used it up), the back key runs `onBack`.
  void listen(engine::Node* owner, std::function<void(engine::ui::Widget*)> press,
              std::function<void()> onBack);

 private:
  void showFocus();

  std::vector<engine::ui::Widget*> entries;
  int current = 0;
  engine::Ptr<FocusCue> cueNode = FocusCue::create();
};
