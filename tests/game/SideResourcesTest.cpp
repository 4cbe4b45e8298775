#include "presentation/SideResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "presentation/AnimationData.h"
#include "run/RoomGround.h"
#include "run/SceneryTable.h"

namespace {

// The run's list is data apart from the scenery table and the rooms' floors: a picture they draw
// but the list misses would be decoded in the middle of the run, a picture listed twice loads
// twice, one nothing draws loads in vain. The rest is the UI kit, which both sides list.
TEST(SideResources, TheRunLoadsEverySceneryAndFloorPictureOnceAndNoOther) {
  std::set<std::string> drawn;
  for (const run::SceneryStrip& strip : run::sceneryStrips()) drawn.insert(strip.image);
  for (int room = 1; room <= 4; ++room) drawn.insert(run::roomTilesetImage(room));
  const std::vector<std::string>& listed = runResources().images;
  const std::vector<std::string>& menus = menuResources().images;
  for (const std::string& image : listed)
    if (std::find(menus.begin(), menus.end(), image) != menus.end()) drawn.insert(image);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), drawn);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
}

// Menus and boards on both sides draw from the UI kit: each side has it in before it opens.
TEST(SideResources, BothSidesLoadTheUiKit) {
  for (const SideResources* side : {&runResources(), &menuResources()}) {
    for (const char* atlas : {"gui/kit", "gui/kit_boards"})
      EXPECT_NE(std::find(side->atlases.begin(), side->atlases.end(), atlas), side->atlases.end())
          << atlas;
    EXPECT_NE(std::find(side->images.begin(), side->images.end(), "fonts/kit_title.png"),
              side->images.end());
  }
}

// Whichever way the loading screen goes, every character's armature is released, so a character
// changed in the menus never finds the one before it still loaded.
TEST(SideResources, BothWaysReleaseEveryCharacter) {
  const std::vector<std::string>& shared = sharedArmatures();
  for (int role = 1; role <= 4; ++role) {
    const std::string file = AnimationData::playerInfo(role)->file;
    EXPECT_NE(std::find(shared.begin(), shared.end(), file), shared.end()) << file;
  }
}

}  // namespace
