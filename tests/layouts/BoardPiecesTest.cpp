// The run's boards on their baked layouts: the pieces a player reads one under the other (a
// question, a price tag, the keys that press the buttons, the buttons) keep clear of each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/ui/GUIReader.h"
#include "tools/layouts/WidgetBoxes.h"

namespace {

struct Board {
  const char* layout;
  std::vector<const char*> pieces;  ///< no two of them may overlap
};

// Each row is checked alone, so price0 and price1 are never compared with each other:
// ui_fuhuo.json has one row for each, with the same other pieces.
const Board kBoards[] = {
    {"gui/ui_fuhuo.json",
     {"ReliveText", "price0", "ReliveKeyClose", "ReliveKeyFuhuo", "btn_close", "btn_fuhuo"}},
    {"gui/ui_fuhuo.json",
     {"ReliveText", "price1", "ReliveKeyClose", "ReliveKeyFuhuo", "btn_close", "btn_fuhuo"}},
    {"gui/ui_pause.json", {"Button1", "PauseHint", "Button2", "Button3"}},
    {"gui/ui_over_win.json", {"btn_fenshu", "img_fenshuKeys"}},
    {"gui/ui_over_win.json", {"btn_jinbi", "img_jinbiKeys"}},
    {"gui/ui_gameOver.json",
     {"ResultCurScore", "ResultNewRecord", "ResultBtnJiXu", "ResultBtnJiXuCostIcon",
      "ResultBtnJiXuCost"}},
    {"gui/ui_gameOver.json",
     {"SuccessBtnAgain", "SuccessBtnJiXu", "SuccessBtnJiXuCostIcon", "SuccessBtnJiXuCost"}},
};

TEST(BoardPieces, ReadOneUnderTheOtherWithoutOverlapping) {
  // Has to come before the first layout is read, as the paths in kBoards are relative to this
  // root.
  engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
  for (const Board& board : kBoards) {
    SCOPED_TRACE(board.layout);
    engine::Ptr<engine::ui::Widget> root =
        engine::ui::GUIReader::instance().widgetFromJsonFile(board.layout);
    ASSERT_TRUE(root);
    const std::vector<layouts::WidgetBox> boxes = layouts::collectWidgetBoxes(*root);
    std::vector<engine::Rect> pieces;
    for (const char* name : board.pieces) {
      // Takes the first box with this name; a later widget of the same name would go unchecked.
      const auto box = std::find_if(boxes.begin(), boxes.end(),
                                    [name](const layouts::WidgetBox& b) { return b.name == name; });
      // Ends the whole test on a missing name, since box->world below must not be read from the
      // end iterator.
      ASSERT_NE(box, boxes.end()) << name;
      pieces.push_back(box->world);
    }
    // Visits each pair once: six pieces make 15 pairs. The rects were pushed in the order of
    // board.pieces, so i and j also index the names for the message.
    for (size_t i = 0; i < pieces.size(); ++i)
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        const engine::Rect& a = pieces[i];
        const engine::Rect& b = pieces[j];
        // Sharing an edge counts as apart because of the <=: a piece ending at x 400 and one
        // starting at x 400 pass, while one starting at 399 fails unless they are apart
        // vertically.
        const bool apart = a.maxX() <= b.minX() || b.maxX() <= a.minX() || a.maxY() <= b.minY() ||
                           b.maxY() <= a.minY();
        EXPECT_TRUE(apart) << board.pieces[i] << " overlaps " << board.pieces[j];
      }
  }
}

}  // namespace
