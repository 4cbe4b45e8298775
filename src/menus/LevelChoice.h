#pragma once
// The rules of the level map: which of its 25 buttons can be played, the stars each shows and
// where the map scrolls. The map has a button more than the level goal table has rows; that last
// level is shown as coming soon and never starts a run.

class LevelChoice {
 public:
  static constexpr int kLevelButtons = 25;
  static constexpr int kMaxStars = 3;

  /// The levels that can be played at all: one per row of the level goal table (24).
  static int playableLevels();
  /// A level the map shows but the game does not offer yet.
  static bool isComingSoon(int level);
  /// Whether level `level` is unlocked by the highest unlocked level `highest`.
  static bool isUnlocked(int level, int highest);
  /// Whether pressing the level's button opens its ready screen.
  static bool canOpen(int level, int highest);
  /// Stars earned in the level ("pingXing%d"), 0…3 even when the save says otherwise.
  static int starsOf(int level);
  /// The horizontal scroll percentage that brings a button at inner x `buttonX` into view.
  static float scrollPercentFor(float buttonX);
  /// The page (0…pages − 1) that inner x `x` lies on, for pages `pageWidth` wide.
  static int pageAt(float x, float pageWidth, int pages);
};
