// flatmate-layouts: draws and checks the UI layouts of a baked asset tree.
//
//   flatmate-layouts --assets DIR [--out DIR] [--check] [--backdrop PICTURE] [gui/NAME.json ...]
//
// Without layout names it takes every "gui/*.json" of the tree. --out writes NAME.png (the layout
// drawn over the backdrop, default "gui/chooseModBg.jpg") and NAME.widgets.json (every widget's
// box, for tools/layouts/annotate.py). --check prints every rule a layout breaks (LayoutRules.h)
// and exits 1 when there is any.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageLibrary.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/TouchGroup.h"
#include "tools/layouts/LayoutRules.h"
#include "tools/layouts/WidgetBoxes.h"

namespace fs = std::filesystem;

namespace {

// An empty `assets` or `out` means the option was not given; an empty `layouts` is later filled
// with the whole tree's.
struct Options {
  std::string assets, out, backdrop = "gui/chooseModBg.jpg";
  bool check = false;
  std::vector<std::string> layouts;
};

// Returns false for an unknown option, an option without its value, a missing `--assets`, or when
// neither `--check` nor `--out` leaves anything to do.
bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves the loop's own `i` forward, so the value is not read again as an argument of its own.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (arg == "--assets" || arg == "--out" || arg == "--backdrop") {
      if (!value(arg == "--assets" ? options.assets
                 : arg == "--out"  ? options.out
                                   : options.backdrop))
        return false;
    } else if (arg == "--check") {
      options.check = true;
    } else if (!arg.empty() && arg[0] != '-') {
      options.layouts.push_back(arg);
    } else {
      return false;
    }
  }
  return !options.assets.empty() && (options.check || !options.out.empty());
}

// Returns names relative to the asset root, the form the asset readers take, and not the paths on
// disk. Subfolders of `gui` are not searched.
std::vector<std::string> everyLayout(const std::string& assets) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(fs::path(assets) / "gui")) {
    if (entry.path().extension() == ".json")
      found.push_back("gui/" + entry.path().filename().string());
  }
  // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
  std::sort(found.begin(), found.end());
  return found;
}

// `rect` is minimum x, minimum y, width and height. Text, holder and the scrolled mark are not
// written.
nlohmann::json boxesJson(const std::vector<layouts::WidgetBox>& boxes) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& box : boxes) {
    list.push_back(
        {{"name", box.name},
         {"type", box.type},
         {"rect",
          {box.world.minX(), box.world.minY(), box.world.size.width, box.world.size.height}},
         {"visible", box.visible},
         {"touchable", box.touchable},
         {"depth", box.depth}});
  }
  return list;
}

// Draws `path` over the backdrop into OUT/NAME.png and writes OUT/NAME.widgets.json.
bool drawLayout(const std::string& path, const Options& options, engine::Renderer& renderer) {
  auto root = engine::ui::GUIReader::instance().widgetFromJsonFile(path);
  if (!root) {
    std::fprintf(stderr, "flatmate-layouts: %s cannot be loaded\n", path.c_str());
    return false;
  }
  auto scene = engine::Scene::create();
  // A backdrop that cannot be created is no failure: the layout is then drawn on the plain clear
  // colour. Order -1 puts the picture under the widget group.
  if (auto backdrop = engine::Sprite::create(options.backdrop)) {
    backdrop->setAnchorPoint({0, 0});
    scene->addChild(backdrop, -1);
  }
  auto group = engine::ui::TouchGroup::create();
  group->addWidget(root);
  scene->addChild(group);
  renderer.beginFrame({40, 40, 48, 255});
  scene->visit(renderer, engine::Affine::identity(), 255);
  SDL_Surface* picture = renderer.readPixels();
  renderer.endFrame();
  const std::string name = fs::path(path).stem().string();
  const fs::path png = fs::path(options.out) / (name + ".png");
  // Stands as the reason when there is no picture, because `savePNG` is then not called and cannot
  // set one.
  std::string reason = "no picture drawn";
  const bool saved = picture && engine::ImageLibrary::savePNG(picture, png.string(), reason);
  // The surface from `readPixels` is freed here whether or not it was saved, before the early
  // return below.
  if (picture) SDL_FreeSurface(picture);
  if (!saved) {
    std::fprintf(stderr, "flatmate-layouts: cannot write %s: %s\n", png.string().c_str(),
                 reason.c_str());
    return false;
  }
  // The root still hangs in the scene that was just drawn, so the boxes are measured in the same
  // place as the picture shows them.
  std::ofstream(fs::path(options.out) / (name + ".widgets.json"))
      << boxesJson(layouts::collectWidgetBoxes(*root)).dump(1) << "\n";
  return true;
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when a problem was found or a picture could not be made, and
// 0 otherwise. Checking and drawing can be asked for together; a layout that breaks rules is still
// drawn.
int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: flatmate-layouts --assets DIR [--out DIR] [--check] [--backdrop PICTURE] "
                 "[gui/NAME.json ...]\n");
    return 2;
  }
  engine::setVerbose(true);  // a layout that does not parse says why
  engine::FileUtils::instance().setAssetRoot(options.assets);
  // The same 1280 x 768 is used for the offscreen target below and for the screen in the layout
  // rules; a change to one has to be made in all of them, or boxes and pictures no longer match.
  engine::Director::instance().setDesignResolutionSize({1280, 768});
  if (options.layouts.empty()) options.layouts = everyLayout(options.assets);

  // Adds up two things: each broken rule while checking and each layout that failed to draw.
  int failures = 0;
  if (options.check) {
    for (const std::string& path : options.layouts) {
      for (const std::string& problem : layouts::checkLayout(path)) {
        std::printf("%s\n", problem.c_str());
        ++failures;
      }
    }
    std::printf("flatmate-layouts: %zu layouts checked, %d problems\n", options.layouts.size(),
                failures);
  }
  if (!options.out.empty()) {
    fs::create_directories(options.out);
    // Declared before the renderer that draws into it, so it is destroyed after it. One pair
    // serves all the layouts.
    auto target = engine::OffscreenTarget::create(1280, 768);
    if (!target) return 1;
    engine::Renderer renderer(target->sdl(), {1280, 768}, target->surface());
    for (const std::string& path : options.layouts) {
      if (!drawLayout(path, options, renderer)) ++failures;
    }
  }
  engine::Director::reset();
  // The count itself is not returned: on POSIX systems only the low eight bits of an exit status
  // survive, and 256 failures would look like success.
  return failures == 0 ? 0 : 1;
}
