#include "run/Boss.h"

#include "engine/armature/ArmatureAnimation.h"

using namespace engine;

namespace {
// The data files are "boss/" + name + ".ExportJson", loaded with the run's resources.
constexpr const char* kFigures[Boss::kFigureCount] = {"Boss_hestrafel", "Boss_grumwald",
                                                      "Boss_zorbleck", "Boss_trimbaud"};
}  // namespace

Ptr<Boss> Boss::create() {
  return createWith<Boss>();
}

const char* Boss::armatureName(int index) {
  return index >= 0 && index < kFigureCount ? kFigures[index] : nullptr;
}

void Boss::createBoss(int index) {
  const char* name = armatureName(index);
  if (!name || armature) return;
  Ptr<Armature> figure = Armature::create(name);
  if (!figure) return;
  figure->setPosition(kFigureX, kFigureY);
  figure->setScaleX(-1);  // the art faces right; the boss faces the runner
  figure->getAnimation()->play(kMovement, 0, -1, 1, 0);
  armature = figure.get();
  addChild(figure, kFigureZ);
}
