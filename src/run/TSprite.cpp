/*
 * Passes a touch inside the sprite on to the running scene, from `onEnter` until `onExit`, which
 * takes the sprite off the touch dispatcher again.
 */
#include "run/TSprite.h"

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "run/GameScene.h"

engine::Ptr<TSprite> TSprite::createWithSpriteFrameName(const std::string& frameName) {
  engine::Ptr<TSprite> sprite(new TSprite());
  if (!sprite->initWithSpriteFrameName(frameName)) return nullptr;
  return sprite;
}

engine::Rect TSprite::getRect() const {
  engine::Size size = getContentSize();
  engine::Vec2 anchor = getAnchorPoint();
  return {getPositionX() - size.width * anchor.x, getPositionY() - size.height * anchor.y,
          size.width, size.height};
}

void TSprite::onEnter() {
  engine::Sprite::onEnter();
  engine::Director::instance().getTouchDispatcher().addTargetedDelegate(this, 0, false);
}

void TSprite::onExit() {
  engine::Director::instance().getTouchDispatcher().removeDelegate(this);
  engine::Sprite::onExit();
}

bool TSprite::onTouchBegan(engine::Touch* touch) {
  engine::Vec2 local = convertToNodeSpace(touch->getLocation());
  engine::Rect own = getRect();
  // `local` is measured from the sprite's own corner while `getRect` is in the parent's space, so
  // only the size is kept; with the parent's origin, touches would be tested in the wrong place.
  own.origin = {0, 0};
  GameScene* scene = GameScene::shareGameScene();
  if (own.containsPoint(local) && scene) scene->callBack_splash();
  return false;
}
