/*
 * Walks a map's object groups and turns each entry into a scene node. One shared loop hands the
 * objects to a builder that returns false when it makes nothing of one, and only then is a warning
 * logged. Figures become children of the map and items children of one batch inside it, so both
 * move with the map; missiles go into the world layer and keep their own count of the scroll.
 */
#include "run/MapObjects.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SpriteBatchNode.h"
#include "run/Enemy.h"
#include "run/EnemyRules.h"
#include "run/Fire.h"
#include "run/Gift.h"
#include "run/ItemRules.h"
#include "run/MissileRules.h"
#include "run/OtherEnemy.h"

using namespace engine;

namespace run {
namespace {

// A missing key reads as 0, and a fractional value loses its fraction because it passes through an
// integer.
float property(const ValueMap& object, const char* name) {
  auto it = object.find(name);
  return it == object.end() ? 0 : static_cast<float>(it->second.asInt());
}

int typeOf(const ValueMap& object) {
  return static_cast<int>(property(object, "type"));
}

void warnLeftOut(const TMXTiledMap& map, const char* group, std::size_t index, int type) {
  logWarning(map.getName() + ": \"" + group + "\" object " + std::to_string(index) + " of type " +
             std::to_string(type) + " makes nothing; left out");
}

/// Calls `make` with every object of `group` and its number; an object it makes nothing of is
/// warned about.
template <class Make>
void forEachObject(TMXTiledMap& map, const char* group, Make make) {
  TMXObjectGroup* objects = map.objectGroupNamed(group);
  if (!objects) return;
  // Left-out objects are counted too, so the number in a warning is the object's place in its
  // group, from 0.
  std::size_t index = 0;
  for (const ValueMap& object : objects->getObjects()) {
    if (!make(object)) warnLeftOut(map, group, index, typeOf(object));
    ++index;
  }
}

/// An `Enemy` or `OtherEnemy` of `type`, placed in the map where the object says.
template <class T>
void placeFigure(TMXTiledMap& map, int type, const ValueMap& at) {
  Ptr<T> figure = T::create();
  figure->setType(type);
  figure->setPosition(property(at, "x"), property(at, "y"));
  map.addChild(figure, kMapObjectZ);
}

}  // namespace

void createMapEnemies(TMXTiledMap& map) {
  forEachObject(map, "enemy", [&](const ValueMap& object) {
    const int type = typeOf(object);
    // Chasers and traps share one class, which tells them apart by the type it is given.
    switch (enemyKind(type)) {
      case EnemyKind::Furniture:
        placeFigure<Enemy>(map, type, object);
        return true;
      case EnemyKind::Chaser:
      case EnemyKind::Trap:
        placeFigure<OtherEnemy>(map, type, object);
        return true;
      case EnemyKind::None:
        break;
    }
    return false;
  });
}

void createMapItems(TMXTiledMap& map) {
  Ptr<SpriteBatchNode> batch = SpriteBatchNode::create("obstacle/item.png");
  if (!batch) return;  // no item art: the map's items are left out with it
  map.addChild(batch, kItemBatchZ, kMapItemBatchTag);
  forEachObject(map, "item", [&](const ValueMap& object) {
    Ptr<Gift> gift = Gift::create(typeOf(object));
    if (!gift) return false;
    gift->setPosition(property(object, "x"), property(object, "y"));
    batch->addChild(gift);
    return true;
  });
}

void createMapMissiles(TMXTiledMap& map, Node& worldLayer) {
  forEachObject(map, "fire", [&](const ValueMap& object) {
    const float y = property(object, "y");
    // The object's x sets only the wait, not the place: x 400 gives 2960, so over 660 points must
    // scroll by before the warning at 2300.
    Ptr<Fire> fire = Fire::create(typeOf(object), missileLaunchDistance(property(object, "x")), y);
    if (!fire) return false;
    fire->setPosition(kMissileStartX, y);
    worldLayer.addChild(fire, kMapObjectZ);
    return true;
  });
}

}  // namespace run
