#pragma once
// Reads armature files (".ExportJson", docs/formats/armature.md).

#include <memory>
#include <string>
#include <string_view>

#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureFileReader {
 public:
  /// Parses the text of the file at `path` (used for messages and to resolve atlas paths).
  /// Malformed input gives null and one warning naming the file and the reason.
  static std::unique_ptr<ArmatureFile> parse(std::string_view text, const std::string& path);
};

}  // namespace engine
