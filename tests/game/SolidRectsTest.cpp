#include "run/SolidRects.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tilemap/TMXTiledMap.h"

namespace {

using engine::Rect;

TEST(SolidRects, KeepsWhatIsNotBehindTheRunnerInReverseReadingOrder) {
  std::vector<run::MapSolids> maps = {
      {{0, 0}, {{0, 0, 500, 128}, {600, 0, 300, 128}, {700, 200, 200, 24}}},
      {{2560.7f, 0}, {{0, 0, 2560, 128}}},
  };
  // The first rectangle ends at 500, behind a runner at 501; one ending exactly at the runner
  // stays.
  std::vector<Rect> list = run::buildSolidRects(maps, 501);
  std::vector<Rect> expected = {{2560, 0, 2560, 128}, {700, 200, 200, 24}, {600, 0, 300, 128}};
  EXPECT_EQ(list, expected);
  EXPECT_EQ(run::buildSolidRects(maps, 500).back(), Rect(0, 0, 500, 128));
}

// "collision1" written before "collision", a rectangle without a height, and a group that is not
// solid: the reader keeps the floors first and reads the parsed file and the loaded map alike.
TEST(SolidRects, TheWorldAndTheCheckerReadTheSameRectangles) {
  const char* tmx = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="40" height="12"
     tilewidth="64" tileheight="64" infinite="0">
 <objectgroup name="collision1">
  <object id="3" x="700" y="512" width="200" height="24"/>
 </objectgroup>
 <objectgroup name="enemy">
  <object id="4" type="1" x="100" y="100" width="10" height="10"/>
 </objectgroup>
 <objectgroup name="collision">
  <object id="1" x="0" y="640" width="500" height="128"/>
  <object id="2" x="600" y="640" width="300"/>
 </objectgroup>
</map>)";
  std::optional<engine::TMXMapInfo> info = engine::TMXMapInfo::parse(tmx, "map/test.tmx");
  ASSERT_TRUE(info);
  engine::Ptr<engine::TMXTiledMap> map = engine::TMXTiledMap::createWithXML(tmx, "map/test.tmx");
  ASSERT_TRUE(map);
  std::vector<run::MapRect> fromFile = run::readSolidRects(*info);
  std::vector<run::MapRect> fromMap = run::readSolidRects(*map);
  ASSERT_EQ(fromFile.size(), 3u);
  auto widths = [](const std::vector<run::MapRect>& rects) {
    std::vector<int> w;
    for (const run::MapRect& r : rects) w.push_back(r.width);
    return w;
  };
  EXPECT_EQ(widths(fromFile), (std::vector<int>{500, 300, 200}));
  EXPECT_EQ(fromFile[1].height, 0);
  EXPECT_EQ(fromFile[0].y, 0);  // lower-left corner, y up
  ASSERT_EQ(fromMap.size(), fromFile.size());
  for (size_t i = 0; i < fromFile.size(); ++i) {
    EXPECT_EQ(fromMap[i].x, fromFile[i].x) << i;
    EXPECT_EQ(fromMap[i].y, fromFile[i].y) << i;
    EXPECT_EQ(fromMap[i].width, fromFile[i].width) << i;
    EXPECT_EQ(fromMap[i].height, fromFile[i].height) << i;
  }
  EXPECT_EQ(widths(run::readRectGroup(*info, "collision")), (std::vector<int>{500, 300}));
}

}  // namespace
