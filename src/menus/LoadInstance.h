#pragma once
// A queue loader: images, armature files and atlases are queued, then loaded one at a time in the
// background, each list from its last entry backward. The start screen waits on it.

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class LoadInstance : public engine::Node {
 public:
  static engine::Ptr<LoadInstance> create();
  bool init() override;

  void loadImg(const std::string& file);
  /// An atlas named without extension: `name` + ".png" and `name` + ".plist".
  void loadPlist(const std::string& name);
  void loadArmatureJson(const std::string& file);
  void startLoad();
  bool loadFinish() const { return isFinished; }
  void update(float frameTime) override;

 private:
  void startNext();

  std::vector<std::string> images, atlases, armatures;
  int imageCount = 0, atlasCount = 0, armatureCount = 0;
  bool isBusy = false;
  bool isFinished = false;
};
