// The title screen and the loading screen on the baked assets, stepped frame by frame the way the
// host's fixed-step loop steps them: every background load finishes before the next frame.

#include <functional>
#include <set>

#include "app/LoadMode.h"
#include "app/SceneWithLayer.h"
#include "engine/armature/Armature.h"
#include "engine/base/Clock.h"
#include "engine/platform/BackgroundLoads.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "menus/ChooseModLayer.h"
#include "menus/LoadInstance.h"
#include "menus/LoadLayer.h"
#include "menus/MainScene.h"
#include "menus/StartScene.h"
#include "presentation/SideResources.h"
#include "run/GameScene.h"
#include "run/SceneryTable.h"
#include "run_ui/OverLayer.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using Kind = engine::AudioCall::Kind;

// The tips as a player reads them (this file is UTF-8).
const char* const kTipsAsShown[] = {
    "防御飞行物可以轻松获取高分",        "提升角色等级,高分不要太容易",
    "场景中会动的东西,一般都比较危险",   "跑不远,肯定是因为体力太低",
    "看见室友前扑,请跳跃躲避",           "家具都可以踩踏通行的",
    "报复室友时不够爽,那是攻击不够",     "部分角色拥有多连跳,更安全",
    "报复室友的时候,最重要是按得快",     "徽章的得分往往比金币还高",
    "看见饮料一定要获取,可以恢复体力的", "获取手机会马上解决宅哥的临时任务",
    "争取完成临时任务,有效获取高分",     "钱币不足,可以提升钱币加成快速敛财",
    "钻石能够换取大量的金币与能量",
};

class StartAndLoadingTest : public GameTestEnvironment {
 protected:
  void SetUp() override {
    GameTestEnvironment::SetUp();
    engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
    clock = std::make_shared<engine::ManualClock>(1798000000);
    engine::setClock(clock);
    store().setBoolForKey("isMusic", true);
    Global& global = Global::instance();
    global.isTeached = false;
    global.gameMode = 1;
    global.currentRole = 1;
  }
  void TearDown() override {
    engine::setClock(std::make_shared<engine::SystemClock>());
    GameTestEnvironment::TearDown();
  }

  /// One frame as the host's fixed-step loop runs it.
  void step() {
    engine::waitForBackgroundLoads();
    frames(1);
    clock->advance(kFrame);
  }
  /// Steps until the screen shown is a `Screen` (the layer of a plain scene, or a scene itself);
  /// returns the frames it took, or -1 after `limit`.
  template <class Screen>
  int stepUntil(int limit) {
    for (int count = 1; count <= limit; ++count) {
      step();
      if (shown<Screen>()) return count;
    }
    return -1;
  }
  template <class Screen>
  static Screen* shown() {
    engine::Scene* scene = director().getRunningScene();
    if (!scene) return nullptr;
    if (auto* asScene = dynamic_cast<Screen*>(scene)) return asScene;
    if (scene->getChildren().empty()) return nullptr;
    return dynamic_cast<Screen*>(scene->getChildren().front().get());
  }
  /// Undoes what one pass from the title to the run loaded, as a new launch would find it.
  static void forgetEverythingLoaded() {
    engine::Director::reset();
    engine::ArmatureDataManager::instance().removeAll();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
  }

  std::shared_ptr<engine::ManualClock> clock;
};

TEST_F(StartAndLoadingTest, TheTitleStaysTwoSecondsThenANewPlayerGoesToTheLoadingScreen) {
  director().runWithScene(getSceneWithLayer(StartScene::create()));
  const int frames = stepUntil<LoadLayer>(600);
  ASSERT_GT(frames, 0) << "the title never left";
  EXPECT_GE(frames, 120);  // two seconds at 60 frames a second, however fast the loads
  EXPECT_LE(frames, 134);  // then two frames for each of the five queued files
  EXPECT_EQ(shown<LoadLayer>()->getLoadMode(), LoadMode::kIntoRun);
  EXPECT_EQ(Global::instance().gameMode, 2);
  EXPECT_EQ(audio->count(Kind::PlayMusic, FD_BINARY_DIR "/assets/music/uibgm.ogg"), 1u);
  EXPECT_FALSE(engine::ArmatureDataManager::instance().isFileAdded("effect/ZJ_DH.ExportJson"));
}

// A tutored player goes from the title straight to the mode menu, with no loading screen between:
// the title has loaded what the menus draw, so the menu decodes nothing as it opens.
TEST_F(StartAndLoadingTest, ATutoredPlayersTitleLoadsWhatTheMenusDrawBeforeTheModeMenu) {
  Global::instance().isTeached = true;
  director().runWithScene(getSceneWithLayer(StartScene::create()));
  ASSERT_GT(stepUntil<ChooseModLayer>(600), 0) << "the title never left for the mode menu";
  for (const std::string& atlas : menuResources().atlases)
    EXPECT_TRUE(engine::SpriteFrameCache::instance().isSpriteFramesWithFileLoaded(atlas + ".plist"))
        << atlas;
  for (const std::string& image : menuResources().images)
    EXPECT_NE(engine::TextureCache::instance().textureForKey(image), nullptr) << image;
}

// The title decodes nothing in the frame that makes it: each part joins a few frames in.
TEST_F(StartAndLoadingTest, TheTitleBuildsItsPartsAsTheirPicturesArrive) {
  forgetEverythingLoaded();
  engine::Ptr<StartScene> title = StartScene::create();
  director().runWithScene(getSceneWithLayer(title));
  auto& textures = engine::TextureCache::instance();
  EXPECT_FALSE(textures.textureForKey("gui/welcomeBg.jpg"));
  EXPECT_FALSE(textures.textureForKey("gui/welcome.png"));
  auto count = [&] {
    struct Parts {
      int backgrounds = 0, pieces = 0, effects = 0;
    } parts;
    for (const auto& child : title->getChildren()) {
      if (auto* effect = dynamic_cast<engine::Armature*>(child.get())) {
        parts.effects += effect->getArmatureData().name == "ZJ_DH";
      } else if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) {
        const std::string& picture = sprite->getTexture() ? sprite->getTexture()->key() : "";
        parts.backgrounds += picture == "gui/welcomeBg.jpg";
        parts.pieces += picture == "gui/welcome.png";
      }
    }
    return parts;
  };
  for (int frame = 0; frame < 6; ++frame) step();
  const auto parts = count();
  EXPECT_EQ(parts.backgrounds, 1);
  EXPECT_EQ(parts.pieces, 12);  // nine flatmates and props, three balloons
  EXPECT_EQ(parts.effects, 1);
}

TEST_F(StartAndLoadingTest, TheQueueLoadsOneFileAtATimeFromTheEndAndGoesOnPastAMissingOne) {
  engine::Ptr<LoadInstance> queue = LoadInstance::create();
  for (const char* image : {"gui/readyBg.jpg", "gui/missing.jpg", "gui/LoadBg.jpg"})
    queue->loadImg(image);
  queue->loadPlist("player/RoleIcon");
  queue->loadArmatureJson("effect/ZJ_DH.ExportJson");
  engine::Ptr<engine::Scene> scene = getSceneWithLayer(queue);
  director().runWithScene(scene);
  queue->startLoad();

  // What is loaded, checked in the order the queue is meant to load it: images from the last one
  // back, then armatures, then atlases.
  auto& textures = engine::TextureCache::instance();
  const std::function<bool()> loaded[] = {
      [&] { return textures.textureForKey("gui/LoadBg.jpg") != nullptr; },
      [&] { return textures.textureForKey("gui/readyBg.jpg") != nullptr; },
      [] { return engine::ArmatureDataManager::instance().isFileAdded("effect/ZJ_DH.ExportJson"); },
      [] {
        return engine::SpriteFrameCache::instance().isSpriteFramesWithFileLoaded(
            "player/RoleIcon.plist");
      },
  };
  std::vector<int> loadedInFrame(std::size(loaded), 0);
  for (int frame = 1; frame <= 40 && !queue->loadFinish(); ++frame) {
    step();
    for (size_t i = 0; i < std::size(loaded); ++i)
      if (!loadedInFrame[i] && loaded[i]()) loadedInFrame[i] = frame;
  }
  EXPECT_TRUE(queue->loadFinish());  // the missing picture counts as done, or the title would stay
  for (size_t i = 0; i < std::size(loaded); ++i) EXPECT_GT(loadedInFrame[i], 0) << i;
  EXPECT_TRUE(std::is_sorted(loadedInFrame.begin(), loadedInFrame.end()));
  EXPECT_LT(loadedInFrame[0], loadedInFrame[1] - 2);  // the missing picture took its turn between
}

TEST_F(StartAndLoadingTest, TheLoadingScreenShowsATipAndTheCurrentCharacter) {
  std::set<int> tipsSeen;
  for (int visit = 0; visit < 6; ++visit) {
    Global::instance().currentRole = visit % 4 + 1;
    engine::Ptr<LoadLayer> screen = LoadLayer::create(LoadMode::kIntoRun);
    director().runWithScene(getSceneWithLayer(screen));
    step();

    auto* tip = dynamic_cast<engine::ui::Label*>(screen->getWidgetByName("TipText"));
    ASSERT_NE(tip, nullptr);
    ASSERT_GE(screen->getTipIndex(), 0);
    ASSERT_LT(screen->getTipIndex(), 15);
    EXPECT_EQ(tip->getText(), kTipsAsShown[screen->getTipIndex()]);
    EXPECT_FLOAT_EQ(tip->getScale(), 1.3f);
    tipsSeen.insert(screen->getTipIndex());

    const char* const names[] = {"Player_mirelda", "Player_quennick", "Player_dorabeth",
                                 "Player_sibbonet"};
    // The figure loads in the background: it joins a few frames in, and then for good.
    engine::Armature* figure = nullptr;
    for (int frame = 0; frame < 6 && !figure; ++frame, step())
      for (const auto& child : screen->getChildren())
        if (auto* armature = dynamic_cast<engine::Armature*>(child.get())) figure = armature;
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getArmatureData().name, names[visit % 4]);
    EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "run");
    EXPECT_EQ(figure->getPosition(), engine::Vec2(1100, 80));
    EXPECT_FLOAT_EQ(figure->getScale(), 0.7f);

    forgetEverythingLoaded();
    clock->advance(1);  // each visit draws its tip anew from the time
  }
  EXPECT_GT(tipsSeen.size(), 1u);
}

TEST_F(StartAndLoadingTest, TheLoadingScreenLeavesForARunOnceEverythingLoaded) {
  director().runWithScene(getSceneWithLayer(LoadLayer::create(LoadMode::kIntoRun)));
  const int frames = stepUntil<GameScene>(300);
  ASSERT_GT(frames, 0) << "the loading screen never left";
  // 0.2 s before loading begins, one frame for each atlas's frames, then the fade's first half.
  EXPECT_GE(frames, 12 + int(runResources().atlases.size()) + 15);
  for (const run::SceneryStrip& strip : run::sceneryStrips())
    EXPECT_NE(engine::TextureCache::instance().textureForKey(strip.image), nullptr) << strip.image;
  // Everything the run draws from is in before it opens: its first frames decode nothing.
  for (const std::string& image : runResources().images)
    EXPECT_NE(engine::TextureCache::instance().textureForKey(image), nullptr) << image;
  for (const std::string& atlas : runResources().atlases)
    EXPECT_TRUE(engine::SpriteFrameCache::instance().isSpriteFramesWithFileLoaded(atlas + ".plist"))
        << atlas;
  EXPECT_TRUE(engine::SpriteFrameCache::instance().getSpriteFrameByName("whiteGrid.png"));
  EXPECT_TRUE(engine::ArmatureDataManager::instance().getArmatureData("kaichang"));
  EXPECT_EQ(audio->count(Kind::PlayMusic, FD_BINARY_DIR "/assets/music/scenebg.ogg"), 1u);
}

// In a window the loading screen also waits for the pictures it loaded to go to the renderer
// ahead, a frame's budget at a time, so that the run's first frame uploads none of them.
TEST_F(StartAndLoadingTest, InAWindowTheLoadingScreenLeavesOnceItsPicturesAreUploaded) {
  auto target = engine::OffscreenTarget::create(64, 64);
  ASSERT_TRUE(target);
  engine::TextureCache& cache = engine::TextureCache::instance();
  cache.uploadAhead(target->sdl(), 0);  // the window's first frame
  director().runWithScene(getSceneWithLayer(LoadLayer::create(LoadMode::kIntoRun)));
  const size_t budget = size_t(1) << 20;  // far slower than the loads
  for (int frame = 0; frame < 3000 && !shown<GameScene>(); ++frame) {
    cache.uploadAhead(target->sdl(), budget);
    step();
  }
  ASSERT_TRUE(shown<GameScene>()) << "the loading screen never left";
  EXPECT_EQ(cache.uploadsAheadPending(), 0u);
  std::vector<std::string> pictures = runResources().images;
  for (const std::string& atlas : runResources().atlases) pictures.push_back(atlas + ".png");
  for (const std::string& picture : pictures) {
    engine::Texture* texture = cache.textureForKey(picture);
    ASSERT_NE(texture, nullptr) << picture;
    EXPECT_TRUE(texture->isUploadedFor(target->sdl())) << picture;
  }
}

// Out of a run, the loading screen drops the run's pictures, loads the menus' and leads on: the
// results take the run's numbers.
TEST_F(StartAndLoadingTest, TheLoadingScreenOutOfARunLoadsTheMenusAndLeadsOn) {
  struct Case {
    int mode;
    std::function<int()> framesToItsScreen;
  } cases[] = {
      {LoadMode::kToModeMenu, [this] { return stepUntil<ChooseModLayer>(300); }},
      {LoadMode::kToResults, [this] { return stepUntil<OverLayer>(300); }},
      {LoadMode::kToReadyScreen, [this] { return stepUntil<MainScene>(300); }},
  };
  for (const Case& c : cases) {
    const int mode = c.mode;
    SCOPED_TRACE(mode);
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("effect/Eff_white.plist");
    // Held, as a sprite left over from the run would: only a release by the atlas's name drops it.
    engine::Ptr<engine::SpriteFrame> held =
        engine::SpriteFrameCache::instance().getSpriteFrameByName("whiteGrid.png");
    ASSERT_TRUE(held);
    engine::Ptr<LoadLayer> loading = LoadLayer::create(mode);
    loading->setNum(321, 1000, false, true, false);
    director().runWithScene(getSceneWithLayer(loading));
    EXPECT_GT(c.framesToItsScreen(), 0) << "the loading screen never left for its screen";
    if (OverLayer* results = shown<OverLayer>()) {  // the run's numbers reached the results
      EXPECT_EQ(results->getDistance(), 321);
      EXPECT_EQ(results->getPerformanceScore(), 1000);
    }
    EXPECT_FALSE(engine::SpriteFrameCache::instance().getSpriteFrameByName("whiteGrid.png"));
    EXPECT_NE(engine::TextureCache::instance().textureForKey("gui/chooseModBg.jpg"), nullptr);
    // Whatever a menu or the results draw with is in before they open: they decode nothing.
    for (const std::string& atlas : menuResources().atlases)
      EXPECT_TRUE(
          engine::SpriteFrameCache::instance().isSpriteFramesWithFileLoaded(atlas + ".plist"))
          << atlas;
    for (const std::string& image : menuResources().images)
      EXPECT_NE(engine::TextureCache::instance().textureForKey(image), nullptr) << image;
    forgetEverythingLoaded();
  }
}

TEST_F(StartAndLoadingTest, FromTheTitleToTheRunTakesTheSameFramesOnEveryLaunch) {
  auto framesToTheRun = [this] {
    director().runWithScene(getSceneWithLayer(StartScene::create()));
    const int title = stepUntil<LoadLayer>(600);
    const int loading = stepUntil<GameScene>(600);
    forgetEverythingLoaded();
    return std::make_pair(title, loading);
  };
  const auto first = framesToTheRun();
  ASSERT_GT(first.first, 0);
  ASSERT_GT(first.second, 0);
  for (int launch = 0; launch < 2; ++launch) EXPECT_EQ(framesToTheRun(), first);
}

}  // namespace
