#pragma once
// A property value kept as the text it was written with (map object properties, atlas metadata).
// Numbers read back exactly as written: a property "type" of 13 reads "13".

#include <map>
#include <string>

namespace engine {

class Value {
 public:
  Value() = default;
  Value(std::string text) : text_(std::move(text)) {}
  Value(const char* text) : text_(text) {}

  const std::string& asString() const { return text_; }
  /// The leading integer of the text (a decimal part is dropped: "12.7" reads 12); 0 when none.
  int asInt() const;
  /// The leading number of the text; 0 when none.
  float asFloat() const;
  double asDouble() const;
  /// "true", "1" (or any non-zero number) read true; everything else false.
  bool asBool() const;
  bool isNull() const { return text_.empty(); }
  bool operator==(const Value&) const = default;

 private:
  std::string text_;
};

/// Properties by name, in name order.
using ValueMap = std::map<std::string, Value>;

}  // namespace engine
