/*
 * Turns an item type code into a sprite that watches for the runner and applies its effect when
 * eaten. Setup looks the type up in the item table and keeps the effect as the node's tag, which
 * is read back when the item is eaten. An update eats the item on contact or, for a map item
 * during a rush, starts a short flight that ends by eating it. The item's parents decide how its
 * coordinates convert.
 */
#include "run/Gift.h"

#include "app/SavedKeys.h"
#include "app/SkillTable.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/FrameAnimations.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/ItemRules.h"
#include "run/Player.h"
#include "run_ui/GameUILayer.h"

using namespace engine;

namespace {

constexpr int kEatZ = 123;
constexpr int kPowerDrinkStamina = 40;
constexpr int kPowerUpArgument = 3;  ///< what the gold touch and the shoe are started with

const char* coinSound(int type) {
  switch (type) {
    case 1:
      return "music/money1.ogg";
    case 2:
      return "music/money2.ogg";
    case 3:
      return "music/money3.ogg";
    default:
      return "music/tangguo.ogg";  // badges
  }
}

void countCoinOfType(GameUILayer& hud, int type) {
  switch (type) {
    case 1:
      hud.addCopper();
      break;
    case 2:
      hud.addSilver();
      break;
    case 3:
      hud.addGold();
      break;
    default:
      hud.addBadge();
      break;
  }
}

}  // namespace

Ptr<Gift> Gift::create(int type) {
  Ptr<Gift> gift = makeRef<Gift>();
  return gift->initWithType(type) ? gift : nullptr;
}

bool Gift::initWithType(int type) {
  // The lookup comes first, so an unknown type such as 8 is refused before any field is set, and
  // create returns null.
  const run::ItemKind* kind = run::itemKind(type);
  if (!kind || !Sprite::init()) return false;
  giftType = type;
  scoreValue = kind->scoreValue;
  setSpriteFrame(kind->frame);
  // startEffect casts this tag back to an ItemEffect, so giving the item another tag later would
  // change what eating it does.
  setTag(static_cast<int>(kind->effect));
  // The item's position is the lower-left corner of its box, as the maps place it.
  setAnchorPoint({0, 0});
  isAttracted = false;
  scheduleUpdate();
  return true;
}

bool Gift::isMapItem() const {
  Node* batch = getParent();
  return batch && batch->getTag() == run::kMapItemBatchTag && batch->getParent() &&
         batch->getParent()->getTag() == GameLayer::kMapTag;
}

float Gift::mapX() const {
  return isMapItem() ? getParent()->getParent()->getPositionX() : 0;
}

Rect Gift::getRect() const {
  if (isMapItem()) return run::mapItemRect(getPosition(), getContentSize(), mapX());
  float containerX = 0;
  if (GameLayer* world = GameScene::shareGameLayer()) containerX = world->getMap()->getPositionX();
  return run::floatingItemRect(getPosition(), getContentSize(), containerX);
}

void Gift::update(float) {
  GameLayer* world = GameScene::shareGameLayer();
  Player* runner = Player::sharePlayer();
  if (!world || !runner || world->getCartoonState() < GameLayer::kRunning) return;
  // A caught item skips the contact test, because the end of its flight calls beEat. The flight's
  // target is fixed at the catch, so the runner's movement since the last frame is added here.
  if (isAttracted) {
    setPosition(run::followRunner(getPosition(), lastRunnerPos, runner->getPosition()));
    lastRunnerPos = runner->getPosition();
    return;
  }
  if (getRect().intersectsRect(runner->getRect())) {
    beEat();
    return;
  }
  if (isMapItem() && runner->isInFly()) {
    // An item at 300 in a map at 1000, with the container at -800, has screen x 500; the limit is
    // 548, so it is caught.
    const float containerX = world->getMap()->getPositionX();
    if (run::isWithinMagnet(run::itemScreenX(getPositionX(), mapX(), containerX)))
      attractTo(*runner);
  }
}

void Gift::attractTo(const Player& runner) {
  // The item moves in its map's coordinates, so the map's x is taken off: a runner at 1200 and a
  // map at 1000 give a target x of 200.
  const Vec2 target{runner.getPositionX() - mapX(), runner.getPositionY() + run::kMagnetLift};
  runAction(Sequence::create(MoveTo::create(run::kMagnetFlightTime, target),
                             CallFunc::create([this] { beEat(); })));
  isAttracted = true;
  lastRunnerPos = runner.getPosition();
}

void Gift::beEat() {
  Ptr<Gift> keep(this);  // removal below must not end this call early
  playEatAnimation();
  startEffect();
  // Removal comes last because playEatAnimation finds the item's map through its parents.
  removeFromParent(true);
}

void Gift::playEatAnimation() {
  GameLayer* world = GameScene::shareGameLayer();
  if (!world) return;
  Ptr<Sprite> eat = Sprite::create();
  eat->setPosition(getPositionX() + mapX() + 19, getPositionY() - 19);
  eat->runAction(Sequence::create(getAnimate("eat%d.png", 12, 0.07f), RemoveSelf::create()));
  world->getMap()->addChild(eat, kEatZ);
}

// A missing HUD or runner skips that part of the effect, yet beEat still removes the item.
void Gift::startEffect() {
  GameUILayer* hud = GameScene::shareUILayer();
  Player* runner = Player::sharePlayer();
  switch (static_cast<run::ItemEffect>(getTag())) {
    case run::ItemEffect::Coin:
      playSound(coinSound(giftType));
      if (hud) {
        countCoinOfType(*hud, giftType);
        hud->addScore(static_cast<float>(scoreValue));
      }
      break;
    case run::ItemEffect::Shield:
      if (runner) {
        runner->setShieldFromItem(1);
        runner->doInProtect();
      }
      break;
    case run::ItemEffect::Rush:
      if (runner) {
        const int level = KeyValueStore::instance().getIntegerForKey(
            keys::skillLevel(static_cast<int>(Skill::RushTime)));
        runner->doFly(static_cast<float>(skills::value(Skill::RushTime, level)));
      }
      break;
    case run::ItemEffect::GoldTouch:
      if (runner) runner->doInChangeIntoGold(kPowerUpArgument);
      break;
    case run::ItemEffect::Shoe:
      playSound("music/gift.ogg");
      if (runner) runner->doTanTiao(kPowerUpArgument);
      break;
    case run::ItemEffect::PowerDrink:
      if (hud) hud->addPower(kPowerDrinkStamina);
      break;
    case run::ItemEffect::Phone:
      if (hud) hud->createTemporaryTask();
      break;
  }
}

void Gift::flyGodRunAction() {
  // This path bypasses beEat, so a coin that times out gives no sound, score or count.
  runAction(Sequence::create(DelayTime::create(run::kDroppedCoinSeconds), RemoveSelf::create()));
}

// Walks the whole tree below root, which is itself not counted: two batches of three items and one
// floating item give 7.
int Gift::countOnStage(const Node& root, bool onlyAttracted) {
  int count = 0;
  for (const Ptr<Node>& child : root.getChildren()) {
    const auto* item = dynamic_cast<const Gift*>(child.get());
    count += (item && (!onlyAttracted || item->isAttracted) ? 1 : 0) +
             countOnStage(*child, onlyAttracted);
  }
  return count;
}
