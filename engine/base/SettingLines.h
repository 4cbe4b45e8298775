#pragma once
// Small text files a player edits by hand (keys.txt, window.txt): one "name = value" a line,
// '#' starts a comment, blank lines are skipped. A line that cannot be used is reported with its
// file and line number and ignored, so one typo never costs the rest of the file.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `text` without the spaces, tabs and carriage returns around it.
std::string trimmedText(std::string_view text);

/// Applies one line's trimmed name and value; returns the reason when it cannot (empty: used).
using SettingLineApply =
    std::function<std::string(const std::string& name, const std::string& value)>;

/// Calls `apply` for every "name = value" line of `text`. Returns one message per refused line,
/// "FILE:LINE: reason; line ignored"; a line without '=' is refused as not being `expectedForm`.
std::vector<std::string> readSettingLines(std::string_view text, const std::string& fileName,
                                          const std::string& expectedForm,
                                          const SettingLineApply& apply);

}  // namespace engine
