#include "app/Sound.h"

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

}  // namespace
