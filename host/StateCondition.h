#pragma once
// A condition on one member of the state dump ("inGold == true", "hud.stamina < 50"), for the
// replay's `until` line: a script can hold until the game reaches a moment that no widget marks.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace host {

class StateCondition {
 public:
  enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
  enum class Outcome { Met, NotMet, Ambiguous };

  /// Reads "MEMBER OP VALUE". MEMBER is a member name as --dump-state writes it, or the end of its
  /// path ("stamina", "hud.stamina", "run.hud.stamina"); OP one of == != < <= > >=; VALUE a number,
  /// true, false, null or a word (a class name). On a malformed condition returns nullopt and sets
  /// `reason`.
  static std::optional<StateCondition> parse(const std::string& member, const std::string& op,
                                             const std::string& value, std::string& reason);

  /// Whether `state` meets the condition. `seen` tells what the member was ("inGold: false",
  /// "no member \"inGold\""); when several members end with the name the outcome is Ambiguous and
  /// `seen` lists their paths. A missing member meets nothing (the run may not have begun); one of
  /// another kind than the value (a word against a number) meets only !=; < <= > >= need numbers
  /// on both sides (false and true count as 0 and 1).
  Outcome evaluate(const nlohmann::json& state, std::string& seen) const;

  /// "MEMBER OP VALUE", as parse reads it back.
  std::string text() const;
  const std::string& member() const { return member_; }

 private:
  std::string member_;
  Comparison comparison_ = Comparison::Equal;
  std::string valueText_;
  nlohmann::json value_;  ///< a number, null or a string (true and false become 1 and 0)
};

}  // namespace host
