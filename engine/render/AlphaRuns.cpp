/*
 * Splits each row of a picture into runs by the alpha byte of its pixels, on first request, and
 * appends them to one shared array; a per-row entry remembers where its runs begin and how many
 * there are.
 */
#include "engine/render/AlphaRuns.h"

#include <algorithm>

namespace engine {
namespace {

AlphaRuns::Kind kindOf(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0) return AlphaRuns::Kind::kClear;
  return alpha == 255 ? AlphaRuns::Kind::kOpaque : AlphaRuns::Kind::kMixed;
}

}  // namespace

AlphaRuns::AlphaRuns(const SDL_Surface* picture) : picture_(picture), rows_(size_t(picture->h)) {}

std::span<const AlphaRuns::Run> AlphaRuns::row(int y) {
  Row& runs = rows_[size_t(y)];
  if (runs.count == 0) measure(y);
  return {runs_.data() + runs.first, runs.count};
}

void AlphaRuns::measureRows(int first, int end) {
  end = std::min(end, int(rows_.size()));
  for (int y = std::max(first, 0); y < end; ++y) row(y);
}

void AlphaRuns::measure(int y) {
  const auto* pixels = reinterpret_cast<const uint32_t*>(
      static_cast<const uint8_t*>(picture_->pixels) + y * picture_->pitch);
  const size_t first = runs_.size();
  for (int x = 0; x < picture_->w;) {
    const Kind kind = kindOf(pixels[x]);
    int end = x + 1;
    while (end < picture_->w && kindOf(pixels[end]) == kind) ++end;
    // Of 20 pixels, 5 clear, 10 opaque and 5 clear, the runs end at 5 (mixed), 15 (opaque) and 20
    // (mixed); 3 clear then 4 half-clear pixels join into one mixed run ending at 7.
    const Kind counted = end - x < kShortestRun ? Kind::kMixed : kind;
    // A run of the same kind as the one before it in this row joins it.
    if (runs_.size() > first && runs_.back().kind == counted) {
      runs_.back().end = end;
    } else {
      runs_.push_back({end, counted});
    }
    x = end;
  }
  rows_[size_t(y)] = {uint32_t(first), uint32_t(runs_.size() - first)};
}

}  // namespace engine
