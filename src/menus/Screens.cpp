// The menus' side of the screen seam (app/Screens.h): every screen the menus own.

#include "app/Screens.h"

#include "app/LoadMode.h"
#include "app/SceneWithLayer.h"
#include "engine/director/Director.h"
#include "menus/ChooseLevelLayer.h"
#include "menus/ChooseModLayer.h"
#include "menus/LoadLayer.h"
#include "menus/MainScene.h"
#include "menus/SortLayer.h"
#include "menus/StartScene.h"

namespace {

// A create() that failed hands over null, and then the running scene stays instead of being
// replaced by an empty one.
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
  // The results travel through the loading screen, whose mode sends it on to them. The null check
  // is needed here because setNum() uses the pointer before show() could test it.
  engine::Ptr<LoadLayer> loading = LoadLayer::create(LoadMode::kToResults);
  if (!loading) return;
  loading->setNum(results.distance, results.score, results.hasBlessing7, results.target2Met,
                  results.target3Met);
  show(loading);
}

void openReady() {
  show(MainScene::create());
}

void openModeMenu() {
  show(ChooseModLayer::create());
}

void openLevelMap() {
  show(ChooseLevelLayer::create());
}

void openRanking() {
  show(SortLayer::create());
}
