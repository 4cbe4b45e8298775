#pragma once
// Which of SDL's renderers a window asks for. SDL tries its GPU renderers first; on a machine
// without a GPU its OpenGL one runs on Mesa's software GL, which loads LLVM as the window opens
// (a launch takes a few hundred milliseconds instead of a few tens) and draws more slowly than
// SDL's own software renderer. So there the window takes the software renderer, unless someone
// named another in SDL's hint (SDL_RENDER_DRIVER), which SDL then honours as ever. Only where the
// window shows a software picture as it is (X11's shared memory): elsewhere (Wayland, the console)
// SDL hands the picture to the window through an OpenGL renderer anyway.

#include <filesystem>

namespace engine {

/// Whether the window should ask for SDL's software renderer: no renderer named in the hint
/// (`hint` as SDL_GetHint gives it: null or empty when unset), no GPU to draw with, and a window
/// that takes a software picture as it is (`showsPicturesAsTheyAre`: SDL's X11 driver).
bool wantsSoftwareRenderer(const char* hint, bool hasGpu, bool showsPicturesAsTheyAre);

/// Whether this machine has a GPU this user can draw with, found without starting any graphics
/// library: on Linux a DRI render node (`devices`/dri/renderD*) the user may open, or NVIDIA's
/// own driver (`devices`/nvidiactl); other systems are taken to have one.
bool hasGpuToDrawWith(const std::filesystem::path& devices = "/dev");

}  // namespace engine
