#pragma once
// The scene of one run: an opening cartoon (skipped by a touch), then the four layers of the run —
// far scenery (z 0), world (z 1), near scenery (z 2) and HUD (z 3) — offered to every object of
// the run through the static accessors. Opens the pause board on request and hands the run's
// numbers to the results at the end.

#include <string>

#include "engine/armature/Armature.h"
#include "engine/scene/Scene.h"

class GameLayer;
class FrontGroundLayer;
class BackgroundLayer;
class GameUILayer;
class TSprite;

class GameScene : public engine::Scene {
 public:
  static constexpr int kBackgroundZ = 0;
  static constexpr int kGameLayerZ = 1;
  static constexpr int kFrontGroundZ = 2;
  static constexpr int kUILayerZ = 3;
  static constexpr int kCartoonZ = 10000;
  static constexpr int kCartoonTag = 9988;
  static constexpr int kSkipSpriteZ = 10001;
  static constexpr int kPauseBoardZ = 100000;
  static constexpr const char* kCartoon = "kaichang";         ///< armature and movement
  static constexpr const char* kSkipFrame = "whiteGrid.png";  ///< frame of the skip sprite
  static constexpr const char* kPauseSound = "music/menu.mp3";

  static engine::Ptr<GameScene> create();
  bool init() override;
  /// Leaves no pointer to itself behind: the accessors and the global state forget it.
  ~GameScene() override;

  /// The current run scene and its layers (null before start, and once the scene is gone).
  static GameScene* shareGameScene();
  static GameLayer* shareGameLayer();
  static GameUILayer* shareUILayer();
  static BackgroundLayer* shareBackgroundLayer();
  static FrontGroundLayer* shareFrontGroundLayer();

  /// Skips the cartoon (the skip sprite was touched).
  void callBack_splash();
  /// Movement events of the cartoon: its end starts the run.
  void armatureCallBack(engine::Armature* armature, engine::MovementEventType type,
                        const std::string& movementName);
  /// Builds the four layers (once).
  void start();
  bool isStarted() const { return started_; }
  /// Opens the pause board unless the director is already paused; the sender is ignored.
  void pauseCallBack(engine::Ref* sender);
  /// Leaves the run for the results (once); the caller has set OverLayer_type.
  void gameOver();

 private:
  void splash();
  /// Adds a layer of the run at its z and hands back the typed pointer the accessors serve.
  template <class T>
  T* addLayer(engine::Ptr<T> layer, int z) {
    if (layer) addChild(layer, z);
    return layer.get();
  }

  GameLayer* gameLayer_ = nullptr;
  FrontGroundLayer* frontGroundLayer_ = nullptr;
  BackgroundLayer* backgroundLayer_ = nullptr;
  GameUILayer* uiLayer_ = nullptr;
  TSprite* skipSprite_ = nullptr;
  bool started_ = false;
  bool over_ = false;
};
