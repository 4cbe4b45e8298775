#pragma once
// The world of a run: the scrolling map container with the live maps and the runner. It plays the
// runner's entry cartoon, brings the runner in, lays maps end to end as the world scrolls, keeps
// the solid rectangles of the live maps and watches the level's distance goal. In an endless run
// it also holds the bonus stage's bosses and switches into and out of the bonus stage behind a
// white flash; a won level ends behind one too.

#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "run/RunTally.h"
#include "run/SolidRects.h"

class Boss;
class Player;

class GameLayer : public engine::Layer {
 public:
  /// Tag of the map container and of every live map in it.
  static constexpr int kMapTag = 1024;
  static constexpr int kMapWidth = run::kMapWidth;
  enum CartoonState { kCartoonNotStarted = 0, kCartoonPlaying = 1, kCartoonOver = 2, kRunning = 3 };
  /// Which of the two map slots holds the newest map (lastSlot).
  enum LastSlot { kOnlySlotA = 0, kSlotBNewest = 1, kSlotANewest = 2 };
  /// The white flash sprite's z and tag in this layer.
  static constexpr int kFlashZ = 9999;
  static constexpr int kFlashTag = 1998;
  /// Flash kinds of doLight (any other value is the victory flash, held that many seconds).
  static constexpr float kLightEnterGold = 1, kLightLeaveGold = 2, kLightWin = 0;
  /// From the entry flash's white to the player's first tap, in seconds.
  static constexpr float kBonusStartDelay = 1.3f;
  /// The bonus stage's countdown, in seconds.
  static constexpr int kBonusSeconds = 7;

  static engine::Ptr<GameLayer> create();
  bool init() override;
  void update(float frameTime) override;

  bool getIsInGoldScene() const { return inGold; }
  /// Ends the entry cartoon: the runner enters on the next frame.
  void setCartoonState() { cartoonState = kCartoonOver; }
  int getCartoonState() const { return cartoonState; }
  engine::Node* getMap() const { return mapContainer; }
  Player* getPlayer() const { return player; }
  int getMapCount() const { return mapCount; }
  int getTeachType() const { return teachType; }

  /// Chooses, loads, places and populates the next map, then rebuilds the solid rectangles.
  void createMap();
  /// Rebuilds the solid rectangles from the live maps (only once the world runs).
  void createRect();
  /// The solid rectangles of the live maps in container coordinates (valid until the next map).
  std::span<const engine::Rect> getRectVector() const { return rects; }
  /// The world's moving rectangles: no map has any, so it stays empty.
  std::span<const engine::Rect> getMoveRectVector() const { return moveRects; }
  void createTeachPoint(engine::TMXTiledMap* map);
  /// Creates the map's furniture, chasers and traps ("enemy") in the map.
  void createEnemy(engine::TMXTiledMap* map);
  /// Creates the map's items ("item") in a batch of the map tagged for the magnet.
  void createGold(engine::TMXTiledMap* map);
  /// Creates the map's missiles ("fire") in this layer, where they outlive the map.
  void createMissile(engine::TMXTiledMap* map);
  /// Defeats every furniture, chaser and trap on screen and breaks every missile.
  void clearEnemyInScreen();

  /// The counters the level goal and targets read; the HUD attaches its own.
  void setTally(const RunTally* counters) { tally = counters; }
  /// The HUD's counters, or null while no HUD counts.
  const RunTally* getTally() const { return tally; }
  /// The level's distance goal has been passed (its targets are then evaluated already).
  bool isGoalPassed() const { return goalPassed; }
  /// The level-goal check, every frame in level mode.
  void check(float frameTime);
  /// Evaluates the level's two extra targets into target2Met / target3Met.
  void doInGameOver();
  bool checkTarget2And3(int type, int value);
  bool getTarget2Met() const { return target2Met; }
  bool getTarget3Met() const { return target3Met; }
  /// One-shot step after the goal is passed: leaves the run for the results.
  void gameOver(float frameTime);
  /// Shakes the world (the runner was hit).
  void doShaky();

  // The bonus stage of an endless run.
  /// The bonus bar is full: the world switches into the bonus stage (not for a dead runner).
  void changeInGold();
  /// The bonus countdown is over: back to the ordinary run.
  void changeOutGold();
  /// A white flash of kind `k` (kLightEnterGold, kLightLeaveGold, or the victory flash held `k`
  /// seconds); the screen is cleared of enemies and missiles as it starts.
  void doLight(float k);
  /// The flash into or out of the bonus stage is at its fullest: the world jumps so that a map
  /// begins at the left edge, and the stage's boss appears (entering) or the buttons return.
  void isLightDoneOfEnterGold();
  /// The victory flash is white: the level ends as won.
  void isLightDoneWin();
  /// The bonus stage is the player's: the tap targets, the countdown and the tapping hint.
  void timeToStart();
  int getGoldEntryMapCount() const { return goldEntryMapCount; }
  /// Boss `index` (0…3) of an endless run, or null.
  Boss* getBoss(int index) const;

 private:
  void startEntryCartoon();
  void runnerEnters();
  /// An endless run begins: a start blessing's rush, or the props on offer.
  void startEndlessRun();
  /// The four bosses, hidden until their bonus stage.
  void createBosses();
  void scrollAndChain();
  engine::Ptr<engine::TMXTiledMap> loadMap(const std::string& file);

  engine::Node* mapContainer = nullptr;
  Player* player = nullptr;
  engine::Ptr<engine::TMXTiledMap> slotA, slotB;
  int lastSlot = kOnlySlotA;  ///< a LastSlot; kOnlySlotA also before any map
  int mapCount = 0;
  int endlessTheme = 0;
  int teachType = 0;
  std::vector<engine::Rect> rects;
  std::vector<engine::Rect> moveRects;
  int cartoonState = kCartoonNotStarted;
  bool inGold = false;
  int goldEntryMapCount = 0;
  Boss* bosses[4] = {};  ///< children of this layer
  bool target2Met = false, target3Met = false;
  bool goalPassed = false;
  const RunTally* tally = nullptr;
};
