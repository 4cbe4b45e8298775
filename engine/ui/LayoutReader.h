#pragma once
// Reads layout files (docs/formats/layout.md) into widget descriptions.

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/LayoutData.h"

namespace engine::ui {

class LayoutReader {
 public:
  /// Parses the text of the layout at `path` (named in messages). Malformed input gives null and
  /// one warning naming the file and the reason.
  static std::unique_ptr<LayoutData> parse(std::string_view text, const std::string& path);
};

}  // namespace engine::ui
