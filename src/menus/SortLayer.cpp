/*
 * Builds a ranking ladder around the player's best score and shows a stretch of it. The other
 * players are invented: their names and faces are drawn at random here, and buildLadder() is
 * handed a random source of its own. init() loads the widgets, initRank() then settles the ranks
 * and fills the rows through fillRow(), and update() counts the places gained up on the badge. The
 * random seed, entries and firstEntry must be in place before fillRow() runs.
 */
#include "menus/SortLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/GBKToUTF8.h"
#include "app/Global.h"
#include "app/SavedKeys.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Clock.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "menus/PopupBoard.h"
#include "texts/DailyTexts.h"

using namespace engine;
using engine::ui::TouchEventType;

namespace {

// Pictures of the rows: the kit's portraits stand for the players' faces, its white gender
// glyphs, tinted pink or blue, for the gender marks, its plain and gold rows for the others' and
// the player's own backgrounds.
std::string portraitFrame(int face) {
  // Faces count from 0 and pictures from 1: face 2 is kit_portrait3.png.
  return "kit_portrait" + std::to_string(face + 1) + ".png";
}
constexpr Color3B kFemaleTint{255, 120, 170};
constexpr Color3B kMaleTint{90, 160, 255};

void loadFrame(ui::Widget* widget, const std::string& frame) {
  if (auto* image = dynamic_cast<ui::ImageView*>(widget))
    image->loadTexture(frame, ui::TextureResType::Plist);
}

std::string madeUpName() {
  std::string name(1, static_cast<char>('A' + lrand48() % 26));
  // The length, 2 to 8, includes the capital already placed, so one to seven small letters follow.
  const int length = 2 + static_cast<int>(lrand48() % 7);
  while (static_cast<int>(name.size()) < length) name += static_cast<char>('a' + lrand48() % 26);
  return name;
}

}  // namespace

Ptr<SortLayer> SortLayer::create() {
  return createWith<SortLayer>();
}

bool SortLayer::init() {
  if (!TouchGroup::init()) return false;
  // The background may fail to load and the screen still opens; without the layout below it does
  // not.
  if (Texture* bg = TextureCache::instance().addImage("gui/rankBg.jpg").get()) {
    Ptr<Sprite> background = Sprite::createWithTexture(bg);
    background->setPosition(640, 384);
    addChild(background, -10);
  }
  if (!popup::loadLayout(*this, "gui/ui_sort.json")) return false;
  auto handler = [this](Ref* sender, TouchEventType type) { callBack(sender, type); };
  popup::hook(*this, "btn_close", handler);
  popup::hook(*this, "btn_show", handler);
  if (ui::Widget* light = getWidgetByName("img_guang"))
    light->runAction(RepeatForever::create(RotateBy::create(1.0f, 80)));
  // Up 10 and down 10 cancel out, so the arrow does not drift however long it runs.
  if (ui::Widget* arrow = getWidgetByName("img_show_jiantou"))
    arrow->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.3f, {0, 10}), MoveBy::create(0.3f, {0, -10}))));
  // Keys: the rank-up badge first (Enter / A puts it away, as a touch does), then Close; the back
  // key leaves as Close does.
  keyFocus.setButtons({getWidgetByName("btn_show"), getWidgetByName("btn_close")});
  keyFocus.listen(
      this,
      [this](ui::Widget* button) {
        // callBack() puts the badge away on Began, but a key arrives here as one press, so both
        // touch phases are played in turn.
        if (button->getName() == "btn_show") {
          callBack(button, TouchEventType::Began);
          button->setTouchEnabled(false);  // on its way out: the focus goes on to Close
        }
        callBack(button, TouchEventType::Ended);
      },
      [] { openReady(); });
  initRank();
  return true;
}

void SortLayer::initRank() {
  auto& store = KeyValueStore::instance();
  // Read before the new rank overwrites it, because the gain is the difference between the two.
  const int oldRank = store.getIntegerForKey(keys::rank);
  bestScore = std::max(store.getIntegerForKey(keys::bestScore), 0);
  // Seeding from the clock lets the invented players differ between openings; it has to come
  // before the ladder and the rows draw their numbers.
  srand48(static_cast<long>(engine::clock().now()));
  newRank = ranking::rankForBest(bestScore);
  store.setIntegerForKey(keys::rank, newRank);
  // A smaller number is a better rank: going from 50 to 42 gains 8 places. A fall, or a stored
  // rank of 0, gives 0 and the counter stays still.
  placesGained = std::max(oldRank - newRank, 0);
  placesCounted = 0;
  entries =
      ranking::buildLadder(bestScore, newRank, [] { return static_cast<int>(lrand48() % 20); });
  firstEntry = ranking::firstShownEntry(newRank);
  for (int row = 0; row < ranking::kRows; ++row) fillRow(row);
  setAtlasText("label_show_rank", newRank);
  setAtlasText("label_show_rankUp", 0);
  scheduleUpdate();
}

void SortLayer::fillRow(int row) {
  const std::string r = std::to_string(row);
  const ranking::Entry& entry = entries[firstEntry + row];
  setAtlasText("label_rank_" + r, entry.rank);
  setAtlasText("label_score_" + r, entry.score);
  auto* name = dynamic_cast<ui::Label*>(getWidgetByName("label_name_" + r));
  const bool isPlayer = firstEntry + row == ranking::kPlayerEntry;
  int face = static_cast<int>(lrand48() % 4);
  std::string shownName = madeUpName();
  if (isPlayer) {
    // Folds the role, counted from 1, onto three faces: roles 1 to 3 give 0 to 2, and role 4 gives
    // 0 again. The added 3 keeps the index from going negative for a role below 1.
    face = ((Global::instance().currentRole - 1) % 3 + 3) % 3;
    shownName = texts::kRankSelfName;
    GBKToUTF8(shownName);
    loadFrame(getWidgetByName("img_show_icon"), portraitFrame(face));
  }
  if (name) name->setText(shownName);
  loadFrame(getWidgetByName("icon_" + r), portraitFrame(face));
  // The mark follows the portrait beside it, the player's row too: the third face is Mimi's.
  const bool female = face == 2;
  if (ui::Widget* gender = getWidgetByName("gender_" + r)) {
    loadFrame(gender, female ? "kit_glyph_female.png" : "kit_glyph_male.png");
    gender->setColor(female ? kFemaleTint : kMaleTint);
  }
  loadFrame(getWidgetByName("img_" + r), isPlayer ? "kit_row_gold.png" : "kit_row.png");
  loadFrame(getWidgetByName("NumBg" + r), "kit_slot.png");
}

void SortLayer::setAtlasText(const std::string& name, int value) {
  if (auto* label = dynamic_cast<ui::LabelAtlas*>(getWidgetByName(name)))
    label->setText(std::to_string(value));
}

void SortLayer::update(float) {
  // Once the gain is counted out, later frames leave the label alone.
  if (placesCounted >= placesGained) return;
  placesCounted += ranking::rankUpStep(placesCounted, placesGained);
  setAtlasText("label_show_rankUp", placesCounted);
}

void SortLayer::callBack(Ref* sender, TouchEventType type) {
  auto* widget = static_cast<ui::Widget*>(sender);
  // The badge shrinks as soon as it is touched and returns ahead of the sound, which therefore
  // plays on its release.
  if (type == TouchEventType::Began && widget->getName() == "btn_show") {
    widget->runAction(ScaleTo::create(0.2f, 0));
    return;
  }
  if (type != TouchEventType::Ended) return;
  playSound("music/jiemiananniu.ogg");
  if (widget->getName() == "btn_close") {
    // Keeps a second release from asking for the ready screen again while the scene changes.
    widget->setTouchEnabled(false);
    openReady();
  }
}
