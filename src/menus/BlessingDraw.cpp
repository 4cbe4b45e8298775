#include "menus/BlessingDraw.h"

int blessingForRoll(int roll) {
  // The lowest roll that gives each blessing from 8 down to 2; anything lower gives 1.
  constexpr int kThresholds[] = {951, 901, 851, 751, 601, 451, 251};
  int blessing = kBlessingKinds;
  for (int threshold : kThresholds) {
    if (roll >= threshold) return blessing;
    --blessing;
  }
  return 1;
}

int drawBlessing(int previous, const RandomSource& random) {
  int blessing = 0;
  do {
    blessing = blessingForRoll(static_cast<int>(random() % 1000));
  } while (blessing == previous);
  return blessing;
}
