#pragma once
// What lives for the whole process and no single screen owns: the menus' choices, a few flags
// passed between screens, the link to the running run scene and the data tables. Nothing here is
// saved; a new launch starts from these values. Main thread only.

#include "app/GameMode.h"
#include "app/LevelTaskTemplateManager.h"
#include "app/PlayerLockTemplateManager.h"
#include "app/TemporaryTaskTemplateManager.h"

class GameScene;

class Global {
 public:
  /// The one Global, created with its tables on the first call and never destroyed.
  static Global& instance();

  GameScene* gameScene = nullptr;   ///< the run scene; only meaningful while isInRun is 1
  int levelIndex = 0;               ///< level 1…24 being played in level mode
  int gameMode = GameMode::kLevel;  ///< a GameMode
  int isInRun = 0;                  ///< 1 while a run scene is the running scene
  int runStars = 0;                 ///< stars won so far in this level-mode run
  bool needMenuMusic = false;       ///< a run played its own music: the menus restart theirs
  bool isTeached = false;           ///< the tutorial is finished (mirrors the saved key)
  bool isReadyScreenBusy = false;   ///< the ready screen is handling a button release
  int currentRole = 1;              ///< character 1…4 shown and run
  int sceneSet = 1;                 ///< scenery set 1…3 of the running world
  int nextBossIndex = 0;            ///< boss figure 0…3 of the next bonus stage

  // Built in this order: level goals, temporary tasks, character unlocks.
  const LevelTaskTemplateManager levelTaskTemplates;
  const TemporaryTaskTemplateManager temporaryTaskTemplates;
  const PlayerLockTemplateManager playerLockTemplates;

 private:
  Global() = default;
};
