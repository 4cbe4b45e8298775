#pragma once
// Reads the size a frame of a baked atlas is drawn at, for tests that hold the art to the sizes the
// game's rules are planned with.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/SpriteSheet.h"

namespace testsupport {

/// The untrimmed size of `frame` in the baked atlas `atlas` ("obstacle/item.plist"); none when the
/// atlas or the frame is missing (the test says which).
inline std::optional<engine::Size> bakedFrameSize(const std::string& atlas,
                                                  const std::string& frame) {
  std::ifstream in(std::string(FD_BINARY_DIR) + "/assets/" + atlas);
  if (!in) {
    ADD_FAILURE() << "the asset bake writes " << atlas;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<engine::SpriteSheet> sheet = engine::SpriteSheet::parse(text.str(), atlas);
  if (!sheet) {
    ADD_FAILURE() << atlas << " does not parse";
    return std::nullopt;
  }
  auto found = std::find_if(sheet->frames.begin(), sheet->frames.end(),
                            [&](const engine::SpriteSheetFrame& f) { return f.name == frame; });
  if (found == sheet->frames.end()) {
    ADD_FAILURE() << atlas << " has no frame " << frame;
    return std::nullopt;
  }
  return found->originalSize;
}

}  // namespace testsupport
