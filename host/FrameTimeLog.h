#pragma once
// --frame-times: every frame's work time and the screen it showed, written at exit as text (one
// frame a line: "tick<TAB>milliseconds<TAB>screen"), for the frame-time benchmark and for anyone
// chasing a hitch.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace host {

class FrameTimeLog {
 public:
  /// A frame that ended with tick `tick` after `workSeconds` of work, on the running screen.
  void record(uint64_t tick, double workSeconds);
  /// False (with `error` set) when the file cannot be written.
  bool write(const std::string& path, std::string& error) const;

 private:
  struct Frame {
    uint64_t tick;
    double milliseconds;
    int screen;  // index into screens_
  };
  int screenIndex();

  std::vector<Frame> frames_;
  std::vector<std::string> screens_;
  const engine::Node* lastScreenNode_ = nullptr;
  int lastScreen_ = -1;
};

/// The running screen by class name: the scene's own class, or for a plain scene (a layer wrapped
/// in one) its first layer's ("StartScene", "GameScene"); "none" before the first scene.
std::string runningScreenName();

}  // namespace host
