/*
 * Reads numbers and flags out of the stored text through strtod, so text without a leading number
 * gives 0.
 */
#include "engine/base/Value.h"

#include <cstdlib>
#include <cstring>

namespace engine {

double Value::asDouble() const {
  return std::strtod(text_.c_str(), nullptr);
}

float Value::asFloat() const {
  return static_cast<float>(asDouble());
}

int Value::asInt() const {
  double d = asDouble();
  // Written as a negated range test because NaN fails both comparisons; converting it to int would
  // be undefined.
  if (!(d > -2147483648.0 && d < 2147483648.0)) return 0;  // out of range or NaN
  return static_cast<int>(d);
}

bool Value::asBool() const {
  return text_ == "true" || asDouble() != 0;
}

}  // namespace engine
