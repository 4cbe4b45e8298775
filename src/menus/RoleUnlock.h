#pragma once
// Owning and unlocking the four characters, as the ready screen and the character screen both
// offer it. The unlock table says which character costs diamonds; the others are unlocked by
// choosing to.

#include <string>

struct PlayerLockTemplate;

class RoleUnlock {
 public:
  static constexpr int kRoleCount = 4;

  /// Whether character 1…4 is owned ("isBuyRole%d"); anything else is never owned.
  static bool isOwned(int role);
  /// The unlock record of character 1…4, or null.
  static const PlayerLockTemplate* record(int role);
  /// The price shown beside the unlock button: the diamonds, or "" for a free character.
  static std::string priceText(int role);
  /// Unlocks the character if the diamonds cover it (subtracting them) and makes it the chosen
  /// one ("playerType"). False, with nothing written, when it is owned already or unaffordable.
  static bool tryUnlock(int role);
  /// `role` + step (±1), wrapping round 1…4.
  static int neighbour(int role, int step);
};
