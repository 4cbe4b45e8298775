/*
 * Shows one skill and sells its next level for coins. init() fixes the board position, loads the
 * layout and calls resetUI(); touches and keys then meet in callBack(), which buys or closes. No
 * level is cached: getLevel() reads the save each time, so resetUI() must follow a change of level
 * for the texts to catch up, while update() keeps the button's brightness current by itself. The
 * position picks a row of boardSkill(), and that row's skill picks the save key and the price.
 */
#include "menus/SkillBoard.h"

#include <cstdio>
#include <string>

#include "app/GBKToUTF8.h"
#include "app/Purchase.h"
#include "app/SavedKeys.h"
#include "app/SkillTable.h"
#include "engine/actions/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "menus/MenuHint.h"
#include "menus/MenuKeys.h"
#include "texts/HubTexts.h"
#include "texts/ProgressTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

// One row per board position, joining the skill that the save key and the price table use to the
// text pattern and picture shown for it.
struct BoardSkill {
  Skill skill;
  const char* valuePattern;  // GBK
  int icon;                  // "Skill_Icon%d.png"
};

const BoardSkill& boardSkill(int position) {
  static const BoardSkill skills[SkillBoard::kPositions] = {
      {Skill::Power, texts::kSkillPower, 3},
      {Skill::Biaoxian, texts::kSkillScore, 4},
      {Skill::Coin, texts::kSkillCoins, 8},
  };
  // There is no range check here: init() refuses positions outside 0 to 2 before storing them,
  // which keeps this index valid.
  return skills[position];
}

std::string numbered(const char* pattern, int value) {
  char text[64];
  // The pattern must take exactly one int; longer results are cut to 63 bytes.
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

Ptr<SkillBoard> SkillBoard::create(int boardPosition) {
  return createWith<SkillBoard>(boardPosition);
}

bool SkillBoard::init(int boardPosition) {
  if (!TouchGroup::init() || boardPosition < 0 || boardPosition >= kPositions) return false;
  position = boardPosition;
  addChild(LayerColor::create({0, 0, 0, 128}), -1);
  Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile("gui/ui_skillBoard.json");
  if (!layout) return false;
  addWidget(layout);
  for (const char* name : {"Button_levelUp", "Button_close"})
    if (ui::Widget* button = getWidgetByName(name))
      button->addTouchEventListener(
          [this](Ref* sender, TouchEventType type) { callBack(sender, type); });
  board = getWidgetByName("img_bg");
  if (board) {
    // Starts from nothing and grows for 0.2 seconds; the easing runs a little past full size
    // before it settles.
    board->setScale(0);
    board->runAction(EaseBackInOut::create(ScaleTo::create(0.2f, 1.0f)));
  }
  // Needs both the stored position and the loaded widgets, so it comes after them.
  resetUI();
  // Keys: Up / Down pick the level-up (first) or Close, above it, Enter / A presses, the back key
  // closes; Left / Right do nothing here. The ready screen below waits.
  setModal(true);
  keyFocus.setButtons({getWidgetByName("Button_levelUp"), getWidgetByName("Button_close")});
  listenForMenuKeys(
      this,
      [this](MenuKey key) {
        if (key == MenuKey::Left || key == MenuKey::Right) return;
        keyFocus.handleKey(key,
                           [this](ui::Widget* button) { callBack(button, TouchEventType::Ended); });
      },
      [this] {
        if (ui::Widget* close = getWidgetByName("Button_close"))
          callBack(close, TouchEventType::Ended);
      });
  scheduleUpdate();
  return true;
}

void SkillBoard::update(float) {
  // The board grows in from nothing, and at the top level its level-up is gone: the focus goes
  // where a press can land.
  if (!keyFocus.focused()) keyFocus.refresh();
  if (ui::Widget* button = getWidgetByName("Button_levelUp"))
    button->setBright(KeyValueStore::instance().getIntegerForKey(keys::currentMoney) >= getPrice());
}

int SkillBoard::skillNumber() const {
  // This number, not the board position, forms the save key and indexes the skill names.
  return static_cast<int>(boardSkill(position).skill);
}

int SkillBoard::getLevel() const {
  return KeyValueStore::instance().getIntegerForKey(keys::skillLevel(skillNumber()));
}

int SkillBoard::getPrice() const {
  if (position < 0 || position >= kPositions) return 0;
  // The table has no price past the last level: −1 there, shown as no price and never charged.
  return skills::price(boardSkill(position).skill, getLevel());
}

void SkillBoard::levelUp() {
  int level = getLevel();
  // Level 9 still rises to 10; at 10 nothing is written and only the display refreshes.
  if (level <= kMaxLevel - 1)
    KeyValueStore::instance().setIntegerForKey(keys::skillLevel(skillNumber()), level + 1);
  resetUI();
}

bool SkillBoard::buyLevel() {
  int level = getLevel();
  // Stands before the payment so that the −1 getPrice() gives at the top level never reaches
  // Purchase::pay().
  if (level >= kMaxLevel) return false;
  if (!Purchase::pay(keys::currentMoney, getPrice(),
                     {{keys::skillLevel(skillNumber()), level + 1}}))
    return false;
  resetUI();
  return true;
}

std::string SkillBoard::valueText(int level) const {
  // The number goes into the GBK pattern first, and the finished text is converted as a whole
  // before a label gets it.
  std::string text =
      numbered(boardSkill(position).valuePattern, skills::value(boardSkill(position).skill, level));
  GBKToUTF8(text);
  return text;
}

void SkillBoard::resetUI() {
  const int level = getLevel();
  const bool atMax = level >= kMaxLevel;
  if (auto* now = dynamic_cast<ui::Label*>(getWidgetByName("BitmapLabel_propertyCur")))
    now->setText(valueText(level));
  // At the top there is no level 11 to look up, so dashes take the place of the value.
  if (auto* next = dynamic_cast<ui::Label*>(getWidgetByName("BitmapLabel_propertyNext")))
    next->setText(atMax ? "------" : valueText(level + 1));
  // Scaled to nothing at the top level rather than made invisible; update() then moves the
  // keyboard focus on.
  if (ui::Widget* button = getWidgetByName("Button_levelUp")) button->setScale(atMax ? 0 : 1);
  // Ten percent per level: level 7 fills 70 percent, level 10 the whole bar.
  if (auto* bar = dynamic_cast<ui::LoadingBar*>(getWidgetByName("ProgressBar_skill")))
    bar->setPercent(10.0f * level);
  if (auto* price = dynamic_cast<ui::LabelAtlas*>(getWidgetByName("AtlasLabel_levelUpPrice")))
    price->setText(atMax ? "------" : std::to_string(getPrice()));
  if (auto* shown = dynamic_cast<ui::LabelAtlas*>(getWidgetByName("AtlasLabel_level")))
    shown->setText(std::to_string(level));
  if (auto* icon = dynamic_cast<ui::ImageView*>(getWidgetByName("Image_skillIcon")))
    icon->loadTexture(numbered("Skill_Icon%d.png", boardSkill(position).icon),
                      ui::TextureResType::Plist);
  if (auto* name = dynamic_cast<ui::ImageView*>(getWidgetByName("Image_skillName")))
    name->loadTexture(numbered("SkillBoard_skillName_%d.png", position), ui::TextureResType::Plist);
  if (auto* caption = dynamic_cast<ui::Label*>(getWidgetByName("Label_skillName"))) {
    std::string text = texts::kSkillNames[skillNumber()];
    GBKToUTF8(text);
    caption->setText(text);
  }
}

void SkillBoard::callBack(Ref* sender, TouchEventType type) {
  if (type != TouchEventType::Ended || closing) return;
  const std::string& name = static_cast<Node*>(sender)->getName();
  if (name == "Button_levelUp") {
    if (!buyLevel()) MenuHint::showGBK(this, texts::kNoCoins);
  } else if (name == "Button_close") {
    closing = true;
    if (board) board->runAction(ScaleTo::create(0.2f, 0.0f));
    // The wait equals the shrinking time, because removing this layer sooner would cut the board's
    // animation short.
    runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create()));
  }
}
