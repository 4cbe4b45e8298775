#pragma once
// The skill screen. Its static value and price functions are the skill table's public face: the
// run calls them before any menu exists, so they need no screen (see app/SkillTable.h). The
// screen itself is added to this class by the skills screen's author.

class TuoluoScene {
 public:
  static int getOpenRush(int level);
  static int getDethRush(int level);
  static int getRushTime(int level);
  static int getJump(int level);
  static int getDianjin(int level);
  static int getBiaoxian(int level);
  static int getPower(int level);
  static int getCoin(int level);

  static int getOpenRushCost(int level);
  static int getDethRushCost(int level);
  static int getRushTimeCost(int level);
  static int getJumpCost(int level);
  static int getDianjinCost(int level);
  static int getBiaoxianCost(int level);
  static int getPowerCost(int level);
  static int getCoinCost(int level);
};
