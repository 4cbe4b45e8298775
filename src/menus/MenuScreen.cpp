/*
 * Two set-up steps for a menu screen: restarting the menu music when the flag in Global asks for
 * it, and laying a background picture.
 */
#include "menus/MenuScreen.h"

#include "app/Global.h"
#include "app/Sound.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"

void startMenuMusicAfterRun() {
  Global& global = Global::instance();
  if (!global.needMenuMusic) return;
  global.needMenuMusic = false;
  playMusic("music/uibgm.ogg", true);
}

void addScreenBackground(engine::Node* screen, const char* file, int z) {
  engine::Ptr<engine::Texture> picture = engine::TextureCache::instance().addImage(file);
  if (!picture) return;
  engine::Ptr<engine::Sprite> background = engine::Sprite::createWithTexture(picture);
  // The middle of a 1280 by 768 screen.
  background->setPosition(640, 384);
  screen->addChild(background, z);
}
