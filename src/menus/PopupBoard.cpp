#include "menus/PopupBoard.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/GUIReader.h"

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
  Director::instance().getKeyboardDispatcher().addBackKeyHandler(board, std::move(onBack));
}

bool isBoardOpenOn(Node* screen) {
  for (const Ptr<Node>& child : screen->getChildren()) {
    auto* board = dynamic_cast<ui::TouchGroup*>(child.get());
    if (board && board->isModal() && board->isVisible()) return true;
  }
  return false;
}

void shrinkAway(Node* widget, std::function<void()> then) {
  widget->runAction(
      Sequence::create(ScaleTo::create(0.2f, 0.0f), CallFunc::create(std::move(then))));
}

}  // namespace popup
