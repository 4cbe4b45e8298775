#include "menus/TuoluoScene.h"

#include "app/SkillTable.h"

int TuoluoScene::getOpenRush(int level) {
  return skills::value(Skill::OpenRush, level);
}
int TuoluoScene::getDethRush(int level) {
  return skills::value(Skill::DeathRush, level);
}
int TuoluoScene::getRushTime(int level) {
  return skills::value(Skill::RushTime, level);
}
int TuoluoScene::getJump(int level) {
  return skills::value(Skill::Jump, level);
}
int TuoluoScene::getDianjin(int level) {
  return skills::value(Skill::Dianjin, level);
}
int TuoluoScene::getBiaoxian(int level) {
  return skills::value(Skill::Biaoxian, level);
}
int TuoluoScene::getPower(int level) {
  return skills::value(Skill::Power, level);
}
int TuoluoScene::getCoin(int level) {
  return skills::value(Skill::Coin, level);
}

int TuoluoScene::getOpenRushCost(int level) {
  return skills::price(Skill::OpenRush, level);
}
int TuoluoScene::getDethRushCost(int level) {
  return skills::price(Skill::DeathRush, level);
}
int TuoluoScene::getRushTimeCost(int level) {
  return skills::price(Skill::RushTime, level);
}
int TuoluoScene::getJumpCost(int level) {
  return skills::price(Skill::Jump, level);
}
int TuoluoScene::getDianjinCost(int level) {
  return skills::price(Skill::Dianjin, level);
}
int TuoluoScene::getBiaoxianCost(int level) {
  return skills::price(Skill::Biaoxian, level);
}
int TuoluoScene::getPowerCost(int level) {
  return skills::price(Skill::Power, level);
}
int TuoluoScene::getCoinCost(int level) {
  return skills::price(Skill::Coin, level);
}
