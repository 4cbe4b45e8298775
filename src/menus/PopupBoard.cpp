/*
 * Helpers that put a board over a menu and take it away again. loadLayout marks the board modal,
 * isBoardOpenOn looks for that mark so the screen's own keys can pause, and closeBoard ends the
 * board after its leave animation.
 */
#include "menus/PopupBoard.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/GUIReader.h"
#include "menus/MenuKeys.h"

using namespace engine;

namespace popup {

void addDimLayer(Node* board) {
  board->addChild(LayerColor::create(Color4B{0, 0, 0, 188}), -9);
}

bool loadLayout(ui::TouchGroup& board, const std::string& file) {
  Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile(file);
  if (!layout) return false;
  board.addWidget(layout);
  board.setModal(true);
  return true;
}

ui::Widget* hook(ui::TouchGroup& board, const std::string& name, const TouchHandler& handler) {
  ui::Widget* widget = board.getWidgetByName(name);
  if (widget) {
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(handler);
  }
  return widget;
}

void closeOnBackKey(Node* board, std::function<void()> onBack) {
  listenForBackKey(board, std::move(onBack));
}

bool isBoardOpenOn(Node* screen) {
  for (const Ptr<Node>& child : screen->getChildren()) {
    // Only direct children are looked at, so a board has to be added to the screen itself to
    // count.
    auto* board = dynamic_cast<ui::TouchGroup*>(child.get());
    if (board && board->isModal() && board->isVisible()) return true;
  }
  return false;
}

void closeBoard(Node* board, Node* animated, Ptr<FiniteTimeAction> leave,
                std::function<void()> exit) {
  constexpr int kClosingTag = 0xc105e;
  // Holds the board through the animation and its own removal, even if its parent lets go of it
  // earlier.
  Ptr<Node> keep(board);
  auto finish = [keep, exit = std::move(exit)] {
    if (exit)
      exit();
    else
      keep->removeFromParent();
  };
  if (!animated) {
    finish();
    return;
  }
  // The tag marks a closing in progress, so a second call can't run exit again.
  if (animated->getActionByTag(kClosingTag)) return;
  Ptr<Action> closing = Sequence::create(std::move(leave), CallFunc::create(std::move(finish)));
  closing->setTag(kClosingTag);
  animated->runAction(closing);
}

Ptr<FiniteTimeAction> shrinkToNothing() {
  return ScaleTo::create(0.2f, 0.0f);
}

}  // namespace popup
