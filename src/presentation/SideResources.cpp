#include "presentation/SideResources.h"

#include "presentation/AnimationData.h"

namespace {

const std::vector<std::string> kRoommateArmatures = {
    "boss/Boss_hestrafel.ExportJson", "boss/Boss_grumwald.ExportJson",
    "boss/Boss_zorbleck.ExportJson", "boss/Boss_trimbaud.ExportJson"};

}  // namespace

const SideResources& runResources() {
  static const SideResources run = [] {
    SideResources side;
    side.atlases = {"imgs/NewAnimation20", "effect/Eff_white"};
    side.armatures = {"cartoon/kaichang.ExportJson"};
    side.armatures.insert(side.armatures.end(), kRoommateArmatures.begin(),
                          kRoommateArmatures.end());
    // Every picture the scenery strips draw, once (the scenery table must name no other).
    side.images = {"bg/scene5_bg.png",     "bg/scene5_mid_0.png",  "bg/scene5_mid_1.png",
                   "bg/scene5_front1.png", "bg/scene5_front0.png", "bg/scene5_front2.png",
                   "bg/scene6_wall.jpg",   "bg/scene6_bg.jpg",     "bg/scene8_wall.jpg",
                   "bg/scene8_bg.jpg",     "bg/scene8_front0.png", "bg/scene7_bg.jpg",
                   "bg/scene7_front0.png", "bg/scene7_mid.png"};
    return side;
  }();
  return run;
}

const SideResources& menuResources() {
  static const SideResources menus{
      {"player/RoleIcon"}, {"gui/readyBg.jpg", "gui/rankBg.jpg", "gui/chooseModBg.jpg"}, {}};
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
