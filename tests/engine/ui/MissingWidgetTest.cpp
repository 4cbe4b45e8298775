// A screen asking for a widget its layout lacks: it gets null and goes on; the miss is logged once
// naming the layout and the widget, and listed for the tests and the state dump.

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/MissingWidgets.h"
#include "engine/ui/TouchGroup.h"
#include "tests/support/CapturedWarnings.h"

namespace engine::ui {
namespace {

// Puts the tree of "ui/nested.json" under a touch group, so that a lookup can start at the root,
// at the group or at a widget deep inside. The list of misses is shared by the whole process and
// is therefore cleared on both sides of a test.
class MissingWidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setAssetRoot(FD_FIXTURES);
    // Misses left by an earlier test would break the exact comparisons with missingWidgets().
    clearMissingWidgets();
    root = GUIReader::instance().widgetFromJsonFile("ui/nested.json");
    ASSERT_TRUE(root);
    group = TouchGroup::create();
    group->addWidget(root);
  }
  void TearDown() override {
    clearMissingWidgets();
    // The reader is a singleton too: purging drops its parsed files, so the next test reads them
    // afresh.
    GUIReader::instance().purge();
    FileUtils::instance().setAssetRoot("");
  }
  Ptr<Widget> root;
  Ptr<TouchGroup> group;
};

TEST_F(MissingWidgetTest, EachLookupThatFindsNothingNamesItsLayoutOnce) {
  // Uses the quiet lookup, which leaves the list of misses untouched.
  Widget* deep = findWidgetByName(root.get(), "btn_item_0");  // inside a scroll view
  ASSERT_TRUE(deep);
  struct Lookup {
    const char* what;
    std::function<Widget*()> find;
  };
  const Lookup lookups[] = {
      {"from the root", [&] { return seekWidgetByName(root.get(), "btn_jump"); }},
      {"from the widget layer", [&] { return group->getWidgetByName("btn_pause"); }},
      {"from a widget deep inside", [&] { return seekWidgetByName(deep, "label_score"); }},
  };
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.what);
    // A non-null marker that is never dereferenced: finding null afterwards proves that the lookup
    // ran and returned it.
    Widget* found = reinterpret_cast<Widget*>(1);
    auto warnings = testsupport::capturedWarnings([&] { found = lookup.find(); });
    EXPECT_EQ(found, nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ui/nested.json: no widget \""), std::string::npos) << warnings[0];
    // Repeats the same lookup. It must log nothing, and the list below must hold three entries
    // although six lookups were made.
    EXPECT_TRUE(testsupport::capturedWarnings(lookup.find).empty()) << "a second miss is quiet";
  }
  EXPECT_EQ(missingWidgets(),
            (std::vector<std::string>{"ui/nested.json: btn_jump", "ui/nested.json: btn_pause",
                                      "ui/nested.json: label_score"}));
}

TEST_F(MissingWidgetTest, FoundWidgetsAndQuietProbesReportNothing) {
  auto warnings = testsupport::capturedWarnings([&] {
    EXPECT_TRUE(seekWidgetByName(root.get(), "btn_ok"));
    EXPECT_TRUE(group->getWidgetByName("scroll"));
    // findWidgetByName is the probe for widgets that may be absent: unlike seekWidgetByName, its
    // miss is neither logged nor listed.
    EXPECT_EQ(findWidgetByName(root.get(), "btn_maybe"), nullptr);
  });
  EXPECT_TRUE(warnings.empty());
  EXPECT_TRUE(missingWidgets().empty());
}

TEST_F(MissingWidgetTest, AWidgetTreeOfNoFileIsNamedAsSuch) {
  auto loose = Widget::create();
  EXPECT_EQ(seekWidgetByName(loose.get(), "x"), nullptr);
  EXPECT_EQ(missingWidgets(), std::vector<std::string>{"(a widget tree of no layout file): x"});
  EXPECT_EQ(layoutFileOf(root.get()), "ui/nested.json");
  // The group was created in code and comes from no file. Its answer is that of the widget tree
  // added to it.
  EXPECT_EQ(layoutFileOf(group.get()), "ui/nested.json");
}

}  // namespace
}  // namespace engine::ui
