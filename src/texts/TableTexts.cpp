// Compiled with -fexec-charset=GBK: the literals below are stored as GBK bytes.
#include "texts/TableTexts.h"

namespace texts {
namespace {

// Holds the wording of the level targets and temporary tasks in two tables, each read through a
// lookup that turns numbers counted from 1 into indexes and answers an unknown number with an
// empty string.
const char* const kLevelTargets[24][2] = {
    {"获取800表现分", "收集30枚金币"},         {"获取1000表现分", "跳跃次数达到10次"},
    {"获取1200表现分", "受到伤害不大于3次"},   {"收集10枚铜币", "收集3枚任意徽章"},
    {"收集15枚铜币", "跳跃次数达到10次"},      {"收集20枚铜币", "受到伤害不大于3次"},
    {"收集25枚银币", "获取3000表现分"},        {"收集30枚银币", "跳跃次数达到30次"},
    {"收集35枚银币", "受到伤害不大于2次"},     {"收集40枚金币", "获取5000表现分"},
    {"收集45枚金币", "跳跃次数达到35次"},      {"收集50枚金币", "受到伤害不大于2次"},
    {"收集15枚任意徽章", "获取8000表现分"},    {"收集20枚任意徽章", "跳跃次数达到40次"},
    {"收集25枚任意徽章", "受到伤害不大于2次"}, {"跳跃次数达到60次", "获取10000表现分"},
    {"跳跃次数达到70次", "收集70枚铜币"},      {"跳跃次数达到80次", "受到伤害不大于2次"},
    {"受到伤害不大于2次", "获取20000表现分"},  {"受到伤害不大于2次", "收集80枚铜币"},
    {"受到伤害不大于2次", "收集100枚银币"},    {"获取30000表现分", "收集100枚铜币"},
    {"获取50000表现分", "收集120枚银币"},      {"获取100000表现分", "收集140枚金币"},
};

// Three kinds of three, in the order of TemporaryTasks::Kind: task 5 has (5 - 1) / 3 = 1, a
// defence task, and is its second step, 10 defences.
const char* const kTemporaryTasks[9] = {
    "30秒内累计跳跃20次",     "40秒内累计跳跃30次",     "50秒内累计跳跃40次",
    "连续成功防御达到5次",    "连续成功防御达到10次",   "连续成功防御达到15次",
    "30秒内没有受到任何伤害", "40秒内没有受到任何伤害", "50秒内没有受到任何伤害",
};

}  // namespace

const char* levelTargetText(int level, int which) {
  // Target 1 is refused too, because the table has columns only for targets 2 and 3.
  if (level < 1 || level > 24 || which < 2 || which > 3) return "";
  // Level 7, target 3 reads [6][1], the 3000 score.
  return kLevelTargets[level - 1][which - 2];
}

const char* temporaryTaskText(int task) {
  if (task < 1 || task > 9) return "";
  return kTemporaryTasks[task - 1];
}

}  // namespace texts
