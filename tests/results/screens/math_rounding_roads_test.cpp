// Every road by which results reach the experiment through the results screen's OK while Math Rounding is on:
// a result the cut changes is stored cut and OK says so (how many, the first as its cell reads and as
// stored, how the cut is turned off), then goes on to Save As; where the cut changes nothing, or the option
// is off, nothing is said of it and every digit the single holds is kept. A result a single cannot hold as
// typed is kept as the nearest figure it holds, and the same one box says that too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <cctype>
#include <string>

#include "core/results_file.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "results/results_screen_fixture.h"
#include "results/results_transfer.h"
#include "results/screens/RE02ResTransfer.h"

namespace kv {
namespace {

enum class Road { Typed, Pasted, Stored, Transferred, Imported };

struct RoadCase {
    const char* name;
    Road road;
    bool rounding;
    const char* first;   // trial 1, sample 1
    const char* second;  // trial 2, sample 1
    float stored;        // what trial 1, sample 1 keeps
    const char* said;    // what OK says, in part; none when empty
    const char* caption = kMathRoundingCaption;
    bool saidAtTransfer = false;  // the box comes as the transfer is accepted, not at OK
    const char* shown = nullptr;  // what the cell shows, when not what was given
};

// The piston experiment's results as a sheet copies them, the first two of the first column replaced.
std::string Block(const char* first, const char* second) {
    std::string block;
    for (int t = 1; t <= 8; ++t) {
        for (int s = 1; s <= 3; ++s) {
            if (s > 1) block += "\t";
            block += t == 1 && s == 1 ? first : t == 2 && s == 1 ? second : GridForm(Rec.ResultData(s, t));
        }
        block += "\r\n";
    }
    return block;
}

class MathRoundingRoads : public test::ResultsScreenTest, public ::testing::WithParamInterface<RoadCase> {};

const RoadCase kCases[] = {
    {"typed", Road::Typed, true, ".12345678", "1234.5678", .123f,
     "2 of the 24 results were stored cut to three decimals (to four significant digits where three decimals "
     "would leave fewer). The first, in trial 1, sample 1, reads \".12345678\" and is stored as 0.123. "
     "Options > Math Rounding turns the cut off"},
    {"typed in exponent form, cut to four significant digits", Road::Typed, true, "1.2345e-5", "7", 1.234e-5f,
     "1 of the 24 results was stored cut to three decimals (to four significant digits where three decimals "
     "would leave fewer). The first, in trial 1, sample 1, reads \"1.2345e-5\" and is stored as 1.234E-05."},
    {"typed, nothing the cut changes", Road::Typed, true, "1.25", "1234.567", 1.25f, ""},
    {"typed, the option off", Road::Typed, false, ".12345678", "1234.5678", .12345678f,
     "2 of the 24 results cannot be kept as typed: a result holds about seven significant digits, and is "
     "kept "
     "as the nearest figure it can hold. The first, in trial 1, sample 1, reads \".12345678\" and is kept as "
     ".1234568.",
     kDigitsNotKeptCaption},
    // Units in the hundreds of millions: the spread below the seventh digit is not kept, and OK says so.
    {"typed beyond seven digits", Road::Typed, true, "123456701", "123456709", 123456701.0f,
     "2 of the 24 results cannot be kept as typed: a result holds about seven significant digits, and is "
     "kept "
     "as the nearest figure it can hold. The first, in trial 1, sample 1, reads \"123456701\" and is kept as "
     "1.234567E+08. Results that differ only beyond their seventh significant digit are kept, and analysed, "
     "as equal",
     kDigitsNotKeptCaption},
    // Seven digits that a result cannot hold: never said to have more than seven.
    {"pasted, seven digits a result cannot hold", Road::Pasted, false, "9090709000", "7", 9090709000.0f,
     "1 of the 24 results cannot be kept as typed: a result holds about seven significant digits, and is "
     "kept "
     "as the nearest figure it can hold. The first, in trial 1, sample 1, reads \"9090709000\" and is kept "
     "as "
     "9.09071E+09.",
     kDigitsNotKeptCaption},
    {"pasted, small seven digits a result cannot hold", Road::Pasted, false, ".0009765863", "7", .0009765863f,
     "1 of the 24 results cannot be kept as typed: a result holds about seven significant digits, and is "
     "kept "
     "as the nearest figure it can hold. The first, in trial 1, sample 1, reads \".0009765863\" and is kept "
     "as 9.765862E-04.",
     kDigitsNotKeptCaption},
    // Cut, and then kept to the digits a result holds: one box, which follows the first through both.
    {"pasted, cut and then kept", Road::Pasted, true, "12345.6789", "1.23456", 12345.68f,
     "Math Rounding is on: 2 of the 24 results were cut to three decimals (to four significant digits where "
     "three decimals would leave fewer), and 1 cannot be kept as the cut leaves it: a result holds about "
     "seven "
     "significant digits, and is kept as the nearest figure it can hold. The first stored other than its "
     "cell "
     "reads, in trial 1, sample 1, reads \"12345.6789\", is cut to 12345.678 and is kept as 12345.68. "
     "Options > Math Rounding turns the cut off for results stored after it. Results that differ only beyond "
     "their seventh significant digit"},
    // The cut never stores what would be refused typed: just above the smallest result, it keeps the figure.
    {"pasted, a cut below the smallest result", Road::Pasted, true, "1.1754944E-38", "7", 1.1754944E-38f,
     "1 of the 24 results cannot be kept as typed: a result holds about seven significant digits, and is "
     "kept "
     "as the nearest figure it can hold. The first, in trial 1, sample 1, reads \"1.1754944E-38\" and is "
     "kept "
     "as 1.175494E-38.",
     kDigitsNotKeptCaption},
    {"pasted", Road::Pasted, true, "5.5", "-5.55555", 5.5f,
     "1 of the 24 results was stored cut to three decimals (to four significant digits where three "
     "decimals would leave fewer). The first, in trial 2, sample 1, reads \"-5.55555\" and is stored as "
     "-5.556."},  // the cut goes down, as it always has
    // Results stored whole before (the option off, a results file, a transfer) show whole in the cells.
    {"stored", Road::Stored, true, "12.3456", "20", 12.345f,
     "The first, in trial 1, sample 1, reads \"12.3456\""},
    {"transferred", Road::Transferred, true, "1.23456", "2", 1.234f,
     "The first, in trial 1, sample 1, reads \"1.23456\" and is stored as 1.234."},
    // The sheet's text does not reach the results screen, which shows what was kept: the transfer says it.
    {"transferred beyond seven digits", Road::Transferred, false, "123456701", "2", 123456701.0f,
     "cannot be kept as pasted: a result holds about seven significant digits, and is kept as the nearest "
     "figure it can hold. The first, in trial 1, sample 1, reads \"123456701\" and is kept as 1.234567E+08.",
     kDigitsNotKeptCaption, true, "1.234567E+08"},
    // A results file is stored whole, with nothing said: it is cut only by a later OK of the results screen.
    {"imported", Road::Imported, true, ".12345678", "1234.5678", .12345678f, ""},
};

TEST_P(MathRoundingRoads, ACutResultIsStoredCutAndSaidAtOk) {
    const RoadCase& c = GetParam();
    {
        App.MathRounding = c.rounding ? -1 : 0;
        if (c.road == Road::Imported) {
            ResultsFileTable table{8, 3, {}};
            for (int t = 1; t <= 8; ++t)
                for (int s = 1; s <= 3; ++s)
                    table.values.push_back(t == 1 && s == 1   ? static_cast<float>(Val(c.first))
                                           : t == 2 && s == 1 ? static_cast<float>(Val(c.second))
                                                              : Rec.ResultData(s, t));
            StoreImportedResults(Rec, table);
            EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), c.stored);
            return;
        }
        if (c.road == Road::Stored) {
            Rec.ResultData(1, 1) = static_cast<float>(Val(c.first));
            Rec.ResultData(1, 2) = static_cast<float>(Val(c.second));
        }
        StartEdit();
        Rec.WhichForm = ScreenCode::RE01Resgrid;
        RE01Resgrid& g = OpenGrid();
        switch (c.road) {
            case Road::Typed:
                // Typed over the stored results, each cell's text picked first as a click picks it.
                g.Text1->selectAll();
                Type(g, c.first);
                g.Text1->selectAll();
                Type(g, c.second);
                break;
            case Road::Pasted:
                QApplication::clipboard()->setText(QString(c.first) + "\r\n" + c.second + "\r\n");
                QTest::keyClick(g.Text1, Qt::Key_Insert, Qt::ShiftModifier);
                break;
            case Road::Transferred: {
                const std::string block = Block(c.first, c.second);
                Boxes()
                    .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
                    .Expect("Current results, if any, will be replaced", "Kestrava-4", vbOK);
                if (c.saidAtTransfer) Boxes().Expect(c.said, c.caption, vbOK);
                OnModal<RE02ResTransfer>([&block](RE02ResTransfer& x) {
                    QApplication::clipboard()->setText(QString::fromStdString(block));
                    x.xgdTransferData->setCurrentCell(0, 0);
                    QTest::keyClick(x.xgdTransferData, Qt::Key_Insert, Qt::ShiftModifier);
                    x.cmdAcceptData->click();
                });
                g.cmdTransferData->click();
                break;
            }
            default:
                break;
        }
        EXPECT_EQ(Cell(g, 0, 0), QString(c.shown ? c.shown : c.first).trimmed().toStdString())
            << "the cell reads whole";
        if (*c.said && !c.saidAtTransfer) Boxes().Expect(c.said, c.caption, vbOK);
        g.CmdOk->click();
        Boxes().Verify();
        EXPECT_EQ(Boxes().Shown().size(),
                  c.road == Road::Transferred ? 2u + (*c.said ? 1 : 0) : (*c.said ? 1u : 0u))
            << "one box at most tells of the results stored other than they read";
        if (*c.said && !Boxes().Shown().empty()) {
            EXPECT_EQ(Boxes().Shown().back().style, vbOKOnly | vbInformation);
        }
        EXPECT_FALSE(g.IsLoaded());
        EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs) << "the results are kept, and saved next";
        EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, MathRoundingRoads, ::testing::ValuesIn(kCases), [](const auto& tp) {
    std::string name;
    for (const char ch : std::string(tp.param.name))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
});

}  // namespace
}  // namespace kv
