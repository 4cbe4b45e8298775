/*
 * Feeds text to the reader and checks what comes out: bones, displays, atlases and movements from
 * a good fixture, poses sampled from its tracks, and null with a single warning for malformed
 * input. The good text is read from disk, while the bad ones are put together in place from JSON
 * fragments. The name given to parse() need not match the file the text came from: its folder
 * leads the atlas paths and the whole name appears in warnings.
 */
#include "engine/armature/ArmatureFileReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/CapturedWarnings.h"

namespace engine {
namespace {

// A file that can't be opened gives an empty string, which the reader rejects as invalid JSON, so
// a lost fixture shows up at the caller's ASSERT_TRUE.
std::string fixtureText(const std::string& name) {
  std::ifstream in(std::string(FD_FIXTURES) + "/armature/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ArmatureFileReader, ReadsBonesDisplaysAndMovements) {
  auto file =
      ArmatureFileReader::parse(fixtureText("two_bone.ExportJson"), "player/two.ExportJson");
  ASSERT_TRUE(file);
  // The atlas is named relative to the armature file, so the folder "player/" of the name passed
  // in goes in front of it.
  EXPECT_EQ(file->atlases, std::vector<std::string>{"player/two_bone.plist"});
  ASSERT_EQ(file->armatures.size(), 1u);
  const ArmatureData& a = *file->armatures[0];
  EXPECT_EQ(a.name, "two_bone");
  ASSERT_EQ(a.bones.size(), 2u);
  // The parent is an index into bones. As a bone may only name a parent listed before it, the
  // index is lower than the bone's own.
  EXPECT_EQ(a.bones[1].parent, 0);
  EXPECT_EQ(a.bones[1].displays.size(), 2u);
  EXPECT_EQ(a.bones[1].pivot, Vec2(0, 0.5f));
  EXPECT_EQ(a.drawOrder, (std::vector<int>{1, 0}));  // the arm has the lower z
  const MovementData* jump = a.movement("jump");
  ASSERT_TRUE(jump);
  EXPECT_FALSE(jump->loop);
  EXPECT_EQ(jump->duration, 6);
  // The last arm keyframe names nothing and keeps the values of the one before.
  const auto& arm = jump->tracks[1];
  ASSERT_EQ(arm.size(), 3u);
  EXPECT_EQ(arm[2].pose.display, 1);
  EXPECT_EQ(arm[0].easing, TweenEasing::None);
  EXPECT_TRUE(a.movement("run")->loop);
  EXPECT_EQ(a.movement("fly"), nullptr);
}

TEST(ArmatureFileReader, SamplesKeyframesWithTheirEasing) {
  auto file = ArmatureFileReader::parse(fixtureText("two_bone.ExportJson"), "two.ExportJson");
  ASSERT_TRUE(file);
  const ArmatureData& a = *file->armatures[0];
  // The pose a track without keyframes falls back to, as the last check shows.
  BonePose neutral;
  const auto& runArm = a.movement("run")->tracks[1];
  // The arm stands at 90° on frame 2, so frames 1 and 3 lie halfway up and halfway down.
  EXPECT_FLOAT_EQ(MovementData::sampleTrack(runArm, 1, neutral).rotation, 45);
  EXPECT_FLOAT_EQ(MovementData::sampleTrack(runArm, 3, neutral).rotation, 45);
  // Frame 9 is past the end of the four-frame "run", so the last keyframe's pose is returned and
  // the track doesn't wrap around.
  EXPECT_FLOAT_EQ(MovementData::sampleTrack(runArm, 9, neutral).rotation, 0);  // clamped
  const auto& jumpArm = a.movement("jump")->tracks[1];
  // A display index can't be blended: at 2.9 the earlier key still counts, and the switch happens
  // exactly on the key at frame 3.
  EXPECT_EQ(MovementData::sampleTrack(jumpArm, 2.9f, neutral).display, 0);  // display holds
  EXPECT_EQ(MovementData::sampleTrack(jumpArm, 3, neutral).display, 1);
  EXPECT_TRUE(MovementData::sampleTrack({}, 1, neutral).display == neutral.display);
}

TEST(ArmatureFileReader, MalformedFilesGiveNullAndOneWarning) {
  // A valid bone for the movement cases, so that the movement is the only thing wrong with their
  // text.
  const std::string bone = R"({"name":"b","displays":["a.png"]})";
  // Encloses the fragments in a file with one armature named "x". Either list may be empty:
  // wrap(bone, "") has one bone and no movements.
  auto wrap = [](const std::string& bones, const std::string& movements) {
    return R"({"format":"flatmate-armature","armatures":[{"name":"x","bones":[)" + bones +
           R"(],"movements":[)" + movements + "]}]}";
  };
  struct Case {
    const char* what;
    std::string text;
    // A part of the expected warning, not its full wording. The version and frame rate cases also
    // have an empty armature list, yet must be reported for their own fault, so those fields have
    // to be judged before the list.
    const char* reason;
  } cases[] = {
      {"not JSON", "{\"format\":", "not valid JSON"},
      {"empty", "", "not valid JSON"},
      {"wrong format", R"({"format":"other","armatures":[]})", "format"},
      {"no armature", R"({"format":"flatmate-armature","armatures":[]})", "no armature"},
      {"future version", R"({"format":"flatmate-armature","version":2,"armatures":[]})", "version"},
      {"bad frame rate", R"({"format":"flatmate-armature","frameRate":0,"armatures":[]})",
       "frameRate"},
      {"unknown parent", wrap(R"({"name":"b","parent":"zz"})", ""), "parent"},
      {"parent listed later", wrap(R"({"name":"a","parent":"b"},{"name":"b"})", ""), "parent"},
      {"duplicate bone", wrap(bone + "," + bone, ""), "twice"},
      {"display out of range", wrap(R"({"name":"b","displays":["a.png"],"display":1})", ""),
       "display"},
      {"number as text", wrap(R"({"name":"b","x":"3"})", ""), "\"x\" is not a number"},
      {"negative duration", wrap(bone, R"({"name":"m","duration":-1})"), "negative"},
      {"unknown bone", wrap(bone, R"({"name":"m","duration":2,"bones":{"q":[]}})"), "unknown bone"},
      {"first key not at 0", wrap(bone, R"({"name":"m","duration":2,"bones":{"b":[{"frame":1}]}})"),
       "frame 0"},
      {"keys out of order",
       wrap(bone,
            R"({"name":"m","duration":4,"bones":{"b":[{"frame":0},{"frame":3},{"frame":2}]}})"),
       "increasing"},
      {"key beyond duration",
       wrap(bone, R"({"name":"m","duration":2,"bones":{"b":[{"frame":0},{"frame":5}]}})"),
       "beyond"},
      {"unknown easing",
       wrap(bone, R"({"name":"m","duration":2,"bones":{"b":[{"frame":0,"easing":"wobble"}]}})"),
       "easing"},
      {"opacity too high",
       wrap(bone, R"({"name":"m","duration":2,"bones":{"b":[{"frame":0,"opacity":300}]}})"),
       "opacity"},
      {"duplicate movement", wrap(bone, R"({"name":"m","duration":1},{"name":"m","duration":1})"),
       "twice"},
  };
  for (const auto& c : cases) {
    // Declared outside the lambda so that the result is still there once the warnings have been
    // captured.
    std::unique_ptr<ArmatureFile> file;
    auto warnings = testsupport::capturedWarnings(
        [&] { file = ArmatureFileReader::parse(c.text, "boss/bad.ExportJson"); });
    EXPECT_FALSE(file) << c.what;
    // Has to be fatal because the lines below read warnings[0].
    ASSERT_EQ(warnings.size(), 1u) << c.what;
    EXPECT_NE(warnings[0].find("boss/bad.ExportJson"), std::string::npos) << c.what;
    EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << c.what << ": " << warnings[0];
  }
}

}  // namespace
}  // namespace engine
