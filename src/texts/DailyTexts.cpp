// Compiled with -fexec-charset=GBK: the literals below are stored as GBK bytes.
#include "texts/DailyTexts.h"

namespace texts {
namespace {

// Keeps the daily task lines in a table read through a bounds-checked lookup, while the help,
// about and ranking texts are exported as plain pointers. The lines form four groups of three
// rising amounts, so id / 3 gives the kind and id % 3 the step: id 7 is kind 2, step 1, the 7000
// metre run.
const char* const kDailyTasks[12] = {
    "消耗闪电累计3颗",        "消耗闪电累计7颗",        "消耗闪电累计15颗",
    "通关闯关累计3次",        "通关闯关累计7次",        "通关闯关累计15次",
    "无尽模式累计奔跑3000米", "无尽模式累计奔跑7000米", "无尽模式累计奔跑15000米",
    "累计使用道具3次",        "累计使用道具7次",        "累计使用道具15次",
};

}  // namespace

const char* dailyTaskText(int id) {
  // Ids count from 0, unlike the levels and temporary tasks, so 0 and 11 are valid while -1 and 12
  // give the empty string.
  if (id < 0 || id > 11) return "";
  return kDailyTasks[id];
}

// The pieces join into one string, so a line that lacks its own \n runs into the next.
const char* const kHelpText =
    "怎么操作？\n"
    "    左下按钮防御，右下按钮跳跃；点屏幕左半边或右半边也一样。\n"
    "    键盘：空格、上或W跳跃，下、S、X或左Ctrl防御，P暂停。\n"
    "    手柄：A跳跃，B或X防御，Start暂停。\n"
    "    菜单里：方向键或十字键挑选按钮，回车或A按下，Esc或B返回。\n"
    "\n"
    "角色技能连跳怎么用？\n"
    "    在空中再按跳跃就是连跳；用完最多次数后角色会落下。\n"
    "\n"
    "遇见飞行物（叉子、胶水、枕头）怎么办？\n"
    "    警示线标出飞行物的路线；它飞到时按防御就能挡住，还能得高分。\n"
    "\n"
    "体力有什么用？\n"
    "    奔跑时体力不断减少，决定能跑多远；无尽模式中喝饮料能恢复一些。\n"
    "\n"
    "奖励模式怎么玩？\n"
    "    奖励模式中快速点击（或连按跳跃键），向室友扔武器拿高分。\n"
    "\n"
    "怎么提高得分？\n"
    "    提升角色、装备和技能等级；无尽模式前买的祝福可能让得分翻倍。\n"
    "\n"
    "我的钱币不够用怎么办？\n"
    "    无尽模式得分越高、角色和技能的钱币加成越高，得到的钱币越多。\n"
    "\n"
    "在无尽模式中，怎样才能获胜？\n"
    "    无尽模式没有输赢，只有距离、得分和排名。\n"
    "\n"
    "升级角色的钱币加成有什么用？\n"
    "    每局结束时得到更多钱币。\n"
    "\n"
    "升级角色有什么用？\n"
    "    更多体力和加成，跑得更远，得分和赚钱更快。\n"
    "\n"
    "升级角色装备有什么用？\n"
    "    增加体力、攻击或得分加成；攻击决定奖励模式每次击中的伤害，只有装备能提升。\n"
    "\n"
    "升级技能有什么用？\n"
    "    提升角色的基础能力和道具的效果。";

const char* const kAboutText =
    "游戏名称：合租快跑 Flatmate Dash\n"
    "\n"
    "版本：0.1\n"
    "\n"
    "许可：MIT 许可证\n"
    "\n"
    "字体：思源黑体 Noto Sans CJK，SIL 开放字体许可证 1.1";

const char* const kRankSelfName = "自己";

}  // namespace texts
