#pragma once
// Runs a piece of code with verbose logging on and hands back the warning lines it wrote, so tests
// can check that a bad file gives exactly one warning naming the file and the reason.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testsupport {

template <class F>
std::vector<std::string> capturedWarnings(F&& code) {
  engine::setVerbose(true);
  testing::internal::CaptureStderr();
  code();
  std::string text = testing::internal::GetCapturedStderr();
  engine::setVerbose(false);
  std::vector<std::string> warnings;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("warning: ", 0) == 0) warnings.push_back(line);
  }
  return warnings;
}

}  // namespace testsupport
