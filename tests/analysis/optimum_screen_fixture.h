#pragma once
// The optimum screens' fixture: the screen-test fixture with the worked L8 S/N analysis (factors in columns
// 1, 2, 4 and 7; three unused columns make the error) carried through the main effects and the ANOVA by the
// engine, and the optimum screen shown by its code as the navigation loop shows it.
//
// Worked by hand from the trial values 12.5, 15.25, 11, 18.75, 20.5, 25, 14, 17.25 (mean 16.78125), bigger
// is better: column 1 levels 14.375 / 19.1875 (optimum 2, contribution 2.40625), column 2 18.3125 / 15.25
// (1, 1.53125), column 4 14.5 / 19.0625 (2, 2.28125), column 7 17.5625 / 16 (1, 0.78125). The error has
// 3 DOF and Ve = 35.7109375 / 3.
#include <string>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "analysis/optimum.h"
#include "analysis/screens/OP00Optimum.h"
#include "analysis_fixture.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "support/screen_test.h"

namespace kv::test {

class OptimumScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ana = AnalysisState();
        Opt = OptimumState();
        ResetNavigation();
        auto e = testing::WorkedL8();
        e->r.QCType = 3;
        e->r.CurrentFileName = "Rings.kvw";
        testing::RunAnova(*e);
        Rec = *e->rec;
        Ana = *e->ana;
        Ana.TrialValueMean = 16.78125f;
        StoreAnovaForPrinting(Rec, Ana);
    }

    // The screen of code 29, as the ANOVA screen's Optimum button leads to it.
    static OP00Optimum& Open() {
        Rec.WhichForm = ScreenCode::OP00Optimum;
        CaseForms();
        OP00Optimum& s = Forms::Get<OP00Optimum>();
        EXPECT_TRUE(s.isVisible());
        return s;
    }

    static std::string Text(const QString& s) { return s.toStdString(); }
    static std::string Cell(DisplayGrid* g, int r) { return g->TextMatrix(r, 0).toStdString(); }
};

}  // namespace kv::test
