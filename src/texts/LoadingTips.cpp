// Compiled with the execution character set GBK: every literal here is stored as GBK.
#include "texts/LoadingTips.h"

namespace texts {
namespace {
constexpr const char* kTips[kLoadingTipCount] = {
    "防御飞行物可以轻松获取高分",        "提升角色等级,高分不要太容易",
    "场景中会动的东西,一般都比较危险",   "跑不远,肯定是因为体力太低",
    "看见室友前扑,请跳跃躲避",           "家具都可以踩踏通行的",
    "报复室友时不够爽,那是攻击不够",     "部分角色拥有多连跳,更安全",
    "报复室友的时候,最重要是按得快",     "徽章的得分往往比金币还高",
    "看见饮料一定要获取,可以恢复体力的", "获取手机会马上解决宅哥的临时任务",
    "争取完成临时任务,有效获取高分",     "钱币不足,可以提升钱币加成快速敛财",
    "钻石能够换取大量的金币与能量",
};
}  // namespace

const char* loadingTip(int index) {
  if (index < 0 || index >= kLoadingTipCount) return "";
  return kTips[index];
}

}  // namespace texts
