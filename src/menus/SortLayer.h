#pragma once
// The ranking: the player's place among 10000, worked out from the best score, in a list of five
// rows whose other players are made up around the player's own score, and the places gained
// since the last visit counted up on screen.

#include <array>

#include "app/RankLadder.h"
#include "engine/ui/TouchGroup.h"
#include "menus/FocusRing.h"

class SortLayer : public engine::ui::TouchGroup {
 public:
  static engine::Ptr<SortLayer> create();
  bool init() override;
  void initRank();
  void update(float frameTime) override;
  void callBack(engine::Ref* sender, engine::ui::TouchEventType type);

  int getRank() const { return newRank; }
  int getPlacesGained() const { return placesGained; }
  int getPlacesCounted() const { return placesCounted; }
  /// The entry the top row shows.
  int getFirstShownEntry() const { return firstEntry; }
  const std::array<ranking::Entry, ranking::kEntries>& getEntries() const { return entries; }

  /// The keyboard's pick.
  const FocusRing& getKeyFocus() const { return keyFocus; }

 private:
  void fillRow(int row);
  void setAtlasText(const std::string& name, int value);

  int bestScore = 0, newRank = ranking::kPlayers, placesGained = 0, placesCounted = 0;
  int firstEntry = 2;
  std::array<ranking::Entry, ranking::kEntries> entries{};
  FocusRing keyFocus;
};
