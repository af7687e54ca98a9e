#pragma once
// The analysis screens' fixture: the screen-test fixture with an L8 of three results per trial in the record
// and fresh analysis and results-grid state; helpers that start an analysis as the Analysis menu does and
// show a screen by its code as the navigation loop does.
#include <QTest>
#include <string>

#include "analysis/analysis_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"
#include "results/results_grid.h"
#include "support/screen_test.h"

namespace kv::test {

// Results of the L8, chosen so that the smaller-is-better S/N = -10 log10(sum of y^2 / 3) works out by hand:
// MSD 1, 3, 9, 4, 6, 100, 19/3 and 25.
inline const float kWearResults[8][3] = {{1, 1, 1}, {1, 2, 2},    {3, 3, 3}, {2, 2, 2},
                                         {1, 1, 4}, {10, 10, 10}, {1, 3, 3}, {5, 5, 5}};

class AnalysisScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ana = AnalysisState();
        ResGrid = ResultsGridState();
        ResetNavigation();
        static const uint8_t l8[8][7] = {{1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2, 2}, {1, 2, 2, 1, 1, 2, 2},
                                         {1, 2, 2, 2, 2, 1, 1}, {2, 1, 2, 1, 2, 1, 2}, {2, 1, 2, 2, 1, 2, 1},
                                         {2, 2, 1, 1, 2, 2, 1}, {2, 2, 1, 2, 1, 1, 2}};
        static const char* const names[7] = {"Ring Material", "Bore Honing", "INTER COLS 1 X 2", "Oil Grade",
                                             "Ring Tension",  "Coating",     "COLUMN UNUSED"};
        Rec.NumTrials = 8;
        Rec.NumColumns = 7;
        for (int c = 1; c <= 7; ++c) {
            Rec.FactorName(c) = names[c - 1];
            Rec.LevelDesc(c, 1) = "Low";
            Rec.LevelDesc(c, 2) = "High";
            for (int t = 1; t <= 8; ++t) Rec.InnerArray(c, t) = l8[t - 1][c - 1];
        }
        Rec.LevelDesc(3, 1) = "*INTER*";
        Rec.LevelDesc(7, 1) = "*UNUSED*";
        Rec.NumResultsPerTrial = 3;
        for (int t = 1; t <= 8; ++t)
            for (int s = 1; s <= 3; ++s) Rec.ResultData(s, t) = kWearResults[t - 1][s - 1];
        Rec.CurrentFileName = "Wear.kvw";
        Rec.ExperimentKind = 1;
        Rec.EditMode = "EDIT";
    }

    // What Analysis > S/N Analysis leaves.
    static void StartSNAnalysis() {
        Rec.DataType = 2;
        Rec.StandardAnalysis = 0;
        Rec.StdDevAnalysis = 0;
        Rec.WhichForm = ScreenCode::CA00QualChar;
    }
    // What Analysis > Standard Analysis leaves, with averages or with standard deviations.
    static void StartStandardAnalysis(bool stdDev) {
        Rec.DataType = stdDev ? 12 : 1;
        Rec.StandardAnalysis = -1;
        Rec.StdDevAnalysis = stdDev ? 1 : 0;
        Rec.AnalysisReady = -1;
        Rec.WhichForm = ScreenCode::CA00QualChar;
    }

    // Shows the screen of the code in WhichForm, as the navigation loop does, and answers it.
    template <class F>
    static F& ShowByCode(ScreenCode code) {
        EXPECT_EQ(Rec.WhichForm, code);
        CaseForms();
        F& f = Forms::Get<F>();
        EXPECT_TRUE(f.isVisible());
        return f;
    }

    static std::string Cell(DisplayGrid* g, int r, int c) { return g->TextMatrix(r, c).toStdString(); }
    static std::string Str(const QString& s) { return s.toStdString(); }
};

}  // namespace kv::test
