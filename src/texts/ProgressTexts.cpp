// Compiled with the execution character set GBK: every literal here is stored as GBK.
#include "texts/ProgressTexts.h"

namespace texts {

// Supplies the shop, skill and character texts as constants. The patterns take one int each
// through printf-style formatting, and the arrays count from 0, so character 1 is at index 0.
const char* const kShopEnergyOffer = "能量x%d";
const char* const kShopCoinOffer = "%d钱币";
const char* const kSkillPower = "体力+%d";
// The doubled %% prints one percent sign: 15 gives +15%.
const char* const kSkillScore = "表现+%d%%";
const char* const kSkillCoins = "金币+%d%%";
const char* const kSkillNames[8] = {"开局冲刺", "死亡冲刺", "冲刺时间", "弹跳",
                                    "点金手",   "表现",     "体力",     "金币加成"};
// Parallel to kSkillNames, so reorder both together. The single % is plain text: these are not
// format strings.
const char* const kSkillEffects[8] = {"开局飞行秒数", "倒下后飞行秒数", "冲刺道具秒数",
                                      "弹跳持续秒数", "点金持续秒数",   "分数加成%",
                                      "体力上限",     "金币加成%"};
const char* const kUnlockRoleFirst = "请先解锁角色";
const char* const kUnlockRoleFirstBang = "请先解锁角色!";
const char* const kRoleNames[4] = {"小跑", "阿乐", "米米", "大飞"};
const char* const kRoleLines[4] = {"早起的室友，从不迟到", "爱笑的室友，分数更高",
                                   "精明的室友，金币更多", "全能的室友，样样都强"};
const char* const kEquipNames[3] = {"跑鞋", "武器", "饰品"};

}  // namespace texts
