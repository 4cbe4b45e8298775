/*
 * Writes a replay file through one output stream: open puts the header down first, then each
 * record call appends one formatted event.
 */
#include "host/InputRecorder.h"

#include <cerrno>
#include <cstring>

namespace host {

std::unique_ptr<InputRecorder> InputRecorder::open(const std::string& path, std::string& error) {
  std::unique_ptr<InputRecorder> recorder(new InputRecorder());
  recorder->out_.open(path, std::ios::trunc);
  if (recorder->out_) recorder->out_ << kReplayHeader << '\n' << std::flush;
  // This one check covers a failed open and a failed header write.
  if (!recorder->out_) {
    error = "cannot write the recording to " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return recorder;
}

void InputRecorder::record(const ReplayEvent& event) {
  out_ << formatReplayEvent(event) << '\n' << std::flush;
}

}  // namespace host
