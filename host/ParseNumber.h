#pragma once
// Numbers in command-line options and replay scripts: the whole text must be the number.

#include <charconv>
#include <optional>
#include <string_view>

namespace host {

/// The number `text` spells (int, unsigned or float), or nullopt when it is empty, has anything
/// before or after the number, or is out of range for T.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace host
