#include "engine/render/AlphaRuns.h"

#include <algorithm>

namespace engine {
namespace {

AlphaRuns::Kind kindOf(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0) return AlphaRuns::Kind::kClear;
  return alpha == 255 ? AlphaRuns::Kind::kOpaque : AlphaRuns::Kind::kMixed;
}

// Appends [start, end) of `kind`, joining it to the last run when that is of the same kind.
void append(std::vector<AlphaRuns::Run>& runs, int end, AlphaRuns::Kind kind) {
  if (!runs.empty() && runs.back().kind == kind) {
    runs.back().end = end;
  } else {
    runs.push_back({end, kind});
  }
}

}  // namespace

AlphaRuns::AlphaRuns(const SDL_Surface* picture) : picture_(picture), rows_(size_t(picture->h)) {}

const std::vector<AlphaRuns::Run>& AlphaRuns::row(int y) {
  if (rows_[size_t(y)].empty()) measure(y);
  return rows_[size_t(y)];
}

void AlphaRuns::measureRows(int first, int end) {
  end = std::min(end, int(rows_.size()));
  for (int y = std::max(first, 0); y < end; ++y) row(y);
}

void AlphaRuns::measure(int y) {
  const auto* pixels = reinterpret_cast<const uint32_t*>(
      static_cast<const uint8_t*>(picture_->pixels) + y * picture_->pitch);
  std::vector<Run>& runs = rows_[size_t(y)];
  for (int x = 0; x < picture_->w;) {
    const Kind kind = kindOf(pixels[x]);
    int end = x + 1;
    while (end < picture_->w && kindOf(pixels[end]) == kind) ++end;
    append(runs, end, end - x < kShortestRun ? Kind::kMixed : kind);
    x = end;
  }
  runs.shrink_to_fit();
}

}  // namespace engine
