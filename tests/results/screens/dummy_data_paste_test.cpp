// What is pasted into the dummy-data dialog's boxes keeps to the rule of their typed keys.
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

TEST_F(DummyDataPaste, PastedTextKeepsToTheKeyRules) {
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    OnModal<RT03DummyData>([](RT03DummyData& d) {
        struct Case {
            QLineEdit* box;
            const char* pasted;
            const char* kept;
        } cases[] = {
            {d.SamplesText, "2x", "2"},     // the count: digits only
            {d.Text1, "-3.5.2e", "-3.52"},  // a bound: one point, no letters
            {d.Text2, "1,000", "1000"},
        };
        for (const Case& c : cases) {
            const int beeps = ScreenBeepCount();
            QGuiApplication::clipboard()->setText(c.pasted);
            c.box->selectAll();
            c.box->paste();
            EXPECT_EQ(c.box->text(), c.kept) << c.pasted;
            EXPECT_EQ(ScreenBeepCount(), beeps + 1) << c.pasted;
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
