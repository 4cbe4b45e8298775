#pragma once
// Where a picture is clear, opaque or in between, row by row: drawing it blended can then skip its
// clear stretches and copy its opaque ones instead of reading and mixing every pixel below (the
// rooms' scenery strips are mostly clear). Rows are looked at the first time they are asked for,
// on one thread: a draw that several threads run asks for its rows with measureRows first, and
// row() then only reads. Every row's runs lie in one array, in the order the rows were measured
// (top to bottom for a picture measured whole), so that drawing row after row reads on.

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class AlphaRuns {
 public:
  enum class Kind : uint8_t { kClear, kOpaque, kMixed };
  struct Run {
    int end;  ///< one past its last pixel; it starts where the run before it ends (or at 0)
    Kind kind;
  };
  /// Clear or opaque stretches shorter than this count as mixed: blending them costs less than
  /// stopping for them.
  static constexpr int kShortestRun = 8;

  /// For `picture` (ARGB8888, borrowed: it must outlive the runs and keep its pixels).
  explicit AlphaRuns(const SDL_Surface* picture);
  /// The runs of row `y` covering the whole width, in order; valid until another row is measured.
  std::span<const Run> row(int y);
  /// Looks at rows [first, end) (cut to the picture) not looked at yet.
  void measureRows(int first, int end);

 private:
  struct Row {
    uint32_t first = 0, count = 0;  ///< in runs_; no runs until measured
  };
  void measure(int y);
  const SDL_Surface* picture_;
  std::vector<Row> rows_;
  std::vector<Run> runs_;
};

}  // namespace engine
