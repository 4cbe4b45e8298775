#pragma once
// The part of --autoplay that answers the boards and screens between the runs, as a player would:
// it taps each lesson's button once the lesson takes a press, relives up to three times in a run
// and then gives up, closes the results' panels and goes on to the next run (or the next level)
// while energy lasts. Endless runs cost energy and levels do not, so it plays endless runs while
// it has energy and, once it has none, the levels: on the level map always the highest unlocked
// one, until the energy has come back to full. On the mode menu it claims the day's sign-in reward
// first; a ranking it is shown it closes. So one autoplayed launch runs for hours.

#include <string>

class GameScene;
namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

class BoardAutoPlayer {
 public:
  static constexpr int kRelivesPerRun = 3;
  /// Frames between two taps on the menus, so that every screen shows for a moment.
  static constexpr int kMenuPatience = 45;
  /// Frames it looks at a ranking it is shown before it closes it.
  static constexpr int kRankingPatience = 360;
  /// The touch id of its taps (fingers of a touch screen start at 1).
  static constexpr int kTouchId = 91;

  /// Before each frame: looks at what is on screen and taps what a player would.
  void beforeFrame();

  int relivesThisRun() const { return relives; }
  int runsFinished() const { return runsOver; }

 private:
  bool answerLesson(engine::Node& scene);
  bool answerRelive(engine::Node& scene);
  bool answerResults(engine::Node& scene);
  bool answerMenus(engine::Node& scene);
  bool answerLevelMap(engine::Node& scene);
  bool answerReadyScreen(engine::Node& scene);
  /// A tap at the centre of `widget`: down and up before the same frame.
  void tap(const engine::ui::Widget& widget);
  /// Taps the widget named `name` under `root` when it can be hit; false when it cannot.
  bool tapNamed(engine::Node& root, const std::string& name);

  const GameScene* run = nullptr;  ///< the run the relives are counted for
  int relives = 0;
  int runsOver = 0;
  int wait = 0;  ///< frames before the next tap on a menu or the results
  const void* resultsCounted = nullptr;
  const void* rankingSeen = nullptr;
};
