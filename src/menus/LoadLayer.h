#pragma once
// The loading screen between the menus and a run, in both directions: it releases what the side
// being left used, loads what the other side needs, and then opens the run, the mode menu, the
// results or the ready screen. It also carries the numbers of a finished run to the results.

#include <string>
#include <vector>

#include "app/LoadMode.h"
#include "engine/render/Texture.h"
#include "engine/ui/TouchGroup.h"

struct SideResources;

class LoadLayer : public engine::ui::TouchGroup {
 public:
  /// `mode` is a LoadMode.
  static engine::Ptr<LoadLayer> create(int mode);
  using TouchGroup::init;
  bool init(int mode);
  void onEnter() override;
  void update(float frameTime) override;

  /// The end-of-run numbers for the results (results mode only).
  void setNum(int distance, int score, bool blessing7, bool target2, bool target3);
  int getLoadMode() const { return loadMode; }
  /// The tip shown, 0…14.
  int getTipIndex() const { return tipIndex; }

 private:
  void showTip();
  void showBackground(engine::Texture* bg);
  void showLoadingFigure();
  void addLoadingFigure();
  void releaseAndLoad();
  void loadSide(const SideResources& side);
  void loadAtlasAsync(const std::string& name);
  void loadImageAsync(const std::string& file);
  void loadArmatureAsync(const std::string& file);
  void leave();
  /// The results of the run just over, scored and paid as they appear.
  void showResults();

  int loadMode = LoadMode::kIntoRun;
  int atlasExpected = 0, atlasTexturesLoaded = 0, atlasesAdded = 0;
  int imagesExpected = 0, imagesLoaded = 0;
  int armaturesExpected = 0, armaturesLoaded = 0;
  std::vector<std::string> atlasNames;
  std::vector<engine::Ptr<engine::Texture>> releasedTextures;  // freed one a frame
  int runDistance = 0, runScore = 0;
  bool hasBlessing7 = false, target2Met = false, target3Met = false;
  int tipIndex = 0;
  bool loading = false;
};
