#include "presentation/SideResources.h"

#include "presentation/AnimationData.h"

namespace {

const std::vector<std::string> kRoommateArmatures = {
    "boss/Boss_hestrafel.ExportJson", "boss/Boss_grumwald.ExportJson",
    "boss/Boss_zorbleck.ExportJson", "boss/Boss_trimbaud.ExportJson"};

// What every menu and board draws from: the UI kit's atlases, its fonts' pages and its number
// strips. Both sides list it, so a screen or a board on either side never decodes it in a frame.
void addUiKit(SideResources& side) {
  side.atlases.insert(side.atlases.end(), {"gui/kit", "gui/kit_boards"});
  side.images.insert(
      side.images.end(),
      {"fonts/kit_title.png", "fonts/kit_plain.png", "fonts/kit_small.png",
       "gui/kit_num_white_large.png", "gui/kit_num_white_small.png", "gui/kit_num_gold_large.png",
       "gui/kit_num_gold_small.png", "gui/kit_num_red_large.png", "gui/kit_num_yellow_small.png",
       "gui/kit_num_green_small.png", "gui/kit_num_blue_small.png"});
}

}  // namespace

const SideResources& runResources() {
  static const SideResources run = [] {
    SideResources side;
    // The loading screen's own figure, the effects and every object of the world: all decoded
    // behind the loading screen, so the run's first frame only builds nodes.
    side.atlases = {"imgs/NewAnimation20",
                    "effect/Eff_white",
                    "plist/actionEffect",
                    "plist/attackBow",
                    "plist/balkBowEffect",
                    "plist/eat",
                    "plist/enemy1Bow",
                    "plist/fireTail",
                    "plist/jump_light",
                    "effect/Eff_electricShock",
                    "effect/Eff_firing",
                    "effect/Eff_fly",
                    "effect/Eff_ice",
                    "effect/Eff_shield",
                    "effect/Eff_blast",
                    "obstacle/item",
                    "obstacle/obstacle_butter",
                    "obstacle/obstacle_creepage",
                    "obstacle/obstacle_dumbbell",
                    "obstacle/obstacle_gastank",
                    "obstacle/obstacle_pushpin",
                    "obstacle/obstacle_static"};
    side.armatures = {"cartoon/kaichang.ExportJson"};
    side.armatures.insert(side.armatures.end(), kRoommateArmatures.begin(),
                          kRoommateArmatures.end());
    // Every picture the scenery strips draw, once (the scenery table must name no other), then
    // the floor tiles of every room.
    side.images = {"bg/scene5_bg.png",     "bg/scene5_mid_0.png",  "bg/scene5_mid_1.png",
                   "bg/scene5_front1.png", "bg/scene5_front0.png", "bg/scene5_front2.png",
                   "bg/scene6_wall.jpg",   "bg/scene6_bg.jpg",     "bg/scene8_wall.jpg",
                   "bg/scene8_bg.jpg",     "bg/scene8_front0.png", "bg/scene7_bg.jpg",
                   "bg/scene7_front0.png", "bg/scene7_mid.png",    "map/tiles.png",
                   "map/tiles6.png",       "map/tiles7.png",       "map/tiles8.png"};
    addUiKit(side);
    return side;
  }();
  return run;
}

const SideResources& menuResources() {
  static const SideResources menus = [] {
    SideResources side{
        // The hub's cards and level map, the shop's and skill board's pieces, as their layouts
        // name them (a layout's atlas decoded as its screen opens costs that screen 30 ms).
        {"player/RoleIcon", "gui/hub", "gui/chooseLevel", "gui/progress"},
        {"gui/readyBg.jpg", "gui/rankBg.jpg", "gui/chooseModBg.jpg"},
        {}};
    addUiKit(side);
    return side;
  }();
  return menus;
}

const std::vector<std::string>& sharedArmatures() {
  static const std::vector<std::string> shared = [] {
    std::vector<std::string> files;
    for (int role = 1; role <= 4; ++role) files.push_back(AnimationData::playerInfo(role)->file);
    files.insert(files.end(), kRoommateArmatures.begin(), kRoommateArmatures.end());
    return files;
  }();
  return shared;
}
