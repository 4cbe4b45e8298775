/*
 * Turns armature JSON into an ArmatureFile, checking it on the way down: parse() calls readFile(),
 * which goes through armatures to bones, then movements, tracks and keyframes. Bones come before
 * movements because tracks are indexed by bone and checked against the bone's displays. Bad input
 * is reported through JsonObject::fail, and the code after such a call relies on it not returning.
 * One bad field therefore rejects the whole file.
 */
#include "engine/armature/ArmatureFileReader.h"

#include <algorithm>
#include <set>

#include "engine/assets/FileUtils.h"
#include "engine/base/JsonObject.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
constexpr const char* kFormatName = "flatmate-armature";
constexpr int kFormatVersion = 1;

int readDisplayIndex(const JsonObject& obj, int fallback, size_t displayCount) {
  int display = obj.integer("display", fallback);
  // −1 (no display) passes even for an empty list; with 3 displays, −1 to 2 pass and 3 fails. The
  // cast matters: compared as unsigned, −1 would become a huge number and be refused.
  if (display < -1 || display >= static_cast<int>(displayCount)) {
    obj.fail("display " + std::to_string(display) + " is not one of its " +
             std::to_string(displayCount) + " displays");
  }
  return display;
}

// `armature` holds only the bones read so far. Looking the parent up there enforces the
// parents-first order and rules out cycles, including a bone that names itself.
BoneData readBone(const JsonObject& obj, const ArmatureData& armature) {
  BoneData bone;
  bone.name = obj.string("name");
  if (bone.name.empty()) obj.fail("a bone has an empty name");
  if (armature.boneIndex(bone.name) >= 0) obj.fail("bone name is used twice");
  std::string parent = obj.string("parent", "");
  if (!parent.empty()) {
    bone.parent = armature.boneIndex(parent);
    if (bone.parent < 0) obj.fail("parent " + inQuotes(parent) + " is not an earlier bone");
  }
  for (const auto& d : obj.array("displays")) {
    if (!d.is_string()) obj.fail("a display is not a sprite-frame name");
    bone.displays.push_back(d.get<std::string>());
  }
  bone.setup = {obj.number("x", 0),
                obj.number("y", 0),
                obj.number("rotation", 0),
                obj.number("scaleX", 1),
                obj.number("scaleY", 1),
                255,
                0};
  // Without displays the fallback is −1, as 0 would fail the range check.
  bone.setup.display = readDisplayIndex(obj, bone.displays.empty() ? -1 : 0, bone.displays.size());
  bone.z = obj.integer("z", 0);
  bone.pivot = {obj.number("pivotX", 0.5f), obj.number("pivotY", 0.5f)};
  return bone;
}

/// A keyframe; absent fields keep the values of `previous`.
BoneKeyFrame readKeyFrame(const JsonObject& obj, const BoneKeyFrame& previous,
                          const BoneData& bone) {
  BoneKeyFrame key;
  key.frame = obj.number("frame");
  // Values carry over field by field: after a keyframe with x 10, one that gives only y still has
  // x 10.
  const BonePose& p = previous.pose;
  key.pose = {obj.number("x", p.x),
              obj.number("y", p.y),
              obj.number("rotation", p.rotation),
              obj.number("scaleX", p.scaleX),
              obj.number("scaleY", p.scaleY),
              obj.number("opacity", p.opacity),
              0};
  if (key.pose.opacity < 0 || key.pose.opacity > 255) obj.fail("opacity is not within 0–255");
  key.pose.display = readDisplayIndex(obj, p.display, bone.displays.size());
  // Easing is not carried over: a keyframe that names none is linear, whatever the previous one
  // used.
  std::string easing = obj.string("easing", "linear");
  auto curve = tweenEasingFromName(easing);
  if (!curve) obj.fail("unknown easing " + inQuotes(easing));
  key.easing = *curve;
  return key;
}

std::vector<BoneKeyFrame> readTrack(const nlohmann::json& frames, const BoneData& bone,
                                    const JsonObject& movement, float duration) {
  if (!frames.is_array())
    movement.fail("the keyframes of bone " + inQuotes(bone.name) + " are not an array");
  std::vector<BoneKeyFrame> track;
  BoneKeyFrame previous;
  // The first keyframe inherits neutral values (offset 0, scale 1, opacity 255) but the setup
  // pose's display, because BonePose::compose takes the display from the keyframe alone.
  previous.pose.display = bone.setup.display;
  for (const auto& f : frames) {
    JsonObject obj(f, movement.where() + ", bone " + inQuotes(bone.name) + ", keyframe " +
                          std::to_string(track.size()));
    BoneKeyFrame key = readKeyFrame(obj, previous, bone);
    if (track.empty() && key.frame != 0) obj.fail("the first keyframe is not at frame 0");
    // Equal frames are refused as well: MovementData::sampleTrack divides by the distance between
    // neighbouring keyframes and searches them in ascending order.
    if (!track.empty() && key.frame <= track.back().frame) obj.fail("frames are not increasing");
    // A keyframe exactly on the duration is allowed; with duration 0, only one at frame 0 fits.
    if (key.frame > duration) obj.fail("frame lies beyond the duration");
    track.push_back(key);
    previous = key;
  }
  return track;
}

MovementData readMovement(const JsonObject& obj, const ArmatureData& armature) {
  MovementData movement;
  movement.name = obj.string("name");
  if (armature.movement(movement.name)) obj.fail("movement name is used twice");
  movement.duration = obj.number("duration");
  if (movement.duration < 0) obj.fail("duration is negative");
  movement.loop = obj.boolean("loop", false);
  // Every bone gets a track, so bones the movement does not mention have an empty one and indexing
  // by bone stays valid.
  movement.tracks.resize(armature.bones.size());
  const auto& bones = obj.object("bones");
  if (bones.is_null()) return movement;
  for (const auto& [boneName, frames] : bones.items()) {
    int index = armature.boneIndex(boneName);
    if (index < 0) obj.fail("animates unknown bone " + inQuotes(boneName));
    movement.tracks[index] = readTrack(frames, armature.bones[index], obj, movement.duration);
  }
  return movement;
}

std::vector<int> drawOrderOf(const std::vector<BoneData>& bones) {
  std::vector<int> order(bones.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Stability keeps list order among equal z: bones with z 1, 0, 1 give the order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return bones[a].z < bones[b].z; });
  return order;
}

std::shared_ptr<const ArmatureData> readArmature(const JsonObject& obj, float frameRate) {
  auto armature = std::make_shared<ArmatureData>();
  armature->name = obj.string("name");
  armature->frameRate = frameRate;
  for (const auto& b : obj.array("bones")) {
    // The number of bones read so far is this bone's zero-based index, which the messages use
    // because its name may be missing or wrong.
    JsonObject bone(b, "armature " + inQuotes(armature->name) + ", bone " +
                           std::to_string(armature->bones.size()));
    armature->bones.push_back(readBone(bone, *armature));
  }
  for (const auto& m : obj.array("movements")) {
    JsonObject movement(m, "armature " + inQuotes(armature->name) + ", movement " +
                               std::to_string(armature->movements.size()));
    armature->movements.push_back(readMovement(movement, *armature));
  }
  // Computed once the bone list is complete, since it holds one index per bone.
  armature->drawOrder = drawOrderOf(armature->bones);
  return armature;
}

std::unique_ptr<ArmatureFile> readFile(const nlohmann::json& root, const std::string& path) {
  JsonObject obj(root, "top level");
  obj.requireFormat(kFormatName, kFormatVersion);
  auto file = std::make_unique<ArmatureFile>();
  file->path = path;
  file->frameRate = obj.number("frameRate", 60);
  if (file->frameRate <= 0) obj.fail("\"frameRate\" is not positive");
  for (const auto& a : obj.array("atlases")) {
    if (!a.is_string()) obj.fail("an atlas is not a file name");
    file->atlases.push_back(FileUtils::directoryOf(path) + a.get<std::string>());
  }
  std::set<std::string> names;
  for (const auto& a : obj.array("armatures")) {
    auto armature = readArmature(JsonObject(a, "armature"), file->frameRate);
    // Names must be unique within one file only; a clash between files is settled in
    // ArmatureDataManager::install.
    if (!names.insert(armature->name).second) obj.fail("armature name is used twice");
    file->armatures.push_back(std::move(armature));
  }
  if (file->armatures.empty()) obj.fail("holds no armature");
  return file;
}
}  // namespace

std::unique_ptr<ArmatureFile> ArmatureFileReader::parse(std::string_view text,
                                                        const std::string& path) {
  // Both the reader's own format errors and the JSON library's exceptions end here as a warning
  // and null; the partly built file is freed as the exception unwinds.
  try {
    return readFile(parseJsonText(text), path);
  } catch (const JsonFormatError& e) {
    logWarning(path + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    logWarning(path + ": " + e.what());
  }
  return nullptr;
}

}  // namespace engine
