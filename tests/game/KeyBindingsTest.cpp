// The run's keys as a player's keys.txt rebinds them: what each key does afterwards, and which
// lines are reported and ignored.

#include "run_ui/KeyBindings.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/CapturedWarnings.h"

namespace {

// A key and the control it must trigger once the file's text has been applied; None means the key
// does nothing.
struct KeyCheck {
  int key;
  HudControl control;
};

TEST(KeyBindings, AFileRebindsTheControlsItNamesAndReportsLinesItCannotRead) {
  // A key held only by default can be claimed by a line: "defend = Space" takes Space although
  // jump had it. A key already given by an earlier line cannot, so with "jump = K" the line
  // "defend = Down, K" is refused as a whole, and Down stays with defend only through the
  // defaults. Replacing a control's line frees its keys again: after "jump = L" the K is open to
  // defend.
  struct Case {
    const char* name;
    const char* text;
    std::vector<KeyCheck> checks;
    std::vector<std::string> problems;  // the start of each report, in order
  } cases[] = {
      {"no file lines: the defaults",
       "# nothing\n\n",
       {{SDLK_SPACE, HudControl::Jump},
        {SDLK_UP, HudControl::Jump},
        {SDLK_LCTRL, HudControl::Defend},
        {SDLK_p, HudControl::Pause},
        {SDLK_3, HudControl::Offer2},
        {SDLK_j, HudControl::None}},
       {}},
      {"a control's keys replaced, names in any case",
       "jump = j, left shift  # comment\n",
       {{SDLK_j, HudControl::Jump},
        {SDLK_LSHIFT, HudControl::Jump},
        {SDLK_SPACE, HudControl::None},
        {SDLK_DOWN, HudControl::Defend}},
       {}},
      {"a key given away leaves the control that had it by default",
       "jump = Down\n",
       {{SDLK_DOWN, HudControl::Jump},
        {SDLK_s, HudControl::Defend},
        {SDLK_SPACE, HudControl::None}},
       {}},
      {"a key given to a later control leaves the earlier one",
       "prop1 = Space\n",
       {{SDLK_SPACE, HudControl::Offer0}, {SDLK_UP, HudControl::Jump}},
       {}},
      {"two controls swap keys",
       "defend = Space\njump = Down\n",
       {{SDLK_SPACE, HudControl::Defend}, {SDLK_DOWN, HudControl::Jump}},
       {}},
      {"bad lines are ignored, good ones kept",
       "jmp = J\njump Space\ndefend = Bogus Key\npause =\nprop1 = Q\n",
       {{SDLK_q, HudControl::Offer0},
        {SDLK_1, HudControl::None},
        {SDLK_SPACE, HudControl::Jump},
        {SDLK_DOWN, HudControl::Defend},
        {SDLK_p, HudControl::Pause}},
       {"keys.txt:1: no control \"jmp\"", "keys.txt:2: expected",
        "keys.txt:3: no key \"Bogus Key\"", "keys.txt:4: no keys for pause"}},
      {"one key for two controls: the second line is ignored",
       "jump = K\ndefend = Down, K\n",
       {{SDLK_k, HudControl::Jump}, {SDLK_DOWN, HudControl::Defend}},
       {"keys.txt:2: \"K\" is already given"}},
      {"a later line for the same control wins",
       "jump = K\njump = L\ndefend = K\n",
       {{SDLK_l, HudControl::Jump}, {SDLK_k, HudControl::Defend}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case, so every text is applied to the defaults and not to the result of the
    // case before.
    KeyBindings bindings;
    const std::vector<std::string> problems = bindings.apply(c.text, "keys.txt");
    for (const KeyCheck& check : c.checks)
      EXPECT_EQ(bindings.controlFor(check.key), check.control) << SDL_GetKeyName(check.key);
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(problems.size(), c.problems.size());
    // rfind with position 0 can match only at the very start, so a result of 0 means the report
    // begins with the expected text. The rest of its wording is left open.
    for (size_t i = 0; i < problems.size(); ++i)
      EXPECT_EQ(problems[i].rfind(c.problems[i], 0), 0u) << problems[i];
  }
}

// Guards the text offered to players for editing: it must parse without a report and change none
// of the listed keys.
TEST(KeyBindings, TheDefaultFileReadsBackAsTheDefaults) {
  KeyBindings fromFile;
  EXPECT_TRUE(fromFile.apply(KeyBindings::defaultFileText(), "keys.txt").empty());
  const KeyBindings defaults;
  for (int key : {SDLK_SPACE, SDLK_UP, SDLK_w, SDLK_DOWN, SDLK_s, SDLK_x, SDLK_LCTRL, SDLK_p,
                  SDLK_1, SDLK_2, SDLK_3, SDLK_RETURN})
    EXPECT_EQ(fromFile.controlFor(key), defaults.controlFor(key)) << SDL_GetKeyName(key);
}

TEST(KeyBindings, LoadingWritesAFileToEditAndReportsEachBadLineOnce) {
  const std::filesystem::path dir = std::filesystem::path(FD_BINARY_DIR) / "key-bindings-test";
  // Removes what an earlier test run left behind, so that the first load really finds no file and
  // has to write one.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "keys.txt";
  loadKeyBindings(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(KeyBindings::instance().controlFor(SDLK_SPACE), HudControl::Jump);

  // The stream is a temporary that closes at the end of this statement, so the text is in the file
  // before it is loaded.
  std::ofstream(file) << "jump = J\nfly = F\n";
  const auto warnings = testsupport::capturedWarnings([&] { loadKeyBindings(file); });
  EXPECT_EQ(KeyBindings::instance().controlFor(SDLK_j), HudControl::Jump);
  // The line for jump is good and the one for fly is not, so exactly one warning is due.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("keys.txt:2: no control \"fly\""), std::string::npos) << warnings[0];
  // The instance is shared by the whole process. Without this, J would stay bound to jump in tests
  // that run later.
  KeyBindings::instance() = KeyBindings();
}

}  // namespace
