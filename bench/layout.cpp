// Loading a screen's layout: 151 widgets (ten panels of buttons, images, digit labels, a loading
// bar and a scroll view) with pictures from image files. Target: under 5 ms for a load from the
// file, since screens load their layout while the player waits for them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

namespace {

constexpr int kPanels = 10;

std::string picture() {
  return std::string(R"({"file":")") + FD_SOURCE_DIR + "/tests/fixtures/armature/two_bone.png\"}";
}

/// One panel and its 14 widgets.
std::string panelJson(int p) {
  std::string n = std::to_string(p);
  std::string json = R"({"type":"Panel","name":"panel_)" + n + R"(","x":)" +
                     std::to_string(p * 120) + R"(,"y":100,"width":120,"height":600,)" +
                     R"("backgroundColor":[20,30,40],"children":[)";
  for (int b = 0; b < 5; ++b) {
    json += R"({"type":"Button","name":"btn_)" + n + "_" + std::to_string(b) + R"(","x":60,"y":)" +
            std::to_string(40 + b * 70) + R"(,"touchable":true,"normal":)" + picture() +
            R"(,"pressed":)" + picture() + "},";
  }
  for (int i = 0; i < 4; ++i) {
    json += R"({"type":"ImageView","name":"img_)" + n + "_" + std::to_string(i) +
            R"(","x":30,"y":)" + std::to_string(400 + i * 40) + R"(,"opacity":155,"image":)" +
            picture() + "},";
  }
  for (int l = 0; l < 2; ++l) {
    json += R"({"type":"LabelAtlas","name":"label_)" + n + "_" + std::to_string(l) +
            R"(","x":60,"y":)" + std::to_string(560 + l * 20) + R"(,"text":"12345","charMap":")" +
            FD_SOURCE_DIR + R"(/tests/fixtures/armature/two_bone.png","itemWidth":8,)" +
            R"("itemHeight":16,"startChar":"0"},)";
  }
  json += R"({"type":"LoadingBar","name":"bar_)" + n + R"(","x":60,"y":20,"percent":40,"image":)" +
          picture() + "},";
  json += R"({"type":"ScrollView","name":"scroll_)" + n + R"(","x":0,"y":0,"width":120,)" +
          R"("height":60,"innerWidth":360,"innerHeight":60,"direction":"horizontal","children":[)" +
          R"({"type":"ImageView","name":"item_)" + n + R"(","x":180,"y":30,"image":)" + picture() +
          "}]}]}";
  return json;
}

std::string layoutJson() {
  std::string json = R"({"format":"flatmate-layout","version":1,"root":{"type":"Panel",)"
                     R"("name":"root","width":1280,"height":768,"children":[)";
  for (int p = 0; p < kPanels; ++p) json += (p ? "," : "") + panelJson(p);
  return json + "]}}";
}

/// The layout written once to a scratch file (an absolute path, as asset paths may be).
const std::string& layoutFile() {
  static const std::string path = [] {
    auto file = std::filesystem::temp_directory_path() / "bench_layout_151.json";
    std::ofstream(file) << layoutJson();
    return file.string();
  }();
  return path;
}

void BM_LayoutParse(benchmark::State& state) {
  std::string text = layoutJson();
  for (auto _ : state) benchmark::DoNotOptimize(ui::LayoutReader::parse(text, "bench.json"));
}
BENCHMARK(BM_LayoutParse)->Unit(benchmark::kMicrosecond);

// Read, parse and build; the pictures are already in the texture cache, as after a screen's
// resources have loaded.
void BM_LayoutLoadFromFile(benchmark::State& state) {
  auto& reader = ui::GUIReader::instance();
  if (!reader.widgetFromJsonFile(layoutFile())) state.SkipWithError("the layout did not load");
  for (auto _ : state) {
    reader.purge();
    benchmark::DoNotOptimize(reader.widgetFromJsonFile(layoutFile()));
  }
}
BENCHMARK(BM_LayoutLoadFromFile)->Unit(benchmark::kMicrosecond);

// A screen that opens again: the parsed file comes from the reader's cache.
void BM_LayoutLoadCached(benchmark::State& state) {
  auto& reader = ui::GUIReader::instance();
  if (!reader.widgetFromJsonFile(layoutFile())) state.SkipWithError("the layout did not load");
  for (auto _ : state) benchmark::DoNotOptimize(reader.widgetFromJsonFile(layoutFile()));
}
BENCHMARK(BM_LayoutLoadCached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
