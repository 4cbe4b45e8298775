/*
 * Parses a condition on one member of a JSON document and tests it. parse checks the three words
 * and stores the wanted value in a normal form, in which true and false are 1.0 and 0.0 and
 * numbers are doubles. evaluate searches the document for members whose path ends with the stored
 * name, brings the single match into the same form and compares the two. evaluate stores nothing
 * in the condition, so one condition can be tested against a fresh document each time.
 */
#include "host/StateCondition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "host/ParseNumber.h"

namespace host {
namespace {

using Comparison = StateCondition::Comparison;
using json = nlohmann::json;

constexpr size_t kMostSeenCharacters = 80;  // a whole object would flood the error line

struct ComparisonName {
  Comparison comparison;
  const char* text;
};
constexpr ComparisonName kComparisons[] = {
    {Comparison::Equal, "=="},  {Comparison::NotEqual, "!="},
    {Comparison::Less, "<"},    {Comparison::LessOrEqual, "<="},
    {Comparison::Greater, ">"}, {Comparison::GreaterOrEqual, ">="},
};

// Empty parts are kept: "a..b" gives a, an empty part and b, and an empty name gives one empty
// part. isMemberName relies on this to refuse both.
std::vector<std::string> splitPath(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t dot; (dot = name.find('.', start)) != std::string::npos; start = dot + 1)
    parts.push_back(name.substr(start, dot - start));
  parts.push_back(name.substr(start));
  return parts;
}

bool isMemberName(const std::string& name) {
  for (const std::string& part : splitPath(name)) {
    if (part.empty()) return false;
    for (char c : part) {
      // The cast is needed because std::isalnum is undefined for negative char values.
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
  }
  return true;
}

std::string joined(const std::vector<std::string>& path) {
  std::string text;
  for (const std::string& part : path) text += (text.empty() ? "" : ".") + part;
  return text;
}

// Every member (objects' members, depth first) whose path ends with `tail`.
void findMembers(const json& node, std::vector<std::string>& path,
                 const std::vector<std::string>& tail,
                 std::vector<std::pair<std::string, const json*>>& found) {
  // Arrays end the search here, so a member of an object inside an array is not found.
  if (!node.is_object()) return;
  for (const auto& [key, value] : node.items()) {
    path.push_back(key);
    // Whole parts are compared from the end backwards, so "hud.stamina" matches run.hud.stamina
    // but "mina" does not. The size test comes first because std::equal would otherwise read past
    // a shorter path.
    if (path.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), path.rbegin()))
      found.emplace_back(joined(path), &value);
    findMembers(value, path, tail, found);
    path.pop_back();
  }
}

// Booleans compare as the numbers 0 and 1; numbers as doubles; other kinds as they are.
json comparable(const json& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
  if (value.is_number()) return value.get<double>();
  return value;
}

bool compare(const json& member, Comparison comparison, const json& wanted) {
  const json have = comparable(member);  // members of different kinds are never equal
  switch (comparison) {
    case Comparison::Equal:
      return have == wanted;
    case Comparison::NotEqual:
      return have != wanted;
    default:
      break;
  }
  // An ordering against a word or null is false both ways: a null member meets neither < 5 nor >=
  // 5.
  if (!have.is_number() || !wanted.is_number()) return false;
  const double a = have.get<double>(), b = wanted.get<double>();
  switch (comparison) {
    case Comparison::Less:
      return a < b;
    case Comparison::LessOrEqual:
      return a <= b;
    case Comparison::Greater:
      return a > b;
    default:
      return a >= b;
  }
}

}  // namespace

std::optional<StateCondition> StateCondition::parse(const std::string& member,
                                                    const std::string& op, const std::string& value,
                                                    std::string& reason) {
  if (!isMemberName(member)) {
    reason = "\"" + member + "\" is not a state member name (names and dots)";
    return std::nullopt;
  }
  StateCondition condition;
  condition.member_ = member;
  const ComparisonName* found = nullptr;
  for (const ComparisonName& c : kComparisons) {
    if (op == c.text) found = &c;
  }
  if (!found) {
    reason = "\"" + op + "\" is not a comparison (== != < <= > >=)";
    return std::nullopt;
  }
  condition.comparison_ = found->comparison;
  if (value.empty()) {
    reason = "a comparison needs a value";
    return std::nullopt;
  }
  // The text as typed is kept beside the value so that text() writes "true" and not 1.0.
  condition.valueText_ = value;
  if (value == "true" || value == "false") {
    condition.value_ = value == "true" ? 1.0 : 0.0;
  } else if (value == "null") {
    condition.value_ = nullptr;
  } else if (auto number = parseNumber<double>(value); number && std::isfinite(*number)) {
    condition.value_ = *number;
  } else {
    condition.value_ = value;
  }
  // Checked on the stored value, so "inGold >= true" passes with 1.0 while "scene < Menu" is
  // refused.
  const bool ordered =
      found->comparison != Comparison::Equal && found->comparison != Comparison::NotEqual;
  if (ordered && !condition.value_.is_number()) {
    reason = op + " needs a number, not \"" + value + "\"";
    return std::nullopt;
  }
  return condition;
}

StateCondition::Outcome StateCondition::evaluate(const json& state, std::string& seen) const {
  std::vector<std::pair<std::string, const json*>> found;
  std::vector<std::string> path;
  findMembers(state, path, splitPath(member_), found);
  if (found.empty()) {
    seen = "no member \"" + member_ + "\"";
    return Outcome::NotMet;
  }
  // With both hud.stamina and run.stamina present, "stamina" is ambiguous and "hud.stamina" is
  // not, so a longer path in the script settles it.
  if (found.size() > 1) {
    seen = "\"" + member_ + "\" is";
    for (size_t i = 0; i < found.size(); ++i) seen += (i ? ", " : " ") + found[i].first;
    return Outcome::Ambiguous;
  }
  std::string value = found[0].second->dump();
  if (value.size() > kMostSeenCharacters) value = value.substr(0, kMostSeenCharacters) + "…";
  seen = member_ + ": " + value;
  return compare(*found[0].second, comparison_, value_) ? Outcome::Met : Outcome::NotMet;
}

std::string StateCondition::text() const {
  for (const ComparisonName& c : kComparisons) {
    if (c.comparison == comparison_) return member_ + " " + c.text + " " + valueText_;
  }
  // The table has a row for each Comparison, so this is reached only if one is added without a
  // row.
  return member_;
}

}  // namespace host
