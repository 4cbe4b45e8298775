#pragma once
// A run on the baked assets (the art of the objects, the tutorial maps, no cartoons) into which a
// test adds maps of its own, written as TMX text with the objects it needs. The tutorial maps'
// own objects and lessons are taken away first, so the test's objects are the only ones.

#include <sstream>
#include <string>
#include <vector>

#include "app/Global.h"
#include "run/Enemy.h"
#include "run/Fire.h"
#include "run/Gift.h"
#include "run/MapSequence.h"
#include "run/OtherEnemy.h"
#include "run/RunObjectLists.h"
#include "run/TeachPoint.h"
#include "run_ui/GameUILayer.h"
#include "tests/game/support/RunWorldFixture.h"

class ObjectWorldFixture : public RunWorldFixture {
 protected:
  /// An object of a test map: its group, type and lower-left corner (y up).
  struct MapObject {
    const char* group;
    int type;
    int x, y;
  };

  void SetUp() override {
    RunWorldFixture::SetUp();
    engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
    store().setBoolForKey("isSound", true);
  }

  void TearDown() override {
    run::setPlayedMap({});
    RunWorldFixture::TearDown();
  }

  /// startRun() for a player past the tutorial: temporary tasks and floating items come only then.
  /// The first map's lesson may have come near before it went, so the HUD stops teaching too.
  void startTutoredRun() {
    startRun();
    Global::instance().isTeached = true;
    GameScene::shareUILayer()->setIsTeaching(false);
  }

  /// Shows the run and steps until the runner stands at its place on the screen, on a floor at
  /// 128 that runs without a gap for the rest of the test. The maps the world chains from then on
  /// are a plain first map (not the bonus stage's), with nothing but coins: no lesson stops the
  /// run, no object but the test's meets the runner.
  void startRun() {
    showRun();
    untilRunning();
    run::setPlayedMap("map/map3Pass0.tmx");
    engine::Ptr<engine::TMXTiledMap> floor = engine::TMXTiledMap::createWithXML(
        mapXml({}, R"(<object id="1" x="-2000" y="640" width="100000" height="128"/>)"),
        "map/test_floor.tmx");
    world()->getMap()->addChild(floor, -1, GameLayer::kMapTag);
    world()->createRect();
    frames(90);
    for (engine::TMXTiledMap* map : liveMaps()) {
      for (auto* node : nodesOf<Enemy>(*map)) node->removeFromParent(true);
      for (auto* node : nodesOf<OtherEnemy>(*map)) node->removeFromParent(true);
      for (auto* node : nodesOf<Gift>(*map)) node->removeFromParent(true);
      for (auto* node : nodesOf<TeachPoint>(*map)) node->removeFromParent(true);
    }
    for (auto* node : missiles()) node->removeFromParent(true);
    audio->clear();
  }

  static std::string mapXml(const std::vector<MapObject>& objects,
                            const std::string& collision = {}) {
    std::ostringstream xml;
    xml << R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="40" height="12" )"
        << R"(tilewidth="64" tileheight="64" infinite="0">)"
        << "\n";
    xml << " <objectgroup name=\"collision\">" << collision << "</objectgroup>\n";
    int id = 2;
    for (const char* group : {"enemy", "item", "fire", "help"}) {
      xml << " <objectgroup name=\"" << group << "\">\n";
      for (const MapObject& o : objects) {
        if (std::string(o.group) != group) continue;
        xml << "  <object id=\"" << id++ << "\" x=\"" << o.x << "\" y=\"" << 768 - o.y
            << "\"><properties><property name=\"type\" value=\"" << o.type
            << "\"/></properties></object>\n";
      }
      xml << " </objectgroup>\n";
    }
    xml << "</map>\n";
    return xml.str();
  }

  /// Adds a map holding `objects` to the world at container x `mapX`, as the world adds a map:
  /// its furniture, chasers, traps, items and lessons ("help") in it, its missiles in the world
  /// layer.
  engine::TMXTiledMap* addMap(const std::vector<MapObject>& objects, float mapX,
                              bool withMissiles = true) {
    engine::Ptr<engine::TMXTiledMap> map =
        engine::TMXTiledMap::createWithXML(mapXml(objects), "map/test_objects.tmx");
    if (!map) return nullptr;
    map->setName("map/test_objects.tmx");
    map->setPosition(mapX, 0);
    world()->getMap()->addChild(map, -1, GameLayer::kMapTag);
    world()->createEnemy(map.get());
    world()->createGold(map.get());
    if (withMissiles) world()->createMissile(map.get());
    world()->createTeachPoint(map.get());
    return map.get();
  }

  /// Container x of the point now at screen x `screenX`.
  static float atScreenX(float screenX) { return screenX - containerX(); }

  template <class T>
  static std::vector<T*> nodesOf(engine::Node& root) {
    std::vector<T*> found;
    for (const engine::Ptr<engine::Node>& child : root.getChildren()) {
      if (auto* node = dynamic_cast<T*>(child.get())) found.push_back(node);
      for (T* deeper : nodesOf<T>(*child)) found.push_back(deeper);
    }
    return found;
  }
  static std::vector<Gift*> gifts() { return nodesOf<Gift>(*world()); }
  static std::vector<Fire*> missiles() { return nodesOf<Fire>(*world()); }
  /// Warning lines ("imgs/warning.png") in the world layer.
  static int warningLines() {
    int count = 0;
    for (const engine::Ptr<engine::Node>& child : world()->getChildren())
      if (child->getZOrder() == 100 && dynamic_cast<engine::Sprite*>(child.get()) &&
          !dynamic_cast<Fire*>(child.get()))
        ++count;
    return count;
  }
  /// The members of a run list in the order they joined.
  template <class T>
  static std::vector<T*> members(RunObjectList<T>* list) {
    std::vector<T*> out;
    list->forEach([&](T& member) { out.push_back(&member); });
    return out;
  }
  size_t sounds(const std::string& path) const {
    return audio->count(engine::AudioCall::Kind::PlayEffect,
                        engine::FileUtils::instance().fullPathFor(path));
  }
};
