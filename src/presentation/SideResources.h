#pragma once
// What each side of the game (the menus, the run) loads on its way in and releases on its way out,
// as data: the loading screen executes these lists and knows no file itself.

#include <string>
#include <vector>

struct SideResources {
  /// Atlases by name without extension: "name.png" loads in the background, then "name.plist"
  /// adds its frames.
  std::vector<std::string> atlases;
  /// Pictures by texture-cache key, loaded in the background.
  std::vector<std::string> images;
  /// Armature files, loaded at once.
  std::vector<std::string> armatures;
};

/// The run's side: every atlas its world, objects and effects draw from, its cartoon and the
/// roommates' armatures, every scenery picture once. The running character's armature is not
/// listed: it follows the global currentRole.
const SideResources& runResources();
/// The menus' side: their backgrounds and the character icons. Both sides also list the UI kit.
const SideResources& menuResources();
/// Armature files that either side may hold (every character's, every roommate's): leaving
/// either side releases them all.
const std::vector<std::string>& sharedArmatures();
