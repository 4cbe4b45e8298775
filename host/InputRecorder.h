#pragma once
// --record: writes the input the platform queues, line by line, in the replay format. Each line is
// flushed as it is written, so a crash keeps everything up to it.

#include <fstream>
#include <memory>
#include <string>

#include "host/ReplayScript.h"

namespace host {

class InputRecorder {
 public:
  /// Creates `path` and writes the header; null (with `error` set) when it cannot be written.
  static std::unique_ptr<InputRecorder> open(const std::string& path, std::string& error);
  void record(const ReplayEvent& event);

 private:
  InputRecorder() = default;
  std::ofstream out_;
};

}  // namespace host
