/*
 * Checks where the host looks for its data and its assets. The environment values and the
 * directories come in as arguments, so no test has to change the process's environment. Assets
 * take two steps: assetCandidates lists places in order of preference, then findAssets picks the
 * first that exists.
 */
#include "host/HostPaths.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(HostPaths, DataDirectoryFollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {"/data", "/home/ann", fs::path("/data/flatmate-dash")},
      {"relative/dir", "/home/ann", fs::path("/home/ann/.local/share/flatmate-dash")},  // ignored
      {"", "/home/ann", fs::path("/home/ann/.local/share/flatmate-dash")},
      {nullptr, "/home/ann", fs::path("/home/ann/.local/share/flatmate-dash")},
      {nullptr, nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::defaultDataDir(c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

TEST(HostPaths, AssetsNextToTheBinaryComeBeforeTheMovedPrefixThenTheConfiguredOne) {
  const fs::path root = fs::path(FD_BINARY_DIR) / "host-paths-test";
  // Directories left by an earlier run would make the "nothing found" check fail.
  fs::remove_all(root);
  const auto candidates = host::assetCandidates(root / "staged/bin", root / "prefix");
  ASSERT_EQ(candidates.size(), 3u);
  // Paths compare by their text, so the candidate has to be written without a "bin/.." in it.
  EXPECT_EQ(candidates[1], root / "staged/share/flatmate-dash/assets");
  EXPECT_EQ(candidates[2], root / "prefix/share/flatmate-dash/assets");
  EXPECT_FALSE(host::findAssets(candidates));

  // Created from last to first, so each new directory must win over those already there.
  fs::create_directories(candidates[2]);
  EXPECT_EQ(host::findAssets(candidates), candidates[2]);
  fs::create_directories(candidates[1]);
  EXPECT_EQ(host::findAssets(candidates), candidates[1]);
  fs::create_directories(candidates[0]);
  EXPECT_EQ(host::findAssets(candidates), root / "staged/bin/assets");
}
