/*
 * Builds short-lived effects out of actions that end in the node's own removal, so callers need
 * not keep or clean up anything.
 */
#include "run/ObjectEffects.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "presentation/FrameAnimations.h"
#include "run/Gift.h"
#include "run/ItemRules.h"
#include "run/MapObjects.h"

using namespace engine;

namespace run {
namespace {
constexpr int kPuffZ = 1024;
}  // namespace

Vec2 positionInContainer(const Node& object) {
  // An object without a parent counts as standing in a map at x 0.
  const float mapX = object.getParent() ? object.getParent()->getPositionX() : 0;
  return {object.getPositionX() + mapX, object.getPositionY()};
}

void addPuff(Node& parent, Vec2 position) {
  Ptr<Sprite> puff = Sprite::create();
  puff->setAnchorPoint({0.5f, 0.2f});
  puff->setPosition(position);
  puff->runAction(Sequence::create(getAnimate("enemy1Bow0%d.png", 4, 0.07f), RemoveSelf::create()));
  parent.addChild(puff, kPuffZ);
}

void dropGoldCoin(Node& parent, Vec2 position) {
  Ptr<SpriteBatchNode> batch = SpriteBatchNode::create("obstacle/item.png");
  Ptr<Gift> coin = Gift::create(kGoldCoinType);
  // Both are checked before anything is attached, so missing art simply means no coin.
  if (!batch || !coin) return;
  coin->flyGodRunAction();
  coin->setAnchorPoint({0, 0});
  coin->setPosition(position);
  batch->addChild(coin);
  // The batch holds only this coin: it goes when the coin's time is up, eaten or not.
  batch->runAction(Sequence::create(DelayTime::create(kDroppedCoinSeconds), RemoveSelf::create()));
  parent.addChild(batch, kItemBatchZ, kMapItemBatchTag);
}

void flingAway(Node& node, int r) {
  // The rise is 450 to 749 points, depending on `r`.
  node.runAction(Sequence::create(MoveBy::create(0.5f, {800, 450.0f + r}), RemoveSelf::create()));
  // Runs alongside the fling. Going from full size to its mirror image takes 1 s, so at 0.5 s,
  // when the node is removed, it has shrunk to nothing.
  node.runAction(ScaleBy::create(1.0f, -1));
}

int flingDraw() {
  return static_cast<int>(lrand48() % 300);
}

}  // namespace run
