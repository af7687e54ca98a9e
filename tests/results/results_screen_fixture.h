#pragma once
// The results screens' fixture: the screen-test fixture with the piston-ring experiment (an L8 with three
// results per trial) in the record, fresh analysis and grid state, and helpers that type into the edit box
// as a user does.
#include <QLineEdit>
#include <QTest>
#include <string>

#include "analysis/analysis_state.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/sample_experiments.h"
#include "core/screens/kept_work.h"
#include "core/screens/shared_state.h"
#include "results/results_grid.h"
#include "results/screens/RE01Resgrid.h"
#include "support/screen_test.h"

namespace kv::test {

// The results grid over the piston-ring experiment as Edit > Results opens it (fresh grid state).
inline RE01Resgrid& OpenPistonResultsForEdit() {
    ResGrid = ResultsGridState();
    BuildPistonExperiment(Rec);
    Rec.CurrentFileName = "Piston.kvw";
    Rec.EditMode = "EDIT";
    Rec.AnalysisReady = 0;
    RE01Resgrid& g = Forms::Get<RE01Resgrid>();
    g.Show();
    return g;
}

class ResultsScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ana = AnalysisState();
        ResGrid = ResultsGridState();
        BuildPistonExperiment(Rec);
        Rec.CurrentFileName = "Piston.kvw";
    }

    // What Results > Enter Results leaves: every result erased, entry mode on an empty grid, and the work as
    // it was kept for the screen to put back when it is left without new results.
    static void StartNewEntry() {
        KeepWorkBeforeErase();
        for (int t = 1; t <= kMaxTrials; ++t)
            for (int s = 1; s <= kMaxSamples; ++s) Rec.ResultData(s, t) = 0;
        Rec.EditMode = "NEW";
        Rec.AnalysisReady = 0;
    }
    // What Edit > Results leaves.
    static void StartEdit() {
        Rec.EditMode = "EDIT";
        Rec.AnalysisReady = 0;
    }

    static RE01Resgrid& OpenGrid() {
        RE01Resgrid& g = Forms::Get<RE01Resgrid>();
        g.Show();
        return g;
    }
    // Types a text into the edit box, then presses a key (none when key is 0).
    static void Type(RE01Resgrid& g, const std::string& text, int key = Qt::Key_Return,
                     Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClicks(g.Text1, QString::fromStdString(text));
        if (key != 0) QTest::keyClick(g.Text1, static_cast<Qt::Key>(key), mods);
    }
    static std::string Cell(RE01Resgrid& g, int r, int c) {
        return g.MainGrid->TextMatrix(r, c).toStdString();
    }
};

}  // namespace kv::test
