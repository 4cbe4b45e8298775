// The baked pictures of the asset tree this build made: each one is sound and shows exactly the
// pixels its PNG or JPEG decodes to, and the pictures of the title's first frame have one.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/BakedPicture.h"
#include "engine/render/Texture.h"
#include "tests/support/PictureCompare.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty vector, not an error.
std::vector<uint8_t> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

testsupport::SurfacePtr decodedSource(const std::vector<uint8_t>& source) {
  testsupport::SurfacePtr loaded(
      IMG_Load_RW(SDL_RWFromConstMem(source.data(), int(source.size())), 1), SDL_FreeSurface);
  if (!loaded) return {nullptr, SDL_FreeSurface};
  return {SDL_ConvertSurfaceFormat(loaded.get(), Texture::kPixelFormat, 0), SDL_FreeSurface};
}

const fs::path kTree = fs::path(FD_BINARY_DIR) / "assets";

}  // namespace

TEST(ShippedBakedPictures, EachShowsExactlyThePixelsOfItsSource) {
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kTree)) {
    if (entry.path().extension() != BakedPicture::kSuffix) continue;
    fs::path sourcePath = entry.path();
    // Drops only the last suffix, so "card.png.baked" leads back to "card.png".
    sourcePath.replace_extension();
    SCOPED_TRACE(fs::relative(entry.path(), kTree).string());
    const std::vector<uint8_t> source = readFile(sourcePath);
    std::string reason;
    // Decoding needs the source's bytes as well, to tell whether the picture was baked from them.
    // On failure, reason says what is wrong.
    testsupport::SurfacePtr baked(BakedPicture::decode(readFile(entry.path()), source, reason),
                                  SDL_FreeSurface);
    ASSERT_TRUE(baked) << reason;
    EXPECT_TRUE(testsupport::samePixels(baked.get(), decodedSource(source).get()));
    ++checked;
  }
  // Without this, a tree with no baked pictures would pass with nothing compared.
  EXPECT_GT(checked, 0) << "no baked pictures in " << kTree;
}

TEST(ShippedBakedPictures, TheTitlesPicturesAreBaked) {
  // Only the presence of the files is checked here, since the test above compares the pixels.
  for (const char* picture : {"gui/welcome.png", "gui/welcomeBg.jpg", "effect/ZJ_DH0.png"})
    EXPECT_TRUE(fs::is_regular_file(kTree / BakedPicture::siblingOf(picture))) << picture;
}
