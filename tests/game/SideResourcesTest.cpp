#include "presentation/SideResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The atlas names ("gui/NAME" of a quoted "gui/NAME.plist") a layout's text mentions.
std::vector<std::string> atlasesNamedIn(const std::string& text) {
  std::vector<std::string> names;
  for (size_t end = text.find(".plist\""); end != std::string::npos;
       end = text.find(".plist\"", end + 1)) {
    const size_t start = text.rfind('"', end);
    if (start != std::string::npos) names.push_back(text.substr(start + 1, end - start - 1));
  }
  return names;
}

// A screen's layout draws from atlases it names; one the loading screen did not load is decoded
// as the screen opens (the mode menu's first frame took 35 ms so). The menus' side lists every
// atlas any layout names, the run's boards drawing only from the UI kit that both sides list.
TEST(SideResources, TheMenusLoadEveryAtlasALayoutDrawsFrom) {
  const std::vector<std::string>& listed = menuResources().atlases;
  int layouts = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(FD_SOURCE_DIR) / "assets/gui")) {
    const std::string file = entry.path().filename().string();
    if (file.rfind("ui_", 0) != 0 || entry.path().extension() != ".json") continue;
    ++layouts;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& atlas : atlasesNamedIn(text))
      EXPECT_NE(std::find(listed.begin(), listed.end(), atlas), listed.end())
          << file << " draws from " << atlas;
  }
  EXPECT_GT(layouts, 10);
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
