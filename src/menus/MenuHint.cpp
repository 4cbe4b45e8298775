/*
 * Builds a temporary board over a menu screen and leaves its removal to the board's own actions.
 * The text is measured first, because the board and its background take their size from it. One
 * fixed tag marks the board, so the next hint can replace it and shownOn() can find it.
 */
#include "menus/MenuHint.h"

#include "app/GBKToUTF8.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr int kHintTag = 0x4e17;
constexpr int kHintZ = 20000;  // above the resource bar and the boards
constexpr const char* kHintFont = "fonts/jianzhunyuan_0.fnt";
constexpr const char* kHintFrame = "hub_toast.png";
constexpr float kPadX = 48, kPadY = 26;

ui::Label* labelOf(Node* hint) {
  for (const Ptr<Node>& child : hint->getChildren())
    if (auto* label = dynamic_cast<ui::Label*>(child.get())) return label;
  return nullptr;
}

}  // namespace

void MenuHint::show(Node* screen, const std::string& utf8Text) {
  if (!screen) return;
  screen->removeChildByTag(kHintTag);
  Ptr<ui::Label> label = ui::Label::create();
  label->setFontName(kHintFont);
  label->setText(utf8Text);
  const Size text = label->getContentSize();

  // The hub's dark capsule behind the text; a plain dark panel where its atlas is not loaded.
  Ptr<ui::Layout> board = ui::Layout::create();
  // The padding counts on both sides: a text of 200 by 40 makes a board of 296 by 92.
  const Size size{text.width + 2 * kPadX, text.height + 2 * kPadY};
  if (SpriteFrameCache::instance().getSpriteFrameByName(kHintFrame)) {
    Ptr<ui::ImageView> capsule = ui::ImageView::create();
    capsule->loadTexture(kHintFrame, ui::TextureResType::Plist);
    capsule->setSize(size);
    capsule->setPosition(size.width / 2, size.height / 2);
    board->addChild(capsule);
  } else {
    board->setBackGroundColor({52, 34, 22}, 225);
  }
  board->setContentSize(size);
  board->setAnchorPoint({0.5f, 0.5f});
  board->setPosition(640, 384);
  label->setPosition(board->getContentSize().width / 2, board->getContentSize().height / 2);
  board->addChild(label);
  board->setScale(0.6f);
  // 0.18 seconds to pop up, 1.6 to read and 0.3 to fade, 2.08 in all; then the board removes
  // itself from the screen.
  board->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.18f, 1.0f)),
                                    DelayTime::create(1.6f), FadeOut::create(0.3f),
                                    RemoveSelf::create()));
  screen->addChild(board, kHintZ, kHintTag);
}

void MenuHint::showGBK(Node* screen, const char* gbkText) {
  std::string text = gbkText;
  GBKToUTF8(text);
  show(screen, text);
}

std::string MenuHint::shownOn(Node* screen) {
  if (!screen) return {};
  // A hint that has finished is no longer a child, so the result is empty again without any reset.
  for (const Ptr<Node>& child : screen->getChildren())
    if (child->getTag() == kHintTag)
      if (ui::Label* label = labelOf(child.get())) return label->getText();
  return {};
}
