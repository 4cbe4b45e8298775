// The autoplayer meeting the world's objects: it turns missiles away with the defence, jumps clear
// of traps and chasers, and defends against traps where no jump clears them. Each of these hurts a
// runner left to itself.

#include "engine/armature/ArmatureDataManager.h"
#include "run_ui/AutoPlayer.h"
#include "run_ui/GameUILayer.h"
#include "tests/game/support/ObjectWorldFixture.h"

namespace {

class AutoPlayerDefenceTest : public ObjectWorldFixture {
 protected:
  /// Past the tutorial (every button works), with the runner's armature, whose movements end
  /// the defence.
  void SetUp() override {
    ObjectWorldFixture::SetUp();
    Global::instance().isTeached = true;
    engine::ArmatureDataManager::instance().addArmatureFileInfo("player/Player_mirelda.ExportJson");
  }
  static int timesHurt() { return GameScene::shareUILayer()->getTally().hurtCount; }
  static constexpr int kRowSpacing = 150;
  /// Pushpins 150 points apart.
  static std::vector<MapObject> pushpinRow(int count) {
    std::vector<MapObject> row;
    for (int i = 0; i < count; ++i) row.push_back({"enemy", 21, kRowSpacing * i, 128});
    return row;
  }
};

TEST_F(AutoPlayerDefenceTest, DefendsAgainstMissilesAndKeepsClearOfTrapsAndChasers) {
  struct Case {
    const char* what;
    std::vector<MapObject> objects;
    float screenX;  ///< where their map starts
    int hurtsAlone;
    bool defends;  ///< only the defence helps
  };
  const Case cases[] = {
      {"a fork at the runner's chest", {{"fire", 1, 0, 220}}, 1400, 1, true},
      {"a glue pot at its feet", {{"fire", 2, 0, 130}}, 1400, 1, true},
      {"a pillow over its head", {{"fire", 3, 0, 300}}, 1400, 1, true},
      {"a pushpin trap", {{"enemy", 21, 0, 128}}, 1000, 1, false},
      {"an electric leak", {{"enemy", 22, 0, 128}}, 1000, 1, false},
      {"a butter trap", {{"enemy", 23, 0, 128}}, 1000, 1, false},
      {"a gas tank", {{"enemy", 25, 0, 128}}, 1000, 1, false},
      {"a lunging roommate", {{"enemy", 3, 0, 128}}, 1200, 1, false},
      {"pushpins further than a jump goes", pushpinRow(9), 1000, 9, true},
  };
  for (bool autoplay : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (autoplay ? ", autoplayed" : ", left alone"));
      TearDown();
      SetUp();
      startRun();
      const float objectsX = atScreenX(c.screenX);
      addMap(c.objects, objectsX);
      AutoPlayer player;
      for (int frame = 0; frame < 400; ++frame) {
        if (autoplay) player.beforeFrame();
        frames(1);
      }
      EXPECT_EQ(timesHurt(), autoplay ? 0 : c.hurtsAlone);
      if (autoplay) {
        EXPECT_GT(runner()->getPositionX(), objectsX + kRowSpacing * c.objects.size() + 200)
            << "the runner has gone past them";
        EXPECT_EQ(player.defencesPressed() > 0, c.defends);
      }
    }
  }
}

}  // namespace
