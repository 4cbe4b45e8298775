#include "run/Human.h"

bool Human::init() {
  if (!Sprite::init()) return false;
  dropSpeed = 0;
  canAddSpeed = true;
  return true;
}
