#pragma once
// The one way to change screens. Every screen change of the game goes through these functions, so
// that code on the lower floors (the shell, the run, its HUD and boards) never includes a screen.
// The menus implement the screens they own, the run's HUD the run's boards. Each call replaces the
// running scene (boards: adds a layer on top) and returns at once; the change happens at the start
// of the next frame. Main thread only.

/// What a finished run hands to the results.
struct RunResults {
  int distance = 0;
  int score = 0;
  bool hasBlessing7 = false;  ///< the stored blessing was 7 (double coins)
  bool target2Met = false;
  bool target3Met = false;
};

/// The title screen, which loads the menus' pictures and moves on by itself.
void openTitle();
/// The loading screen in `mode` (a LoadMode; for the results use openResults, which carries the
/// numbers). It releases the side being left and loads the other before it leads on.
void openLoading(int mode);
/// Leaves a finished run: the loading screen in its results mode, then the results.
void openResults(const RunResults& results);
/// The ready screen of the chosen level (level mode) or of endless mode.
void openReady();
/// The mode menu, the game's hub.
void openModeMenu();
/// The level map of level mode.
void openLevelMap();
/// The ranking.
void openRanking();
/// The running run's pause board (nothing when no run is on or the run is already paused).
void openPauseBoard();
