#pragma once
// Music and effects as the player's settings allow: silent while "isMusic" / "isSound" is off
// (both read false until the first-run values exist).

#include <string>
#include <vector>

/// Starts `path` as background music when "isMusic" is on.
void playMusic(const std::string& path, bool loop);
/// Plays `path` once as an effect when "isSound" is on.
void playSound(const std::string& path);
/// Every effect the game plays, decoded in the background at launch: the first of each to play
/// would otherwise decode it in its frame.
const std::vector<std::string>& gameSounds();
void preloadSounds();
