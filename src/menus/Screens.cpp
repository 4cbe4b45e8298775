// The menus' side of the screen seam (app/Screens.h): every screen the menus own.

#include "app/Screens.h"

#include "app/LoadMode.h"
#include "app/SceneWithLayer.h"
#include "engine/director/Director.h"
#include "menus/LoadLayer.h"
#include "menus/StartScene.h"

namespace {

void show(engine::Ptr<engine::Node> layer) {
  if (layer) engine::Director::instance().replaceScene(getSceneWithLayer(layer));
}

}  // namespace

void openTitle() {
  show(StartScene::create());
}

void openLoading(int mode) {
  show(LoadLayer::create(mode));
}

void openResults(const RunResults& results) {
  engine::Ptr<LoadLayer> loading = LoadLayer::create(LoadMode::kToResults);
  if (!loading) return;
  loading->setNum(results.distance, results.score, results.hasBlessing7, results.target2Met,
                  results.target3Met);
  show(loading);
}

// STAND-IN(ready screen): the title, until the ready screen exists.
void openReady() {
  openTitle();
}

// STAND-IN(mode menu): the title, until the mode menu exists.
void openModeMenu() {
  openTitle();
}

// STAND-IN(level map): the title, until the level map exists.
void openLevelMap() {
  openTitle();
}

// STAND-IN(ranking): the title, until the ranking exists.
void openRanking() {
  openTitle();
}
