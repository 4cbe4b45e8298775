// Baked pictures beside their sources: the texture cache takes a sound one instead of decoding the
// PNG or JPEG, and one that is damaged, truncated or baked from other bytes falls back to the
// source with one warning naming the baked file and what is wrong with it.

#include "engine/assets/BakedPicture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <lz4.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "tests/support/CapturedWarnings.h"
#include "tests/support/PictureCompare.h"

using namespace engine;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

/// A 7x5 picture in the texture's format whose colours and alpha vary per pixel; `seed` makes
/// another one.
testsupport::SurfacePtr testCard(int seed) {
  testsupport::SurfacePtr card(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, Texture::kPixelFormat),
                               SDL_FreeSurface);
  for (int y = 0; y < card->h; ++y)
    for (int x = 0; x < card->w; ++x)
      static_cast<uint32_t*>(card->pixels)[y * card->w + x] =
          uint32_t(40 + x * 30) << 24 | uint32_t(x * 37 + seed) << 16 |
          uint32_t(y * 51 + seed) % 256 << 8 | uint32_t(x * y * 9) % 256;
  return card;
}

Bytes readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void putUint32(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

uint32_t crcOf(const uint8_t* data, size_t size) {
  return uint32_t(crc32(0, data, uInt(size)));
}

/// `pixels` baked as the bake writes them, naming `source` as the picture they came from.
Bytes bake(const Bytes& source, const SDL_Surface* pixels) {
  const int size = pixels->w * pixels->h * 4;
  Bytes file(BakedPicture::kHeaderSize + size_t(LZ4_compressBound(size)));
  const int packed =
      LZ4_compress_default(static_cast<const char*>(pixels->pixels),
                           reinterpret_cast<char*>(&file[32]), size, LZ4_compressBound(size));
  file.resize(BakedPicture::kHeaderSize + size_t(packed));
  const uint32_t fields[] = {BakedPicture::kVersion,
                             uint32_t(pixels->w),
                             uint32_t(pixels->h),
                             uint32_t(source.size()),
                             crcOf(source.data(), source.size()),
                             uint32_t(packed),
                             crcOf(&file[32], size_t(packed))};
  file[0] = 'F', file[1] = 'D', file[2] = 'P', file[3] = 'X';
  for (size_t i = 0; i < std::size(fields); ++i) putUint32(file, 4 + 4 * i, fields[i]);
  return file;
}

/// Keeps a header's payload checksum true to the payload after a test changed it.
void resealPayload(Bytes& file) {
  putUint32(file, 28, crcOf(&file[32], file.size() - 32));
}

class BakedPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir);
    FileUtils::instance().setAssetRoot(dir.string());
    Director::reset();
    writeSource(testCard(0).get());
  }
  void TearDown() override {
    TextureCache::instance().removeAllTextures();
    Director::reset();
  }
  /// Saves `picture` as card.png; `decoded` is what decoding that PNG gives.
  void writeSource(SDL_Surface* picture) {
    ASSERT_EQ(IMG_SavePNG(picture, (dir / "card.png").c_str()), 0) << IMG_GetError();
    source = readFile(dir / "card.png");
    testsupport::SurfacePtr loaded(IMG_Load((dir / "card.png").c_str()), SDL_FreeSurface);
    decoded.reset(SDL_ConvertSurfaceFormat(loaded.get(), Texture::kPixelFormat, 0));
  }
  /// What the cache shows for card.png, loaded afresh, and the warnings loading it wrote.
  SDL_Surface* load(std::vector<std::string>& warnings) {
    TextureCache::instance().removeAllTextures();
    warnings = testsupport::capturedWarnings(
        [&] { texture = TextureCache::instance().addImage("card.png"); });
    return texture ? texture->surface() : nullptr;
  }

  // One folder per test: CTest runs them side by side.
  const fs::path dir = fs::path(FD_BINARY_DIR) / "baked-picture" /
                       testing::UnitTest::GetInstance()->current_test_info()->name();
  const fs::path sibling = dir / "card.png.baked";
  Bytes source;
  testsupport::SurfacePtr decoded{nullptr, SDL_FreeSurface};
  // Pixels unlike the source's, so that a test sees which of the two the cache took.
  testsupport::SurfacePtr marked = testCard(100);
  Ptr<Texture> texture;
};

}  // namespace

TEST_F(BakedPictureTest, ASoundBakedPictureIsShownInsteadOfDecodingItsSource) {
  writeFile(sibling, bake(source, marked.get()));
  std::vector<std::string> warnings;
  EXPECT_TRUE(testsupport::samePixels(load(warnings), marked.get()));
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  fs::remove(sibling);  // and without one the source is decoded, silently
  EXPECT_TRUE(testsupport::samePixels(load(warnings), decoded.get()));
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(BakedPictureTest, DamagedTruncatedOrStaleBakedPicturesFallBackToTheSource) {
  struct Case {
    const char* damage;
    std::function<void(Bytes&)> apply;
    const char* reason;
  } cases[] = {
      {"empty", [](Bytes& f) { f.clear(); }, "shorter than its header"},
      {"cut inside the header", [](Bytes& f) { f.resize(31); }, "shorter than its header"},
      {"last byte cut", [](Bytes& f) { f.pop_back(); }, "the header says"},
      {"bytes after the pixels", [](Bytes& f) { f.push_back(0); }, "the header says"},
      {"another kind of file", [](Bytes& f) { f[0] = 0x89; }, "not a baked picture"},
      {"a later version", [](Bytes& f) { putUint32(f, 4, 2); }, "version 2, this game reads 1"},
      {"no width", [](Bytes& f) { putUint32(f, 8, 0); }, "a picture of 0x5 pixels"},
      {"too tall", [](Bytes& f) { putUint32(f, 12, 8193); }, "a picture of 7x8193 pixels"},
      {"a damaged pixel byte", [](Bytes& f) { f[40] ^= 0x10; }, "damaged (checksum)"},
      {"more pixels promised than one block holds",
       [](Bytes& f) { putUint32(f, 8, 8192), putUint32(f, 12, 8192); }, "too few bytes"},
      {"one row more than the pixels hold", [](Bytes& f) { putUint32(f, 12, 6); },
       "do not decompress to 7x6"},
      {"pixels that are not LZ4",
       [](Bytes& f) {
         std::fill(f.begin() + 32, f.end(), 0xff);
         resealPayload(f);
       },
       "do not decompress to 7x5"},
      {"baked from other bytes", [](Bytes& f) { putUint32(f, 20, ~f[20]); },
       "baked from another version of the picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    Bytes file = bake(source, marked.get());
    c.apply(file);
    writeFile(sibling, file);
    std::vector<std::string> warnings;
    EXPECT_TRUE(testsupport::samePixels(load(warnings), decoded.get()));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("card.png.baked: "), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];
  }
}

TEST_F(BakedPictureTest, ASourceChangedAfterTheBakeIsShownAsItIsNow) {
  writeFile(sibling, bake(source, marked.get()));
  writeSource(testCard(7).get());  // a new picture of the same size dropped in over the old
  std::vector<std::string> warnings;
  EXPECT_TRUE(testsupport::samePixels(load(warnings), decoded.get()));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("baked from another version"), std::string::npos) << warnings[0];
}
