// A paste into a number box never becomes another number: one table over every screen whose number boxes
// are held to the key rule of their typed keys. Each number box of each screen (found by what it holds, so
// that a box added to a listed screen is swept too) takes "12abc", "1,5", "1e3" and "1-37" pasted over its
// text: a paste with a character the box refuses typed is refused whole, the box keeping what it held, with
// a note that names the box; one whose characters it all takes goes in as pasted, and the screen's reading
// of it refuses it naming the box (or takes it, when it is one number as pasted: "1e3" in a results cell is
// 1000, as typed). A source file that makes a number box must be a screen of the table or say why it is not,
// so that no new one escapes the sweep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "analysis/optimum.h"
#include "analysis/quality_characteristic.h"
#include "analysis/screens/NominalVal.h"
#include "analysis/screens/Op01ConfLev.h"
#include "core/experiment_record.h"
#include "core/screens/shared_state.h"
#include "design/screens/Intertab.h"
#include "dynamic/screens/DCEntLevels.h"
#include "dynamic/screens/DCEquation.h"
#include "oec/evaluation.h"
#include "oec/screens/R02EvalCrit.h"
#include "platform/basic/key_text.h"
#include "platform/basic/typed_numbers.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"
#include "quality/screens/L01CompLossNom.h"
#include "quality/screens/L02CompLossGen.h"
#include "results/results_grid.h"
#include "results/results_screen_fixture.h"
#include "results/screens/RE01Resgrid.h"
#include "results/screens/RT03DummyData.h"
#include "support/number_boxes.h"
#include "support/screen_test.h"

namespace kv {
namespace {

using test::NumberBoxes;
using test::SourcesWithNumberBoxes;

const char* const kPasted[] = {"12abc", "1,5", "1e3", "1-37"};

// The sources that make a number box but are no screen of the table, and why.
const char* const kNotSwept[] = {
    "typed_box.cpp",     // where number boxes are made
    "value_column.cpp",  // no key filter: what is pasted goes in as pasted, each cell read whole
    "InnerTable.cpp",    // a read-only box that takes no paste at all
};

struct ScreenRow {
    const char* screen;
    std::vector<std::string> sources;  // the source files whose number boxes the row sweeps
    // Opens the screen, its grid edit box (if any) on a number cell; answers the form.
    std::function<QWidget*()> open;
    // Presses the screen's button that reads the boxes; answers whether the value was taken. Unloads it.
    std::function<bool()> read;
    std::function<void()> close;
};

// A loss calculator: OK reads every box and, when it takes them, leaves for the next screen.
template <class F>
ScreenRow LossRow(const char* screen, const char* source, ScreenCode code) {
    return {screen,
            {source, "loss_screen_parts.cpp"},
            [code] {
                Rec.WhichForm = code;
                F& s = Forms::Get<F>();
                s.Show();
                return &s;
            },
            [code] {
                Forms::Get<F>().cmdOK->click();
                return Rec.WhichForm != code;
            },
            [] { Forms::Unload<F>(); }};
}

// The criteria screen with its edit box on criterion 1's Worst Value, or on its first reading (the criterion
// used first). Its number cells take no "-", so every paste of the table is refused at once.
ScreenRow CriteriaRow(const char* screen, bool reading) {
    return {screen,
            {"R02EvalCrit.cpp"},
            [reading] {
                Rec.NumTrials = 2;
                Rec.NumColumns = 3;
                R02EvalCrit& s = Forms::Get<R02EvalCrit>();
                s.Show();
                s.DescGrid->SetRow(1);
                s.DescGrid->SetCol(reading ? 0 : kWorstCol);
                s.DescGrid_Click();
                if (reading) {
                    s.ResultGrid->SetRow(1);
                    s.ResultGrid->SetCol(0);
                    s.ResultGrid_Click();
                }
                return &s;
            },
            {},
            [] { Forms::Unload<R02EvalCrit>(); }};
}

class NumberBoxPastes : public test::NumberBoxSweep {
  protected:
    std::vector<ScreenRow> Rows();
};

std::vector<ScreenRow> NumberBoxPastes::Rows() {
    return {
        {"Optimum > C.I.: confidence level",
         {"Op01ConfLev.cpp"},
         [] {
             Op01ConfLev& d = Forms::Get<Op01ConfLev>();
             d.Show();
             return &d;
         },
         [] {
             Opt.CIConfidenceLevel = -1;
             Forms::Get<Op01ConfLev>().cmdOk->click();
             return Opt.CIConfidenceLevel != -1;
         },
         [] { Forms::Unload<Op01ConfLev>(); }},
        {"Target value",
         {"NominalVal.cpp"},
         [] {
             NominalVal& d = Forms::Get<NominalVal>();
             d.Show();
             d.Text1->setText("5");
             return &d;
         },
         [this] {
             // What the analysis asks: OK reads the box, a refusal shows the dialog again, then Cancel.
             Forms::Get<NominalVal>().Hide();
             OnModal<NominalVal>([](NominalVal& d) { d.CmdOk->click(); });
             OnModal<NominalVal>([](NominalVal& d) { d.CmdCancel->click(); });
             float target = 0;
             return AskTargetValue(target);
         },
         [] { Forms::Unload<NominalVal>(); }},
        {"Dummy Data",
         {"RT03DummyData.cpp"},
         [] {
             ResGrid.DummySamples = 0;
             RT03DummyData& d = Forms::Get<RT03DummyData>();
             d.Show();
             d.SamplesText->setText("2");
             return &d;
         },
         [] {
             Forms::Get<RT03DummyData>().CmdOk->click();
             return ResGrid.DummySamples > 0;
         },
         [] { Forms::Unload<RT03DummyData>(); }},
        LossRow<L01CompLossNom>("Computation of Dollar Loss (Nominal)", "L01CompLossNom.cpp",
                                ScreenCode::L01CompLossNom),
        LossRow<L02CompLossGen>("Computation of Dollar Loss (General)", "L02CompLossGen.cpp",
                                ScreenCode::L02CompLossGen),
        {"Interaction Table",
         {"Intertab.cpp"},
         [] {
             Intertab& d = Forms::Get<Intertab>();
             d.Show();
             return &d;
         },
         {},
         [] { Forms::Unload<Intertab>(); }},
        {"Dynamic characteristic: reference point",
         {"DCEquation.cpp"},
         [] {
             Rec.NumSignalLevels = 3;
             Rec.SignalValue.ReDim(1, 3);
             for (int i = 1; i <= 3; ++i) Rec.SignalValue(i) = i;
             Rec.DCEquationType = 0;
             DCEquation& s = Forms::Get<DCEquation>();
             s.Show();
             s.OptRef->click();
             return &s;
         },
         {},
         [] { Forms::Unload<DCEquation>(); }},
        {"Dynamic characteristic: signal levels",
         {"DCEntLevels.cpp"},
         [] {
             Rec.NumSignalLevels = 3;
             Rec.NumNoiseLevels = 2;
             DCEntLevels& s = Forms::Get<DCEntLevels>();
             s.Show();
             s.SignalGrid->SetCol(1);
             return &s;
         },
         {},
         [] { Forms::Unload<DCEntLevels>(); }},
        {"Results grid",
         {"RE01Resgrid.cpp"},
         [] { return &test::OpenPistonResultsForEdit(); },
         [] {
             const float before = Rec.ResultData(1, 1);
             Forms::Get<RE01Resgrid>().CmdOk->click();
             return Rec.ResultData(1, 1) != before;
         },
         [] { Forms::Unload<RE01Resgrid>(); }},
        CriteriaRow("Criteria screen: Worst Value", false),
        CriteriaRow("Criteria screen: a reading", true),
    };
}

// Pastes `pasted` over a box's whole text: whether the box changed.
bool PasteOverText(QLineEdit* box, const QString& pasted) {
    const QString before = box->text();
    QGuiApplication::clipboard()->setText(pasted);
    box->selectAll();
    box->paste();
    return box->text() != before;
}

TEST_F(NumberBoxPastes, APasteIsTakenAsPastedOrRefusedWholeNamingTheBox) {
    std::set<std::string> swept(std::begin(kNotSwept), std::end(kNotSwept));
    for (const ScreenRow& row : Rows()) {
        swept.insert(row.sources.begin(), row.sources.end());
        SCOPED_TRACE(row.screen);
        const size_t boxes = NumberBoxes(row.open()).size();
        row.close();
        ASSERT_GT(boxes, 0u) << "no number box to paste into";
        for (size_t i = 0; i < boxes; ++i)
            for (const char* pasted : kPasted) {
                QLineEdit* box = NumberBoxes(row.open()).at(i);
                const std::string name = NumberBoxName(box);
                SCOPED_TRACE("box \"" + name + "\", pasted \"" + pasted + "\"");
                if (!PasteOverText(box, pasted)) {
                    const QLabel* note = RefusedKeyNote(box);
                    ASSERT_NE(note, nullptr);
                    EXPECT_EQ(
                        note->text().toStdString().rfind(
                            name + ": nothing was pasted, the box would not take \"" + pasted + "\" typed.",
                            0),
                        0u)
                        << note->text().toStdString();
                } else {
                    EXPECT_EQ(box->text(), pasted) << "what goes in goes in as pasted";
                    if (WholeNumber(pasted)) {
                        row.close();
                        continue;  // the number pasted, as typed
                    }
                    ASSERT_TRUE(row.read) << "a paste went in where no reading judges it";
                    shown_.clear();
                    EXPECT_FALSE(row.read()) << "read as another number";
                    ASSERT_FALSE(shown_.empty()) << "refused without a word";
                    EXPECT_NE(shown_.front().find(name), std::string::npos) << shown_.front();
                }
                row.close();
            }
    }

    for (const std::string& file : SourcesWithNumberBoxes())
        EXPECT_TRUE(swept.count(file)) << file << " makes a number box that no row sweeps";
}

// A paste of the longest text a box takes is judged as one of a few digits is, taken whole or refused whole,
// and at once: the box's rule sees the text through what the box keeps of it as the paste goes in, and the
// screen reads what it took at once too. A paste longer (a digit more, a million digits, a million characters
// with tabs and line breaks) is refused whole as soon, whatever the rule, the box keeping what it held, with
// a note that names the box and the length: nothing of it is laid out.
TEST_F(NumberBoxPastes, TheLongestPasteIsJudgedAsAFewDigitsAndALongerOneRefusedAtOnce) {
    const auto longest = static_cast<qsizetype>(kLongestBoxText);
    QString breaks;
    while (breaks.size() < 1000000) breaks += "12345\t6789\r\n";
    struct Paste {
        QString text;
        bool judged;    // as a few digits are; else refused for its length
        qint64 mostMs;  // generous for the sanitizers
    };
    const Paste pastes[] = {{QString(3, '1'), true, 5000},
                            {QString(longest, '1'), true, 5000},
                            {QString(longest + 1, '1'), false, 5000},
                            {QString(1048576, '1'), false, 5000},
                            {breaks, false, 5000}};
    for (const ScreenRow& row : Rows()) {
        SCOPED_TRACE(row.screen);
        const size_t boxes = NumberBoxes(row.open()).size();
        row.close();
        for (size_t i = 0; i < boxes; ++i) {
            bool takesFew = false;
            for (const Paste& p : pastes) {
                QLineEdit* box = NumberBoxes(row.open()).at(i);
                const std::string name = NumberBoxName(box);
                SCOPED_TRACE("box \"" + name + "\", " + std::to_string(p.text.size()) + " characters");
                const QString held = box->text();
                QElapsedTimer clock;
                clock.start();
                const bool taken = PasteOverText(box, p.text);
                const qint64 ms = clock.elapsed();
                ASSERT_LT(ms, p.mostMs) << "the paste took " << ms << " ms";
                EXPECT_TRUE(box->text() == (taken ? p.text : held))
                    << "neither taken whole nor refused whole";
                const QLabel* note = RefusedKeyNote(box);
                if (!p.judged) {
                    EXPECT_FALSE(taken) << "a text longer than a box takes";
                    ASSERT_NE(note, nullptr);
                    EXPECT_EQ(note->text().toStdString(),
                              TooLongPasteText(name, static_cast<size_t>(p.text.size())));
                    row.close();
                    continue;
                }
                if (!taken) {
                    EXPECT_TRUE(note &&
                                note->text().startsWith(QString::fromStdString(name) +
                                                        ": nothing was pasted, the box would not take"))
                        << "refused without a note naming the box";
                }
                if (p.text.size() == pastes[0].text.size())
                    takesFew = taken;
                else
                    EXPECT_EQ(taken, takesFew) << "judged otherwise than a few digits";
                // The screen's reading of so many digits refuses them as it refuses a number too large,
                // naming the box, as soon.
                if (taken && row.read && p.text.size() > pastes[0].text.size()) {
                    shown_.clear();
                    clock.restart();
                    EXPECT_FALSE(row.read());
                    EXPECT_LT(clock.elapsed(), p.mostMs) << "the reading took " << clock.elapsed() << " ms";
                    ASSERT_FALSE(shown_.empty()) << "refused without a word";
                    EXPECT_NE(shown_.front().find(name), std::string::npos) << shown_.front();
                }
                row.close();
            }
        }
    }
}

// The note of a refused paste lies over what is below the box: a click on it goes through to the box under
// it, as if the note were not there.
TEST_F(NumberBoxPastes, AClickOnTheNoteOfARefusedPasteGoesThroughToTheBoxUnderIt) {
    Rec.WhichForm = ScreenCode::L01CompLossNom;
    L01CompLossNom& s = Forms::Get<L01CompLossNom>();
    s.Show();
    const std::vector<QLineEdit*> boxes = NumberBoxes(&s);
    int through = 0;
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(NumberBoxName(box));
        box->setFocus();
        QGuiApplication::clipboard()->setText("12abc");
        box->selectAll();
        box->paste();
        const QLabel* note = RefusedKeyNote(box);
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->isVisible());
        for (QLineEdit* under : boxes) {
            const QRect both =
                note->geometry().intersected(QRect(under->mapTo(&s, QPoint(0, 0)), under->size()));
            if (under == box || both.isEmpty()) continue;
            QTest::mouseClick(s.windowHandle(), Qt::LeftButton, {}, both.center());
            EXPECT_EQ(s.focusWidget(), under)
                << "the click stayed on the note over \"" << NumberBoxName(under) << "\"";
            ++through;
            break;
        }
    }
    Forms::Unload<L01CompLossNom>();
    EXPECT_GT(through, 0) << "no note lay over a box";
}

}  // namespace
}  // namespace kv
