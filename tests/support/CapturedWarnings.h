#pragma once
// Collects the warning lines the engine writes while a test runs (verbose on, stderr captured), so
// that tests can check that bad input gives exactly one warning naming the file and the reason.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace fdtest {

class CapturedWarnings {
 public:
  CapturedWarnings() {
    wasVerbose_ = engine::isVerbose();
    engine::setVerbose(true);
    ::testing::internal::CaptureStderr();
  }
  ~CapturedWarnings() {
    if (!stopped_) stop();
  }

  /// Ends the capture and returns the warning lines (without their "warning: " prefix).
  const std::vector<std::string>& stop() {
    if (stopped_) return lines_;
    stopped_ = true;
    std::string text = ::testing::internal::GetCapturedStderr();
    engine::setVerbose(wasVerbose_);
    const std::string prefix = "warning: ";
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (line.rfind(prefix, 0) == 0) lines_.push_back(line.substr(prefix.size()));
      start = end + 1;
    }
    return lines_;
  }

 private:
  bool wasVerbose_ = false;
  bool stopped_ = false;
  std::vector<std::string> lines_;
};

}  // namespace fdtest
