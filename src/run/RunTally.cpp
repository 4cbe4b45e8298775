/*
 * Picks the tally counter that a target's type selects and passes it to isTargetMet with the
 * threshold; only the score is compared here.
 */
#include "run/RunTally.h"

#include "app/LevelTaskTemplateManager.h"

bool isRunTargetMet(int type, int value, const RunTally& tally) {
  switch (static_cast<TargetKind>(type)) {
    case TargetKind::Score:
      // The score must exceed the threshold by more than the tolerance: for 500, a score of 500
      // fails and 500.5 passes.
      return tally.score - static_cast<float>(value) > 1e-7f;
    case TargetKind::CopperCoins:
      return isTargetMet(type, tally.copperCount, value);
    case TargetKind::SilverCoins:
      return isTargetMet(type, tally.silverCount, value);
    case TargetKind::GoldCoins:
      return isTargetMet(type, tally.goldCount, value);
    case TargetKind::AnyBadges:
      return isTargetMet(type, tally.badgeCount, value);
    case TargetKind::Jumps:
      return isTargetMet(type, tally.jumpsMade, value);
    case TargetKind::TimesHurt:
      return isTargetMet(type, tally.hurtCount, value);
  }
  return false;
}
