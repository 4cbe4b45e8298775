#pragma once
// The names of everything the game keeps in the key-value store. A save is read by these names and
// types, so they never change: renaming one loses the players' progress.

#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace keys {

// Application and settings.
inline constexpr const char* isFirstPlay = "isFirstPlay";
inline constexpr const char* isTeached = "isTeached";
inline constexpr const char* isMusic = "isMusic";
inline constexpr const char* isSound = "isSound";
inline constexpr const char* isShowButton = "isShowButton";
// Currencies and energy.
inline constexpr const char* currentMoney = "currentMoney";
inline constexpr const char* currentDiamond = "currentDiamond";
inline constexpr const char* bloodNum = "bloodNum";
inline constexpr const char* preTime = "preTime";
// Characters, skills and props.
inline constexpr const char* playerType = "playerType";
// Levels and records.
inline constexpr const char* levelindex = "levelindex";
inline constexpr const char* bestLenth = "bestLenth";
inline constexpr const char* bestScore = "bestScore";
inline constexpr const char* rank = "rank";
// One run.
inline constexpr const char* awordIndex = "awordIndex";
inline constexpr const char* mianfeifuhuo_count = "mianfeifuhuo_count";
// Daily sign-in and tasks.
inline constexpr const char* year = "year";
inline constexpr const char* month = "month";
inline constexpr const char* day = "day";
inline constexpr const char* continueDays = "continue";
inline constexpr const char* mrrw_type = "mrrw_type";
inline constexpr const char* task1 = "task1";
inline constexpr const char* task2 = "task2";
inline constexpr const char* task4 = "task4";
inline constexpr const char* task5 = "task5";

/// A character's equipment slots, as the "equipLevel_%d_%d" keys number them.
namespace EquipSlot {
constexpr int kShoes = 0;
constexpr int kWeapon = 1;
constexpr int kOrnament = 2;
}  // namespace EquipSlot

// Key families: the number is written in plain decimal ("pingXing5", never "pingXing05").
std::string isBuyRole(int role);             ///< "isBuyRole%d", role 1…4
std::string contentLevel(int role);          ///< "contentLevel%d", role 1…4
std::string equipLevel(int slot, int role);  ///< "equipLevel_%d_%d", an EquipSlot, role 1…4
std::string skillLevel(int skill);           ///< "skillLevel%d", skill 0…7
std::string shopCount(int kind);             ///< "shopCount%d", kind 0…2 (3 written, unread)
std::string pingXing(int level);             ///< "pingXing%d", level 1…24
std::string isFirstPassLevel(int level);     ///< "isFirstPassLevel%d", level 1…24
std::string isGetTask(int task);             ///< "isGetTask%d", task 0…2

}  // namespace keys

/// One key of the save with its type.
struct SavedKey {
  std::string name;
  bool isBool = false;
};

/// Every key the game reads or writes, families expanded, in a fixed order.
const std::vector<SavedKey>& allSavedKeys();

/// Writes the values of a new installation unless "isFirstPlay" says they exist. "isFirstPlay" is
/// written last, so a launch killed half-way through writes them all again next time instead of
/// leaving a save with some of them missing for good.
void writeFirstRunValues(engine::KeyValueStore& store);
