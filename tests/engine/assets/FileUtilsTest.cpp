/*
 * Checks how asset names become paths, first joined to the folder of the file that mentions them,
 * then resolved under the asset root and read.
 */
#include "engine/assets/FileUtils.h"

#include <gtest/gtest.h>

using engine::FileUtils;

TEST(FileUtilsTest, JoinsRelativeNamesAgainstTheReferringFilesFolder) {
  struct Case {
    const char* referrer;
    const char* relative;
    const char* expected;
  };
  // "map/sets/extra.tsx" gives the folder map/sets, and ".." steps back to map. A ".." with no
  // folder left to cancel is kept, and an absolute name ignores the folder.
  const Case cases[] = {
      {"map/a.tmx", "tiles.png", "map/tiles.png"},
      {"map/sets/extra.tsx", "../tiles.png", "map/tiles.png"},
      {"a.plist", "a.png", "a.png"},
      {"plist/x.plist", "./x.png", "plist/x.png"},
      {"map/a.tmx", "../../up.png", "../up.png"},
      {"map/a.tmx", "/abs/t.png", "/abs/t.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileUtils::joinPath(FileUtils::directoryOf(c.referrer), c.relative), c.expected)
        << c.referrer << " + " << c.relative;
  }
}

TEST(FileUtilsTest, ResolvesInTheAssetRootAndReadsWholeFiles) {
  FileUtils& files = FileUtils::instance();
  // The instance is shared by the whole process, so the root is put back at the end.
  std::string previous = files.getAssetRoot();
  files.setAssetRoot(FD_FIXTURES);
  EXPECT_EQ(files.fullPathFor("font/tiny.fnt"), std::string(FD_FIXTURES) + "/font/tiny.fnt");
  EXPECT_EQ(files.fullPathFor("/etc/hostname"), "/etc/hostname");
  EXPECT_TRUE(files.exists("font/tiny.fnt"));
  EXPECT_FALSE(files.exists("font"));  // a folder is not a file
  EXPECT_FALSE(files.exists("font/none.fnt"));
  auto text = files.readText("font/tiny.fnt");
  ASSERT_TRUE(text);
  // rfind from position 0 can only match at the very start, making this a "begins with" test.
  EXPECT_EQ(text->rfind("info face=\"Tiny\"", 0), 0u);
  auto bytes = files.readBytes("atlas/atlas.png");
  ASSERT_TRUE(bytes);
  // A PNG's signature has 'P' as its second byte.
  EXPECT_EQ((*bytes)[1], 'P');
  EXPECT_FALSE(files.readText("missing.txt"));
  files.setAssetRoot(previous);
}
