// The ranking screen on the baked layout: the rank from the best score, the rows around the
// player and the places-gained counter, frame by frame.

#include <SDL_keycode.h>

#include "app/RankLadder.h"
#include "app/SceneWithLayer.h"
#include "engine/base/Clock.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "menus/SortLayer.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

// Runs the screen on the baked assets with a clock fixed at one moment and the first character
// chosen, so its contents do not depend on the time of day.
class RankingScreenTest : public GameTestEnvironment {
 protected:
  void SetUp() override {
    GameTestEnvironment::SetUp();
    engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
    engine::setClock(std::make_shared<engine::ManualClock>(1798000000));
    Global::instance().currentRole = 1;
  }
  void TearDown() override {
    // The clock is set for the whole process, so the system clock must be put back or later tests
    // would run on the frozen one.
    engine::setClock(std::make_shared<engine::SystemClock>());
    GameTestEnvironment::TearDown();
  }
  // Stores both values before creating the layer, which works out the rank from them while
  // opening. The local Ptr ends here, so the running scene keeps the screen alive; the returned
  // pointer is valid only until that scene goes or the Director is reset.
  SortLayer* open(int best, int storedRank) {
    store().setIntegerForKey("bestScore", best);
    store().setIntegerForKey("rank", storedRank);
    engine::Ptr<SortLayer> screen = SortLayer::create();
    EXPECT_TRUE(screen);
    director().runWithScene(getSceneWithLayer(screen));
    return screen.get();
  }
  // The named widget must exist and be a LabelAtlas, as the result of the cast is used directly.
  // The two helpers below need their own widget types in the same way.
  static std::string atlasText(SortLayer* screen, const std::string& name) {
    return dynamic_cast<engine::ui::LabelAtlas*>(screen->getWidgetByName(name))->getText();
  }
  static std::string pictureOf(SortLayer* screen, const std::string& name) {
    return dynamic_cast<engine::ui::ImageView*>(screen->getWidgetByName(name))->getPictureName();
  }
  static std::string nameIn(SortLayer* screen, int row) {
    return dynamic_cast<engine::ui::Label*>(
               screen->getWidgetByName("label_name_" + std::to_string(row)))
        ->getText();
  }
};

TEST_F(RankingScreenTest, AFirstBestOf2000CountsFortyPlacesUp) {
  SortLayer* screen = open(2000, 10000);
  // A best of 2000 gives rank 9960, which is 40 places better than the stored 10000. The new rank
  // is saved on opening, while the counter still shows 0.
  EXPECT_EQ(store().getIntegerForKey("rank"), 9960);
  EXPECT_EQ(atlasText(screen, "label_show_rank"), "9960");
  EXPECT_EQ(atlasText(screen, "label_show_rankUp"), "0");
  std::vector<std::string> shown;
  for (int frame = 0; frame < 40; ++frame) {
    frames(1);
    shown.push_back(atlasText(screen, "label_show_rankUp"));
  }
  // The counter climbs two places a frame from 3 to 21, then slows to 22 in the eleventh frame.
  // The remaining 18 places take the next 18 frames, which puts 40 at index 28, where it stays.
  const std::vector<std::string> start = {"3",  "5",  "7",  "9",  "11", "13",
                                          "15", "17", "19", "21", "22"};
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + start.size()), start);
  EXPECT_EQ(shown[28], "40");
  EXPECT_EQ(shown.back(), "40");
}

TEST_F(RankingScreenTest, AnUnchangedBestGainsNothing) {
  // 9960 is already the rank that a best of 2000 earns, so the difference is 0 and the counter has
  // nothing to count.
  SortLayer* screen = open(2000, 9960);
  frames(5);
  EXPECT_EQ(screen->getPlacesGained(), 0);
  EXPECT_EQ(atlasText(screen, "label_show_rankUp"), "0");
}

TEST_F(RankingScreenTest, WhereThePlayersRowSits) {
  struct Case {
    int best, rank, playerRow;
    const char* topRank;
  };
  // The top row's rank is the player's rank minus the player's row: 8001 - 3 = 7998. The player
  // normally sits in the fourth row, but rank 1 has nobody above and takes row 0, and rank 10000
  // has nobody below and takes row 4. A score beyond 499950 still gives rank 1.
  const Case cases[] = {{499950, 1, 0, "1"},
                        {600000, 1, 0, "1"},
                        {99999, 8001, 3, "7998"},
                        {149, 9998, 3, "9995"},
                        {0, 10000, 4, "9996"}};
  for (const Case& c : cases) {
    SortLayer* screen = open(c.best, 10000);
    EXPECT_EQ(screen->getRank(), c.rank) << c.best;
    EXPECT_EQ(atlasText(screen, "label_rank_0"), c.topRank) << c.best;
    EXPECT_EQ(atlasText(screen, "label_rank_" + std::to_string(c.playerRow)),
              std::to_string(c.rank))
        << c.best;
    EXPECT_EQ(atlasText(screen, "label_score_" + std::to_string(c.playerRow)),
              std::to_string(c.best))
        << c.best;
    EXPECT_EQ(nameIn(screen, c.playerRow), "自己") << c.best;
    for (int row = 0; row < 5; ++row) {
      // The bounds hold for all five rows: even around the last place no rank goes past 10000 and
      // no score below 0.
      EXPECT_LE(std::stoi(atlasText(screen, "label_rank_" + std::to_string(row))), 10000);
      EXPECT_GE(std::stoi(atlasText(screen, "label_score_" + std::to_string(row))), 0);
      if (row == c.playerRow) continue;
      const std::string name = nameIn(screen, row);
      EXPECT_GE(name.size(), 2u);
      EXPECT_LE(name.size(), 8u);
      // std::isupper is undefined for negative values, so the char is made unsigned first.
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    }
    // Ends the running scene so that the next case can start its own; the screen pointer must not
    // be used after this.
    engine::Director::reset();
  }
}

// The player's row wears the current character's face (the fourth shares the first's) and its
// gold background; every row's gender mark follows its face, the player's row too: the third face
// (Mimi, the third character) is a woman.
TEST_F(RankingScreenTest, RowsShowFacesWithTheirGenderMarksAndThePlayersCharacter) {
  struct Case {
    int role;
    const char *face, *mark;
  };
  const Case cases[] = {{1, "kit_portrait1.png", "kit_glyph_male.png"},
                        {2, "kit_portrait2.png", "kit_glyph_male.png"},
                        {3, "kit_portrait3.png", "kit_glyph_female.png"},
                        {4, "kit_portrait1.png", "kit_glyph_male.png"}};
  for (const Case& c : cases) {
    // Has to be set before the screen opens, as the portrait and the player's row are filled in
    // from it.
    Global::instance().currentRole = c.role;
    SortLayer* screen = open(99999, 10000);  // the player in the fourth row
    EXPECT_EQ(pictureOf(screen, "img_show_icon"), c.face) << c.role;
    for (int row = 0; row < 5; ++row) {
      const std::string r = std::to_string(row);
      const std::string face = pictureOf(screen, "icon_" + r);
      const std::string mark = pictureOf(screen, "gender_" + r);
      if (row == 3) {
        EXPECT_EQ(face, c.face) << c.role;
        EXPECT_EQ(mark, c.mark) << c.role;
        EXPECT_EQ(pictureOf(screen, "img_" + r), "kit_row_gold.png") << c.role;
        continue;
      }
      // The faces of the other rows are not fixed by the test; it only demands that each mark
      // agrees with the face beside it.
      EXPECT_EQ(mark, face == "kit_portrait3.png" ? "kit_glyph_female.png" : "kit_glyph_male.png")
          << face;
      EXPECT_EQ(pictureOf(screen, "img_" + r), "kit_row.png") << row;
    }
    engine::Director::reset();
  }
  // The chosen character lives in a global that outlasts this test, so the first one is put back.
  Global::instance().currentRole = 1;
}

// By keys: Enter puts the rank-up badge away as a touch does, then the focus is on Close.
TEST_F(RankingScreenTest, EnterPutsTheBadgeAwayThenPressesClose) {
  SortLayer* screen = open(2000, 10000);
  frames(2);
  // Queues press and release together and runs one frame, so each call amounts to one complete key
  // stroke.
  auto press = [] {
    director().getKeyboardDispatcher().queueKey(SDLK_RETURN, true);
    director().getKeyboardDispatcher().queueKey(SDLK_RETURN, false);
    frames(1);
  };
  press();
  // Leaves the badge time to shrink; only then are its scale of 0 and the move of the focus
  // checked.
  frames(20);
  EXPECT_EQ(screen->getWidgetByName("btn_show")->getScale(), 0);
  EXPECT_EQ(screen->getKeyFocus().focused(), screen->getWidgetByName("btn_close"));
  press();
  EXPECT_FALSE(screen->getWidgetByName("btn_close")->isTouchEnabled()) << "Close was pressed";
}

}  // namespace
