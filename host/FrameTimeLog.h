#pragma once
// --frame-times: every frame's work time, the screen it showed and the board open over it, written
// at exit as text (one frame a line: "tick<TAB>milliseconds<TAB>screen<TAB>board<TAB>seconds",
// the board "-" when none is open, the seconds when the frame was recorded on the monotonic clock,
// which `perf record -k mono` stamps its samples with), for the frame-time benchmark and for
// anyone chasing a hitch.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace host {

class FrameTimeLog {
 public:
  /// Names the board open over the running screen (a string that lives as long as the process,
  /// such as a literal), or returns null when none is; the game knows its boards, the host does
  /// not.
  using BoardNamer = std::function<const char*()>;

  explicit FrameTimeLog(BoardNamer boardNamer = {}) : boardNamer_(std::move(boardNamer)) {}
  /// A frame that ended with tick `tick` after `workSeconds` of work, on the running screen.
  void record(uint64_t tick, double workSeconds);
  /// False (with `error` set) when the file cannot be written.
  bool write(const std::string& path, std::string& error) const;

 private:
  struct Frame {
    uint64_t tick;
    double milliseconds;
    int screen;         // index into screens_
    double recordedAt;  // seconds, monotonic clock
  };
  int screenIndex();

  BoardNamer boardNamer_;
  std::vector<Frame> frames_;
  std::vector<std::string> screens_;  // "screen<TAB>board"
  const engine::Node* lastScreenNode_ = nullptr;
  std::string lastScreenName_;
  const char* lastBoard_ = nullptr;
  int lastScreen_ = -1;
};

/// Sets the namer of the boards for the frame-time logs made after it (the game's host does).
void setFrameTimeBoardNamer(FrameTimeLog::BoardNamer namer);
/// The namer set by setFrameTimeBoardNamer (empty when none was).
const FrameTimeLog::BoardNamer& frameTimeBoardNamer();

/// The running screen by class name: the scene's own class, or for a plain scene (a layer wrapped
/// in one) its first layer's ("StartScene", "GameScene"); "none" before the first scene.
std::string runningScreenName();

}  // namespace host
