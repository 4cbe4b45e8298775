// Compiled with the execution character set GBK: every literal here is stored as GBK.
#include "texts/HubTexts.h"

namespace texts {

const char* const kReachGoal = "到达终点";
const char* const kNoEnergy = "能量不足，每10分钟恢复1点";
const char* const kNoCoins = "金币不足";
const char* const kNoDiamonds = "钻石不足";
const char* const kUnlockFirst = "请先解锁角色";
const char* const kComingSoon = "敬请期待";
const char* const kShopComingSoon = "商店即将开放";
const char* const kScreenComingSoon = "即将开放，敬请期待";

}  // namespace texts
