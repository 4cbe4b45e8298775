/*
 * Checks the window settings text in both directions. A table feeds texts to applyWindowSettings,
 * which changes the settings it is given and returns its reports, and both results are compared. A
 * second test passes the output of windowSettingsText back through it.
 */
#include "host/WindowSettings.h"

#include <gtest/gtest.h>

using engine::DesignFit;
using host::WindowSettings;

TEST(WindowSettings, LinesSetTheirSettingAndBadOnesAreReportedAndIgnored) {
  struct Case {
    const char* name;
    const char* text;
    WindowSettings expected;
    // Matched by position, so list them in line order, counting lines from 1.
    std::vector<std::string> problems;  // the start of each report
  } cases[] = {
      {"empty: as designed", "", {1280, 768, false, DesignFit::kExactFit}, {}},
      {"everything",
       "fit = letterbox\nsize = 1600x900  # mine\nfullscreen = yes\n",
       {1600, 900, true, DesignFit::kLetterbox},
       {}},
      {"bad values keep the setting",
       "fit = wide\nsize = 10x10\nsize = 1600\nfullscreen = maybe\nsize = 800x600\n",
       {800, 600, false, DesignFit::kExactFit},
       {"window.txt:1: fit is", "window.txt:2: size is", "window.txt:3: size is",
        "window.txt:4: fullscreen is"}},
      {"unknown names and lines without =",
       "vsync = on\nletterbox\n",
       {1280, 768, false, DesignFit::kExactFit},
       {"window.txt:1: no setting \"vsync\"", "window.txt:2: expected"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowSettings settings;
    const auto problems = host::applyWindowSettings(c.text, "window.txt", settings);
    EXPECT_EQ(settings, c.expected);
    // Stops here on a mismatch, because the loop indexes both lists with one i.
    ASSERT_EQ(problems.size(), c.problems.size());
    for (size_t i = 0; i < problems.size(); ++i)
      EXPECT_EQ(problems[i].rfind(c.problems[i], 0), 0u) << problems[i];
  }
}

TEST(WindowSettings, TheWrittenFileReadsBackTheSame) {
  for (const WindowSettings& kept :
       {WindowSettings{}, WindowSettings{1600, 900, true, DesignFit::kLetterbox}}) {
    // The size differs from both kept values, so a size that failed to come back would show.
    WindowSettings read{640, 480, false, DesignFit::kExactFit};
    EXPECT_TRUE(host::applyWindowSettings(host::windowSettingsText(kept), "w", read).empty());
    EXPECT_EQ(read, kept);
  }
}
