/*
 * Answers what an item type is and where an item lies, from a constant table and plain arithmetic,
 * so the results depend on the arguments alone.
 */
#include "run/ItemRules.h"

namespace run {
namespace {

constexpr int kNoScore = 999;

constexpr ItemKind kItems[] = {
    {1, "item_copper.png", 2, ItemEffect::Coin},
    {2, "item_silive.png", 4, ItemEffect::Coin},
    {3, "item_gold.png", 6, ItemEffect::Coin},
    {4, "item_badge1.png", 10, ItemEffect::Coin},
    {5, "item_badge2.png", 10, ItemEffect::Coin},
    {6, "item_badge3.png", 10, ItemEffect::Coin},
    {7, "item_badge4.png", 10, ItemEffect::Coin},
    {11, "item_getGold.png", kNoScore, ItemEffect::GoldTouch},
    {12, "item_shield.png", kNoScore, ItemEffect::Shield},
    {13, "item_rush.png", kNoScore, ItemEffect::Rush},
    {14, "item_shoe.png", kNoScore, ItemEffect::Shoe},
    {15, "item_getPower.png", kNoScore, ItemEffect::PowerDrink},
    {16, "item_phone.png", kNoScore, ItemEffect::Phone},
};

}  // namespace

// Types 8 to 10 have no row and give null; otherwise the pointer leads into the static table.
const ItemKind* itemKind(int type) {
  for (const ItemKind& kind : kItems)
    if (kind.type == type) return &kind;
  return nullptr;
}

// The cast drops the fraction: 548.9 becomes 548 and is still caught, 549 is not.
int itemScreenX(float itemX, float mapX, float containerX) {
  return static_cast<int>(itemX + mapX + containerX);
}

// There is no left limit, so an item at screen x -50 also qualifies.
bool isWithinMagnet(int screenX) {
  return screenX <= kMagnetScreenX;
}

engine::Rect mapItemRect(engine::Vec2 position, engine::Size size, float mapX) {
  return {position.x + mapX, position.y, size.width, size.height};
}

// With the container at -500, an item floating at 700 lies at 1200 in container coordinates.
engine::Rect floatingItemRect(engine::Vec2 position, engine::Size size, float containerX) {
  return {position.x - containerX, position.y, size.width, size.height};
}

// Only the change counts: a runner moving 9 across and 6 up shifts the item by 9 and 4.
engine::Vec2 followRunner(engine::Vec2 item, engine::Vec2 before, engine::Vec2 now) {
  return {item.x + (now.x - before.x), item.y + (now.y - before.y) / 1.5f};
}

}  // namespace run
