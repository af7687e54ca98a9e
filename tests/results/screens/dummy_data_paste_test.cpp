// What is pasted into the dummy-data dialog's boxes goes in whole when their typed keys would make it, and
// not at all when not: "1,000" is never 1000, nor "2x" 2.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"
#include "results/results_screen_fixture.h"
#include "results/screens/RT03DummyData.h"

namespace kv {
namespace {

using DummyDataPaste = test::ResultsScreenTest;

TEST_F(DummyDataPaste, APasteGoesInWholeOrNotAtAll) {
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    OnModal<RT03DummyData>([](RT03DummyData& d) {
        const auto paste = [](QLineEdit* box, const char* text) {
            QGuiApplication::clipboard()->setText(text);
            box->selectAll();
            box->paste();
            return box->text();
        };
        struct Case {
            QLineEdit* box;
            const char* refused;  // refused whole, the box keeping its text
            const char* taken;
        } cases[] = {
            {d.SamplesText, "2x", "2"},     // the count: digits only
            {d.Text1, "-3.5.2e", "-3.52"},  // a bound: one point, no letters
            {d.Text2, "1,000", "1000"},
        };
        for (const Case& c : cases) {
            const QString before = c.box->text();
            const int beeps = ScreenBeepCount();
            EXPECT_EQ(paste(c.box, c.refused), before) << c.refused;
            EXPECT_EQ(ScreenBeepCount(), beeps + 1) << c.refused;
            EXPECT_EQ(paste(c.box, c.taken), c.taken);
        }
        EXPECT_EQ(d.SampleCount(), 2) << "the arrows follow the pasted count";
        d.CmdOk->click();
    });
    g.CmdTest->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_EQ(ResGrid.DummySamples, 2);
    EXPECT_FLOAT_EQ(ResGrid.DummyMin, -3.52f);
    EXPECT_FLOAT_EQ(ResGrid.DummyMax, 1000);
}

}  // namespace
}  // namespace kv
