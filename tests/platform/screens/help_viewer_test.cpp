// The help viewer: topics by context number, contents, keyword search, and what it says when something is
// missing.
#include "platform/qt/help_viewer.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>

#include "support/screen_test.h"

namespace kv {
namespace {

class HelpViewerTest : public test::ScreenTest {
  protected:
    void TearDown() override {
        // Closed before the base fixture's own clean-up, so that no help window with its topic or
        // search text carries over into the next test.
        CloseHelpWindow();
        ScreenTest::TearDown();
    }
    std::string Sample() const {
        // An unset KV_FIXTURES reads as an empty string, which leaves the path "/help/SAMPLE.hlp".
        return std::string(qgetenv("KV_FIXTURES").constData()) + "/help/SAMPLE.hlp";
    }
    // Found by object name on each call; a help window must exist, since its pointer is used
    // unchecked.
    QListWidget* Keywords() { return HelpWindow()->findChild<QListWidget*>("lstKeywords"); }
};

TEST_F(HelpViewerTest, ShowsTheTopicOfAContextNumberAndTheContents) {
    ShowHelp(Sample(), kHelpTopic, 5);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->isVisible());
    EXPECT_NE(HelpWindowText().find("Name each factor"), std::string::npos);
    ShowHelp(Sample(), kHelpContents, 0);
    EXPECT_NE(HelpWindowText().find("Help contents"), std::string::npos);
}

TEST_F(HelpViewerTest, SaysWhatIsMissingInsteadOfFailing) {
    ShowHelp(Sample(), kHelpTopic, 77);
    EXPECT_NE(HelpWindowText().find("There is no help topic 77"), std::string::npos);
    // The suffix makes a path with no file behind it, and the complaint is expected as text in the
    // window, for a topic and a search alike.
    ShowHelp(Sample() + "-gone", kHelpTopic, 5);
    EXPECT_NE(HelpWindowText().find("was not found"), std::string::npos);
    ShowHelp(Sample() + "-gone", kHelpSearch, 0);
    EXPECT_NE(HelpWindowText().find("was not found"), std::string::npos);
}

TEST_F(HelpViewerTest, SearchListsKeywordsByPrefixAndOpensTheChosenTopic) {
    ShowHelp(Sample(), kHelpSearch, 0);
    QListWidget* list = Keywords();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // Sorted; the line without a tab is skipped.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "factor");
    // The count is read straight after setText, so the list must be narrowed within that call,
    // from three entries to one.
    HelpWindow()->findChild<QLineEdit*>("txtSearch")->setText("LEV");
    ASSERT_EQ(list->count(), 1);
    // Emitting the signal takes the place of the user's activating the entry; row 0 is the one
    // match left.
    emit list->itemActivated(list->item(0));
    EXPECT_NE(HelpWindowText().find("Name each factor"), std::string::npos);
    // A topic request hides the search pane again.
    ShowHelp(Sample(), kHelpTopic, 5);
    EXPECT_FALSE(Keywords()->isVisible());
}

}  // namespace
}  // namespace kv
