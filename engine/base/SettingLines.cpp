/*
 * Turns hand-edited "name = value" text into calls of a callback, one per usable line, and gathers
 * the reasons for refused lines as messages that carry file name and line number.
 */
#include "engine/base/SettingLines.h"

#include <sstream>

namespace engine {

std::string trimmedText(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> readSettingLines(std::string_view text, const std::string& fileName,
                                          const std::string& expectedForm,
                                          const SettingLineApply& apply) {
  std::vector<std::string> problems;
  std::stringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line in the file.
    ++number;
    // Without a '#', find returns npos and the whole line is kept. A '#' inside a value cuts it
    // too.
    line = trimmedText(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    // Only the first '=' splits: "a = b=c" gives the name "a" and the value "b=c".
    const size_t equals = line.find('=');
    const std::string reason =
        equals == std::string::npos
            ? "expected \"" + expectedForm + "\""
            : apply(trimmedText(line.substr(0, equals)), trimmedText(line.substr(equals + 1)));
    if (!reason.empty())
      problems.push_back(fileName + ":" + std::to_string(number) + ": " + reason +
                         "; line ignored");
  }
  return problems;
}

}  // namespace engine
