// The results screens driven by a hostile user: nonsense typed into the edit box, a ragged block of text,
// words and extreme numbers pasted into the transfer sheet. Nothing may stop the program, every cell shows a
// number or nothing, and what OK stores is what the grid showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <cfloat>
#include <cmath>
#include <string>

#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "platform/basic/conversions.h"
#include "results/dummy_data.h"
#include "results/results_screen_fixture.h"
#include "results/results_transfer.h"
#include "results/screens/RE02ResTransfer.h"

namespace kv {
namespace {

using ResultsBadInput = test::ResultsScreenTest;

bool ShowsNonNumber(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s.find("nan") != std::string::npos || s.find("inf") != std::string::npos;
}

// Types characters outside ASCII as a keyboard with them sends them (the test library types ASCII only).
void TypeEach(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// What the edit box keeps of a typed text and what OK makes of it; an empty box leaves a gap in the column,
// and a text that is no number as a whole is named at OK rather than stored as some part of it.
struct TypedCase {
    std::string typed, kept;
    bool gap;
    float stored;
    bool notANumber = false;
    bool tooSmall = false;     // not 0, but below what a single holds: named, not kept as 0
    bool sevenDigits = false;  // more significant digits than a single keeps: kept to seven, and said at OK
    const char* keptAs = "1E+09";
    bool beyondRange = false;  // every key is taken, and the number beyond a result's range named at OK
};

TEST_F(ResultsBadInput, TypedNonsenseIsFilteredAndStoredAsTheBoxShowsIt) {
    const TypedCase cases[] = {
        {"1e38", "1e38", false, 1e38f},
        {"-1e-30", "-1e-30", false, -1e-30f},
        {"NaN", "", true, 0},
        {"inf", "", true, 0},
        {"-", "-", false, 0, true},
        {".", ".", false, 0, true},
        {"3.4.5", "3.45", false, 3.45f},
        {"1,5", "15", false, 15},
        {"\xC3\xA9\xE2\x82\xAC", "", true, 0},
        // A result takes every key typed: no key dropped for the length leaves another number.
        {"9999999999", "9999999999", false, 1e10f, false, false, true, "1E+10"},
        {std::string(10000, '9'), std::string(10000, '9'), false, 0, false, false, false, "", true},
        {"- 1e-30", "- 1e-30", false, -1e-30f},
        {"1e2e3", "1e23", false, 1e23f},
        {"-1e-50", "-1e-50", false, 0, false, true},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 20));
        StartNewEntry();
        Rec.NumResultsPerTrial = 0;
        Rec.WhichForm = ScreenCode::RE01Resgrid;
        RE01Resgrid& g = OpenGrid();
        TypeEach(g.Text1, QString::fromStdString(c.typed));
        EXPECT_EQ(g.Text1->text().toStdString(), c.kept);
        QTest::keyClick(g.Text1, Qt::Key_Return);
        for (int t = 1; t < 8; ++t) Type(g, "2");
        if (c.gap) Boxes().Expect(kMissingResultsText, kMissingResultsCaption, vbOK);
        if (c.notANumber) Boxes().Expect(NotANumberResultText(0, 0, c.kept), kMissingResultsCaption, vbOK);
        if (c.tooSmall) Boxes().Expect(TooSmallResultText(0, 0, c.kept), kMissingResultsCaption, vbOK);
        if (c.sevenDigits)
            Boxes().Expect("reads \"" + c.kept + "\" and is kept as " + c.keptAs, kDigitsNotKeptCaption,
                           vbOK);
        if (c.beyondRange) Boxes().Expect(BeyondRangeText(0, 0, c.kept), kMissingResultsCaption, vbOK);
        g.CmdOk->click();
        Boxes().Verify();
        if (c.gap || c.notANumber || c.tooSmall || c.beyondRange) {
            EXPECT_EQ(Rec.NumResultsPerTrial, 0) << "nothing stored";
            g.CmdCancel->click();
            Boxes().Verify();
            continue;
        }
        ASSERT_EQ(Rec.NumResultsPerTrial, 1);
        EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), c.stored);
        EXPECT_FLOAT_EQ(Rec.ResultData(1, 8), 2);
    }
}

// A block as a careless user copies it: ragged rows, more rows and columns than the experiment has, words,
// blanks, a comma for the decimal point, and numbers at the edges of what a result can hold.
const char* const kHostileBlock =
    "NaN\tinf\t1,5\r\n"
    "3.4.5\t\xC3\xA9\t1e30\r\n"
    "-1e30\t1e36\t-3e38\r\n"
    "1e-30\t   \t7\r\n"
    "5\r\n"
    "6\t6\t6\t6\t6\t6\r\n"
    "7\t7\t7\r\n"
    "1e999\t8\t8\r\n"
    "9\t9\t9\r\n"
    "10\t10\t10\r\n";

TEST_F(ResultsBadInput, AHostilePasteIsRefusedCellByCellThenStoredAsReadAndKeptByOk) {
    App.MathRounding = -1;  // the grid then cuts what it shows, keeping four digits of small values
    StartEdit();
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    const float first = Rec.ResultData(1, 1);

    // Every cell that is not a number is named in turn, and nothing is stored; the user empties the words,
    // corrects 1e999, and the block then goes through with the empty cells storing 0 on the user's word.
    const struct {
        int row, col;
        const char* text;
    } words[] = {{0, 0, "NaN"}, {0, 1, "inf"}, {0, 2, "1,5"}, {1, 0, "3.4.5"}, {1, 1, "\xC3\xA9"}};
    for (const auto& w : words)
        Boxes()
            .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
            .Expect(NotANumberCellText(w.row, w.col, w.text), "Kestrava-4", vbOK);
    Boxes()
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
        .Expect(TooLargeCellText(7, 0), "Kestrava-4", vbOK)
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
        .Expect("Current results, if any, will be replaced", "Kestrava-4", vbOK)
        .Expect("The pasted results leave cells of the 8 trials by 3 samples empty. 8 results", "Kestrava-4",
                vbYes);
    OnModal<RE02ResTransfer>([first, &words](RE02ResTransfer& x) {
        QApplication::clipboard()->setText(kHostileBlock);
        x.xgdTransferData->setCurrentCell(0, 0);
        QTest::keyClick(x.xgdTransferData, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(x.xgdTransferData->Rows(), 8) << "rows beyond the trials are dropped";
        for (const auto& w : words) {
            x.cmdAcceptData->click();
            EXPECT_TRUE(x.isVisible());
            EXPECT_EQ(x.xgdTransferData->currentRow(), w.row) << "the refused cell is shown";
            EXPECT_EQ(x.xgdTransferData->currentColumn(), w.col);
            EXPECT_EQ(Rec.ResultData(1, 1), first) << "nothing stored yet";
            x.xgdTransferData->SetTargetCell(w.col, w.row);
            x.xgdTransferData->SetValue("");
        }
        x.cmdAcceptData->click();
        x.xgdTransferData->SetTargetCell(0, 7);
        x.xgdTransferData->SetValue("8");
        x.cmdAcceptData->click();
    });
    g.cmdTransferData->click();
    Boxes().Verify();

    const float expected[8][3] = {
        {0, 0, 0},      {0, 0, 1e30f}, {-1e30f, 1e36f, -3e38f},
        {1e-30f, 0, 7},  // the cells pasted empty store 0
        {5, 0, 0},      {6, 6, 6},     {7, 7, 7},
        {8, 8, 8},
    };
    ASSERT_EQ(Rec.NumResultsPerTrial, 3);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(Rec.ResultData(s, t), expected[t - 1][s - 1]) << t << "," << s;

    // The grid shows every transferred value as a number, cut as Math Rounding cuts.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_FALSE(ShowsNonNumber(Cell(g, r, c))) << r << "," << c << " " << Cell(g, r, c);
    EXPECT_EQ(Cell(g, 2, 1), "1E+36");
    EXPECT_EQ(Cell(g, 3, 0), "1E-30");

    // OK stores what the grid shows: the huge and the tiny values as they were.
    g.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) {
            const float want = Round3KeepingDigits(expected[t - 1][s - 1]);
            EXPECT_EQ(Rec.ResultData(s, t), want) << t << "," << s;
        }
    EXPECT_EQ(Rec.ResultData(2, 3), 1e36f);
    EXPECT_EQ(Rec.ResultData(3, 3), -3e38f);
}

// The dummy-data bounds as a text pasted past the key filter may give them: whatever is accepted draws
// readings that are numbers between the bounds.
TEST(DummyBadInput, BoundsBeyondAnyNumberDrawNumbers) {
    struct Case {
        std::string min, max;
        bool ok;
    } cases[] = {
        {"-1e39", "1e39", true},
        {"-1e999", "1e999", false},  // beyond any number: refused naming the box
        {"NaN", "inf", false},
        {"-", ".", false},
        {std::string(10000, '9'), "1", false},  // larger than the upper limit
        {"-" + std::string(10000, '9'), "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min.substr(0, 12) + " .. " + c.max.substr(0, 12));
        const DummyEntryCheck check = CheckDummyEntries("3", c.min, c.max, 120);
        EXPECT_EQ(check.ok, c.ok) << check.message;
        EXPECT_TRUE(std::isfinite(check.min) && std::isfinite(check.max));
        if (!check.ok) continue;
        for (float u : {0.0f, 0.5f, 0.999999f}) {
            const float v = DummyReading(check.min, check.max, u);
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GE(v, check.min);
            EXPECT_LE(v, check.max);
            EXPECT_FALSE(ShowsNonNumber(GridForm(v)));
        }
    }
}

}  // namespace
}  // namespace kv
