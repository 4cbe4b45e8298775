#pragma once
// The shop's, the skills' and the character screen's texts, stored in GBK: pass them through
// GBKToUTF8 before display. The patterns take one number.

namespace texts {

extern const char* const kShopEnergyOffer;  ///< "energy x%d"
extern const char* const kShopCoinOffer;    ///< "%d coins"
extern const char* const kSkillPower;       ///< power +%d
extern const char* const kSkillScore;       ///< performance +%d%%
extern const char* const kSkillCoins;       ///< coins +%d%%
extern const char* const kSkillNames[8];    ///< the eight skills, by number
extern const char* const kSkillEffects[8];  ///< what each skill does, one short line
extern const char* const
    kUnlockRoleFirst;  ///< the character screen's warning (level-up, equipment)
extern const char* const kUnlockRoleFirstBang;  ///< the same, for the super level-up
extern const char* const kRoleNames[4];         ///< characters 1…4
extern const char* const kRoleLines[4];         ///< a line of character for each
extern const char* const kEquipNames[3];        ///< shoes, weapon, ornament

}  // namespace texts
