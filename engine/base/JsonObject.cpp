/*
 * Each getter runs the same steps: an optional member is first tested with has, required finds it,
 * its type is checked, and only then is it converted. Failures go through fail, which puts where_
 * in front of the message, so nested views should be given a telling name. parseJsonText turns the
 * library's parse error into the same exception type, so a caller needs one catch for both.
 */
#include "engine/base/JsonObject.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
// array() and object() return references, so an absent member needs a value that outlives the
// call.
const nlohmann::json kEmptyArray = nlohmann::json::array();
const nlohmann::json kNull;
}  // namespace

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

void JsonObject::requireFormat(const char* format, int version) const {
  // "format" is read without a fallback, so a file lacking it fails inside string() before the
  // comparison.
  if (string("format") != format) fail("\"format\" is not " + inQuotes(format));
  if (integer("version", version) != version) fail("unsupported version");
}

nlohmann::json parseJsonText(std::string_view text) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw JsonFormatError("not valid JSON (at byte " + std::to_string(e.byte) + ")");
  }
}

JsonObject::JsonObject(const nlohmann::json& value, std::string where)
    : value_(&value), where_(std::move(where)) {
  // `where` has been moved from by now; fail reads the member where_ instead.
  if (!value.is_object()) fail("is not an object");
}

void JsonObject::fail(const std::string& message) const {
  throw JsonFormatError(where_ + ": " + message);
}

const nlohmann::json& JsonObject::required(const char* key) const {
  // Uses find because operator[] on a const json must not be given a missing key.
  auto it = value_->find(key);
  if (it == value_->end()) fail(inQuotes(key) + " is missing");
  return *it;
}

float JsonObject::number(const char* key, float fallback) const {
  // A member that is present but null does not get the fallback: it fails the type check.
  return has(key) ? number(key) : fallback;
}

float JsonObject::number(const char* key) const {
  const auto& v = required(key);
  if (!v.is_number()) fail(inQuotes(key) + " is not a number");
  double d = v.get<double>();
  // Checked while still a double, since converting a value beyond float's range is undefined: 1e39
  // fails here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    fail(inQuotes(key) + " is out of range");
  }
  return static_cast<float>(d);
}

int JsonObject::integer(const char* key, int fallback) const {
  if (!has(key)) return fallback;
  const auto& v = required(key);
  if (!v.is_number()) fail(inQuotes(key) + " is not a number");
  double d = v.get<double>();
  // Going through double accepts 3.0 as 3, rejects 3.5, and catches 3000000000 instead of letting
  // it wrap.
  if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max()) {
    fail(inQuotes(key) + " is not a whole number in range");
  }
  return static_cast<int>(d);
}

bool JsonObject::boolean(const char* key, bool fallback) const {
  if (!has(key)) return fallback;
  const auto& v = required(key);
  if (!v.is_boolean()) fail(inQuotes(key) + " is not true or false");
  return v.get<bool>();
}

std::string JsonObject::string(const char* key, const std::string& fallback) const {
  return has(key) ? string(key) : fallback;
}

std::string JsonObject::string(const char* key) const {
  const auto& v = required(key);
  if (!v.is_string()) fail(inQuotes(key) + " is not a string");
  return v.get<std::string>();
}

const nlohmann::json& JsonObject::array(const char* key) const {
  if (!has(key)) return kEmptyArray;
  const auto& v = required(key);
  if (!v.is_array()) fail(inQuotes(key) + " is not an array");
  return v;
}

const nlohmann::json& JsonObject::object(const char* key) const {
  // The JsonObject constructor rejects null, so test the result before wrapping it in a view.
  if (!has(key)) return kNull;
  const auto& v = required(key);
  if (!v.is_object()) fail(inQuotes(key) + " is not an object");
  return v;
}

}  // namespace engine
