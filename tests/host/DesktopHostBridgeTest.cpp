/*
 * Calls the exported host functions with a DesktopHostBridge installed or with none, and checks
 * what they return, ask or log. The bridge slot and the director are shared by the whole process,
 * so the fixture empties the one and resets the other after each test.
 */
#include "host/DesktopHostBridge.h"

#include <gtest/gtest.h>

#include "app/HostExports.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace {

class DesktopHostBridgeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    setHostBridge(nullptr);
    engine::Director::reset();
  }
};

TEST_F(DesktopHostBridgeTest, GetSoundServesTheHostOptionAndFallsBackToOn) {
  EXPECT_EQ(GetSound(), 1);  // no host
  for (int preference : {0, 1, DesktopHostBridge::kKeepPlayerSettings}) {
    setHostBridge(std::make_shared<DesktopHostBridge>(preference, nullptr));
    EXPECT_EQ(GetSound(), preference);
  }
}

TEST_F(DesktopHostBridgeTest, QuitGameEndsTheLoopOnlyWhenThePlayerAgrees) {
  // Refusal goes first because the director is not reset between the rounds: once the player
  // agrees it has ended, and hasEnded() could no longer be false.
  for (bool agrees : {false, true}) {
    std::string asked;
    setHostBridge(std::make_shared<DesktopHostBridge>(2, [&](const std::string& question) {
      asked = question;
      return agrees;
    }));
    QuitGame();
    EXPECT_EQ(asked, "Leave the game?");
    EXPECT_EQ(engine::Director::instance().hasEnded(), agrees);
  }
}

TEST_F(DesktopHostBridgeTest, QuitGameWithoutAHostDoesNothing) {
  QuitGame();
  EXPECT_FALSE(engine::Director::instance().hasEnded());
}

TEST_F(DesktopHostBridgeTest, ResultExportsLogTheirLinesAndChangeNothing) {
  engine::setVerbose(true);
  ::testing::internal::CaptureStderr();
  Java_com_velmarisk_sdk_SdkManager_GetLotteryResult(nullptr, nullptr, 1, 2);
  Java_com_velmarisk_sdk_SdkManager_GetInfoResult(nullptr, nullptr, 3);
  Java_com_velmarisk_sdk_SdkManager_GetRedeemResult(nullptr, nullptr, 4);
  std::string log = ::testing::internal::GetCapturedStderr();
  engine::setVerbose(false);
  // The comparison is exact, so three calls must give just these two lines, in this order.
  EXPECT_EQ(log,
            "getLotteryResult Error : choujiangLayer is Null\n"
            "sendInfo error: (loadingLayer==null)!\n");
  EXPECT_FALSE(engine::Director::instance().hasEnded());
}

}  // namespace
