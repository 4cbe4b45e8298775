#pragma once
// Runs the application with no window and no display: every frame advances a fixed step, frames
// follow each other as fast as the CPU allows, and only the frames whose picture the observer
// wants are drawn (into a software surface).

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  struct Settings {
    int width = 1280;  ///< picture size in pixels
    int height = 768;
    double step = 1.0 / 60;  ///< frame time of every frame, seconds
  };
  explicit HeadlessPlatform(Settings settings) : settings_(settings) {}
  int run(Application& app, LoopObserver& observer) override;

 private:
  Settings settings_;
};

}  // namespace engine
