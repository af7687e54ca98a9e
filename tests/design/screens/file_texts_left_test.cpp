// Every box whose text goes to the experiment file: the first word of "x y " deleted leaves blanks at both
// ends that the file drops. Once the box is left it shows the text as the file will keep it, and what the
// screen hands on to the record is what it showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "core/shell_utilities.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/screens/DA02autodesign.h"
#include "design/auto/screens/DA03New2Lev.h"
#include "design/design_fixture.h"
#include "design/screens/Comment.h"
#include "dynamic/screens/DCDescriptions.h"
#include "dynamic/screens/DCEntLevels.h"
#include "oec/screens/R02EvalCrit.h"
#include "platform/qt/refused_key.h"

namespace kv {
namespace {

// A box of a screen on show, and how that screen goes on.
struct Opened {
    QLineEdit* box = nullptr;
    std::function<void()> leave;         // the user moves on to another box of the screen
    std::function<QString()> shown;      // what the screen then shows of the text
    std::function<void()> accept;        // OK, where the screen takes its texts from its boxes
    std::function<std::string()> saved;  // what the screen handed on for the file
};

class FileTextsLeft : public test::DesignTest {
  protected:
    template <class F>
    static F& Show(ScreenCode code) {
        Rec.WhichForm = code;
        F& f = Next<F>(code);
        QApplication::setActiveWindow(&f);
        Pump();
        return f;
    }

    static Opened FactorCell(const char* editArray, int col, std::string (*saved)()) {
        Rec.EditArray = editArray;
        Rec.EditMode = "DESIGN";
        Rec.CurrentArrayName = "L8";
        FactorGrid& g = Show<FactorGrid>(ScreenCode::FactorGrid);
        Click(g.CmdTest);  // a complete design, so that OK takes it
        ClickCell(g.FactGrid, 1, col);
        return {g.Text1, [&g] { ClickCell(g.FactGrid, 2, kNameCol); },
                [&g, col] { return g.FactGrid->TextMatrix(1, col); }, [&g] { Click(g.cmdOk); }, saved};
    }

    static Opened ProjectBox(int i) {
        Comment& c = Show<Comment>(ScreenCode::Comment);
        QLineEdit* boxes[] = {c.Text1, c.Text2, c.Text3, c.Text4};
        QLineEdit* box = boxes[i - 1];
        QLineEdit* other = boxes[i % 4];
        box->setFocus();
        return {box, [other] { other->setFocus(); }, [box] { return box->text(); }, [&c] { Click(c.CmdOK); },
                [i] { return Rec.ProjectInfo(i); }};
    }

    static Opened CriteriaDescription() {
        Rec.NumTrials = 2;
        Rec.NumColumns = 3;
        R02EvalCrit& s = Show<R02EvalCrit>(ScreenCode::R02EvalCrit);
        const auto click = [&s](int row) {
            s.DescGrid->SetRow(row);
            s.DescGrid->SetCol(1);
            s.DescGrid_Click();
        };
        click(1);
        // Return takes the criteria from the grid's cells.
        return {s.Text1, [click] { click(2); }, [&s] { return s.DescGrid->TextMatrix(1, 1); }, [] {},
                [&s] { return s.DescGrid->TextMatrix(1, 1).toStdString(); }};
    }

    static DCEntLevels& Levels() {
        Rec.EditMode = "DESIGN";
        Rec.NumSignalLevels = 2;
        Rec.NumNoiseLevels = 2;
        Rec.NumResultsPerCell = 1;
        DCEntLevels& s = Show<DCEntLevels>(ScreenCode::DCEntLevels);
        const auto type = [](DisplayGrid* grid, QLineEdit* editor, int col, const char* text) {
            grid->SetCol(col);
            editor->selectAll();
            QTest::keyClicks(editor, text);
        };
        type(s.SignalGrid, s.SignalText, 0, "1");
        type(s.SignalGrid, s.SignalText, 1, "2");
        type(s.NoiseGrid, s.NoiseText, 0, "Cold");
        type(s.NoiseGrid, s.NoiseText, 1, "Hot");
        return s;
    }
    static Opened LevelsBox(bool signal) {
        DCEntLevels& s = Levels();
        QLineEdit* box = signal ? s.SignalDescText : s.NoiseDescText;
        QLineEdit* other = signal ? s.NoiseDescText : s.SignalDescText;
        box->setFocus();
        return {box, [other] { other->setFocus(); }, [box] { return box->text(); },
                [&s] { s.CmdOk->click(); }, [signal] { return signal ? Rec.SignalName : Rec.NoiseName; }};
    }
    static Opened NoiseLevelName() {
        DCEntLevels& s = Levels();
        s.NoiseGrid->SetCol(0);
        s.NoiseText->setFocus();
        return {s.NoiseText,
                [&s] {
                    s.NoiseGrid->SetCol(1);
                    s.SignalDescText->setFocus();
                },
                [&s] { return s.NoiseGrid->TextMatrix(1, 0); }, [&s] { s.CmdOk->click(); },
                [] { return Rec.NoiseLevelName(1); }};
    }

    static Opened DiagramText(QLineEdit* DCDescriptions::*box, std::string ExperimentRecord::*field) {
        DCDescriptions& s = Show<DCDescriptions>(ScreenCode::DCDescriptions);
        QLineEdit* b = s.*box;
        QLineEdit* other = b == s.SystemText ? s.SymptomText : s.SystemText;
        b->setFocus();
        return {b, [other] { other->setFocus(); }, [b] { return b->text(); }, [&s] { s.CmdOk->click(); },
                [field] { return Rec.*field; }};
    }

    static Opened RankedName() {
        EXPECT_TRUE(LoadInteractionTable64(App, Rec));
        DA03New2Lev& s = Show<DA03New2Lev>(ScreenCode::DA03New2Lev);
        PasteGrid* g = s.FactorGrid;
        g->setFocus();
        g->setCurrentCell(0, 0);
        g->edit(g->model()->index(0, 0));
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(0, 0)));
        EXPECT_NE(editor, nullptr);
        const auto cell = [g] {
            const QTableWidgetItem* it = g->item(0, 0);
            return it ? it->text() : QString();
        };
        // OK takes the factors from the grid's cells.
        return {editor, [g] { g->setCurrentCell(0, 1); }, cell, [] {},
                [cell] { return cell().toStdString(); }};
    }

    static Opened AutoEntryName() {
        Auto = AutoDesignState();
        Auto.AutoCount2 = 2;
        DA02autodesign& s = Show<DA02autodesign>(ScreenCode::DA02autodesign);
        QLineEdit* box = s.Text1[0];
        QLineEdit* other = s.Text1[1];
        box->setFocus();
        // The screen keeps each line's texts as its boxes are left; its OK hands them on to the factors.
        return {box, [other] { other->setFocus(); }, [box] { return box->text(); }, [] {},
                [] { return Auto.AutoEntry2(0, 0); }};
    }

    struct Box {
        const char* name;
        std::function<Opened()> open;
    };
    // Every box whose text goes to the experiment file.
    static std::vector<Box> Boxes() {
        return {
            {"control factor name",
             [] { return FactorCell("INNER", kNameCol, [] { return Rec.FactorName(1); }); }},
            {"control level description",
             [] { return FactorCell("INNER", kLevel2Col, [] { return Rec.LevelDesc(1, 2); }); }},
            {"noise factor name",
             [] { return FactorCell("OUTER", kNameCol, [] { return Rec.NoiseFactorName(1); }); }},
            {"noise level description",
             [] { return FactorCell("OUTER", kLevel2Col, [] { return Rec.NoiseLevelDesc(1, 2); }); }},
            {"project title", [] { return ProjectBox(1); }},
            {"project notes", [] { return ProjectBox(2); }},
            {"project quality characteristic", [] { return ProjectBox(3); }},
            {"project objective", [] { return ProjectBox(4); }},
            {"criterion description", [] { return CriteriaDescription(); }},
            {"signal factor description", [] { return LevelsBox(true); }},
            {"noise factor description", [] { return LevelsBox(false); }},
            {"noise level name", [] { return NoiseLevelName(); }},
            {"symptom",
             [] { return DiagramText(&DCDescriptions::SymptomText, &ExperimentRecord::DCSymptom); }},
            {"response",
             [] { return DiagramText(&DCDescriptions::ResponseText, &ExperimentRecord::DCResponse); }},
            {"customer intent",
             [] { return DiagramText(&DCDescriptions::IntentText, &ExperimentRecord::DCIntent); }},
            {"perceived result",
             [] { return DiagramText(&DCDescriptions::PerceivedText, &ExperimentRecord::DCPerceived); }},
            {"system", [] { return DiagramText(&DCDescriptions::SystemText, &ExperimentRecord::DCSystem); }},
            {"ranked entry factor name", [] { return RankedName(); }},
            {"automatic design factor name", [] { return AutoEntryName(); }},
        };
    }
    // Opens a box from the program's start.
    static Opened OpenAfresh(const Box& b) {
        Forms::DestroyAll();
        Pump();
        ResetSharedState();
        ResetNavigation();
        return b.open();
    }
};

TEST_F(FileTextsLeft, ABoxLeftShowsItsTextAsTheFileKeepsItAndHandsThatOn) {
    for (const Box& b : Boxes()) {
        SCOPED_TRACE(b.name);
        Opened o = OpenAfresh(b);
        ASSERT_NE(o.box, nullptr);
        o.box->selectAll();
        QTest::keyClicks(o.box, "x y ");
        // The first word deleted as a user does: selected, then Backspace.
        o.box->setSelection(0, 1);
        QTest::keyClick(o.box, Qt::Key_Backspace);
        EXPECT_EQ(o.box->text(), " y ") << "the box keeps the blanks while it is being typed in";
        o.leave();
        Pump();
        EXPECT_EQ(o.shown(), "y");
        o.accept();
        Pump();
        EXPECT_EQ(o.saved(), "y");
    }
}

// A paste a box takes without some of its characters (those the file cannot hold, or the box's own rule
// refuses) says which it left out, what the box holds and why, as a number box's refusal says what it
// refused.
TEST_F(FileTextsLeft, APasteThatLosesCharactersSaysWhichAndWhatTheBoxHolds) {
    const std::string pasted = "Len 1,5e3 (mm)";
    int cut = 0;
    for (const Box& b : Boxes()) {
        SCOPED_TRACE(b.name);
        Opened o = OpenAfresh(b);
        ASSERT_NE(o.box, nullptr);
        QGuiApplication::clipboard()->setText(QString::fromStdString(pasted));
        o.box->selectAll();
        o.box->paste();
        const std::string held = o.box->text().toStdString();
        if (held == pasted) continue;
        ++cut;
        const QLabel* note = RefusedKeyNote(o.box);
        ASSERT_NE(note, nullptr) << "\"" << held << "\" kept without a word";
        const std::string said = note->text().toStdString();
        EXPECT_EQ(said.rfind("Pasted without ", 0), 0u) << said;
        EXPECT_NE(said.find(" was refused: "), std::string::npos) << "no reason given: " << said;
        EXPECT_NE(said.find("which the box would not take typed: it holds \"" + held + "\"."),
                  std::string::npos)
            << said;
        for (const char c : pasted) {
            if (c == ' ' || held.find(c) != std::string::npos) continue;
            EXPECT_NE(said.find(std::string("\"") + c + "\""), std::string::npos)
                << c << " not named: " << said;
        }
    }
    EXPECT_GT(cut, 0) << "no box left a character out";
}

}  // namespace
}  // namespace kv
