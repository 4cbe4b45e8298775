#pragma once
// Typed, checked access to the members of a JSON object, for the engine's JSON file parsers
// (armatures, layouts). Every failed check throws JsonFormatError with a message that says where
// and what; a parser catches it once at the top, logs it with the file name and yields null.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

class JsonFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// `s` between double quotes, as messages name keys and names.
std::string inQuotes(std::string_view s);

/// Parses `text` as JSON; throws JsonFormatError (with the byte position) when it is not JSON.
nlohmann::json parseJsonText(std::string_view text);

/// A view of one JSON object. `where` names it in messages ("bone \"hip\""). Borrowed: the JSON
/// value must outlive the view.
class JsonObject {
 public:
  /// Throws when `value` is not an object.
  JsonObject(const nlohmann::json& value, std::string where);

  bool has(const char* key) const { return value_->contains(key); }
  /// Optional members: `fallback` when absent, an error when present with the wrong type.
  float number(const char* key, float fallback) const;
  int integer(const char* key, int fallback) const;
  bool boolean(const char* key, bool fallback) const;
  std::string string(const char* key, const std::string& fallback) const;
  /// Required members.
  float number(const char* key) const;
  std::string string(const char* key) const;
  /// An array member (empty when absent); an error when present and not an array.
  const nlohmann::json& array(const char* key) const;
  /// An object member; an error when present and not an object. Null JSON when absent.
  const nlohmann::json& object(const char* key) const;
  /// Checks the "format" and "version" members that head each of our JSON file formats (a missing
  /// version counts as `version`).
  void requireFormat(const char* format, int version) const;
  /// Throws JsonFormatError("<where>: <message>").
  [[noreturn]] void fail(const std::string& message) const;

  const std::string& where() const { return where_; }
  const nlohmann::json& json() const { return *value_; }

 private:
  const nlohmann::json& required(const char* key) const;
  const nlohmann::json* value_;
  std::string where_;
};

}  // namespace engine
