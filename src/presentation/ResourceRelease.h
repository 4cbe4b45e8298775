#pragma once
// Releasing what a side of the game (menus or run) loaded, by the names it was loaded with.

#include <string>

/// Removes the frames the atlas `plist` added to the sprite-frame cache.
void releasePlist(const std::string& plist);
/// Removes the armature file's data (and its atlases) from the armature data store.
void releaseJson(const std::string& armatureFile);
/// Removes the one sprite frame named exactly `name`.
void releaseImage(const std::string& name);
