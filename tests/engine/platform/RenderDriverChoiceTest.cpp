#include "engine/platform/RenderDriverChoice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

TEST(RenderDriverChoice, TheSoftwareRendererOnlyOnX11WithoutAGpuOrANamedRenderer) {
  const struct Case {
    const char* hint;
    bool hasGpu, x11, software;
  } cases[] = {
      {nullptr, true, true, false},     // SDL's first choice: its GPU renderers
      {nullptr, false, true, true},     // no GPU: not Mesa's software GL
      {"", false, true, true},          // an empty hint names nothing
      {"opengl", false, true, false},   // whoever names one gets it, GPU or not
      {"software", true, true, false},  // already asked for: nothing to change
      {"opengles2", true, true, false},
      {nullptr, false, false, false},  // Wayland, the console: GL would present the picture anyway
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wantsSoftwareRenderer(c.hint, c.hasGpu, c.x11), c.software)
        << "hint " << (c.hint ? c.hint : "unset") << ", GPU " << c.hasGpu << ", X11 " << c.x11;
  }
}

#if defined(__linux__) && !defined(__ANDROID__)
TEST(RenderDriverChoice, AGpuIsARenderNodeOrNvidiasDevice) {
  const struct Case {
    const char* what;
    std::vector<std::string> files;  // under the devices folder
    bool hasGpu;
  } cases[] = {
      {"a render node", {"dri/card0", "dri/renderD128"}, true},
      {"a later render node", {"dri/by-path/x", "dri/renderD129"}, true},
      {"only a display card (a VM's plain frame buffer)", {"dri/card0"}, false},
      {"no dri folder at all", {"null"}, false},
      {"NVIDIA's own driver", {"nvidiactl", "nvidia0"}, true},
  };
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("render-choice-" + std::to_string(getpid()));
  for (const Case& c : cases) {
    std::filesystem::remove_all(root);
    for (const std::string& file : c.files) {
      std::filesystem::create_directories((root / file).parent_path());
      std::ofstream(root / file).put('\0');
    }
    EXPECT_EQ(hasGpuToDrawWith(root), c.hasGpu) << c.what;
  }
  std::filesystem::remove_all(root);
  EXPECT_FALSE(hasGpuToDrawWith(root)) << "no devices folder";
}
#endif
