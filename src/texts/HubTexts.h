#pragma once
// The hub's own messages, stored in GBK: pass them through GBKToUTF8 before display.

namespace texts {

extern const char* const kReachGoal;         ///< the first target of every level
extern const char* const kNoEnergy;          ///< a start refused for want of energy
extern const char* const kNoCoins;           ///< a purchase refused for want of coins
extern const char* const kNoDiamonds;        ///< an unlock refused for want of diamonds
extern const char* const kUnlockFirst;       ///< a start refused: the character is not owned
extern const char* const kComingSoon;        ///< what is not offered yet (the 25th level)
extern const char* const kShopComingSoon;    ///< the shop shortcut until the shop opens
extern const char* const kScreenComingSoon;  ///< the menu buttons whose screens come later

}  // namespace texts
