// Armature files: the reader must turn any bytes into an armature or null, and whatever it accepts
// must play without faults.

#include <cstdint>
#include <string_view>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto file = engine::ArmatureFileReader::parse(text, "fuzz.ExportJson");
  if (!file) return 0;
  for (const auto& armature : file->armatures) {
    engine::ArmatureAnimation animation(nullptr, armature);
    for (int m = 0; m < animation.getMovementCount(); ++m) {
      animation.playByIndex(m, m % 3, m % 2 ? 7 : -1, m % 3 - 1, m % engine::kTweenEasingCount);
      for (int frame = 0; frame < 20; ++frame) animation.update(1.f / 60);
    }
  }
  return 0;
}
