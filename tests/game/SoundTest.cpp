#include "app/Sound.h"

#include <filesystem>

#include "tests/game/support/GameTestEnvironment.h"

namespace {

using Kind = engine::AudioCall::Kind;
using SoundTest = GameTestEnvironment;

TEST_F(SoundTest, SilentUntilTheSettingIsOn) {
  playMusic("music/uibgm.ogg", true);
  playSound("music/hurt.ogg");
  EXPECT_TRUE(audio->calls().empty());  // keys never written read false

  store().setBoolForKey("isMusic", true);
  store().setBoolForKey("isSound", true);
  playMusic("music/uibgm.ogg", false);
  playSound("music/hurt.ogg");
  ASSERT_EQ(audio->calls().size(), 2u);
  EXPECT_EQ(audio->calls()[0].kind, Kind::PlayMusic);
  EXPECT_FALSE(audio->calls()[0].loop);
  EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{FD_FIXTURES "/music/hurt.ogg"});
}

// The effects decoded at launch are files the game ships, each asked for once, sound on or off
// (a player may turn it on at any time).
TEST_F(SoundTest, EveryEffectTheGamePlaysShipsAndIsDecodedAhead) {
  for (const std::string& sound : gameSounds())
    EXPECT_TRUE(std::filesystem::is_regular_file(FD_BINARY_DIR "/assets/" + sound)) << sound;
  preloadSounds();
  std::vector<std::string> preloaded;
  for (const engine::AudioCall& call : audio->calls()) {
    if (call.kind == Kind::PreloadEffect) preloaded.push_back(call.path);
  }
  std::vector<std::string> expected;
  for (const std::string& sound : gameSounds()) expected.push_back(FD_FIXTURES "/" + sound);
  EXPECT_EQ(preloaded, expected);
}

}  // namespace
