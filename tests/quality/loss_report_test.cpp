// The nominal loss report on the recording printer: its lines, their positions and figures on the worked
// defaults, and what it prints where the estimate had no percentage to give.
#include "quality/loss_report.h"

#include <gtest/gtest.h>

#include "loss_cases.h"
#include "platform/print/recording_surface.h"
#include "quality/loss.h"

namespace kv {
namespace {

using testing::NominalDefaultsEstimated;

// The record arrives already estimated, and the report is checked through the text, position and
// font that the surface records for each printed piece.
TEST(NominalLossReport, WorkedDefaultsLineByLine) {
    RecordingSurface p;
    PrintLossNominal(p, NominalDefaultsEstimated(), "PISTON.KVW", "AB");
    // Figures are cut, not rounded: the loss of 13.2176 prints as 13.217. The savings come from
    // the uncut losses, so they read 102102.76, where the printed 13.217 - 8.112 times 20000 would
    // give 102100.
    const char* lines[] = {
        "Computation of Loss (QC = Nominal)",
        "PROBLEM DEFINITION",
        "Target value of quality characteristic  (m)  =  70",
        "Tolerance of quality characteristic  =  20",
        "Cost of rejection at production (Per Unit) ($)  =  45",
        "Unit of production per month  =  20000",
        "S/N Ratio of current design/part  =  -20.7",
        "S/N Ratio of new design/part  =  -18.58",
        // Every figure as the estimate screen shows it.
        "Constant, K, for Loss Function  =  0.1125",
        "BEFORE EXPERIMENT:  29.37 % OUT OF TOLERANCE",
        "Loss/Unit of product at current design = 13.217",
        "AFTER EXPERIMENT:  18.02 % OUT OF TOLERANCE",
        "Loss/Unit of product at improved design = 8.112",
        "SAVINGS",
        "Monthly Savings is based on 20000 Units/Month at improved condition",
        "Savings per month = ( $13.217 - $8.112 ) x 20000 = $ 102102.76",
        "(Savings in Cents for every Dollar of Loss Before Experiment = 38.6 )",
    };
    double lastY = 0;
    for (const char* text : lines) {
        const PrintRecord* r = p.FindText(text);
        // The assertion ends the test on a missing line, before r is dereferenced.
        ASSERT_NE(r, nullptr) << text;
        EXPECT_GT(r->y1, lastY) << text;  // in this order down the page
        lastY = r->y1;
        EXPECT_EQ(r->font.Name, "Times New Roman") << text;
    }
    // The lookups from here on go unchecked for null because the loop above has already found
    // these same texts.
    const PrintRecord* heading = p.FindText("PROBLEM DEFINITION");
    EXPECT_NEAR(heading->x1, 1.5, 0.01);
    EXPECT_NEAR(heading->y1, 1.25, 0.01);
    EXPECT_EQ(heading->font.Size, 16);
    const PrintRecord* target = p.FindText("Target value of quality characteristic  (m)  =  70");
    EXPECT_NEAR(target->x1, 1.8, 0.01);
    EXPECT_EQ(target->font.Size, 14);
    EXPECT_NEAR(p.FindText("BEFORE EXPERIMENT:  29.37 % OUT OF TOLERANCE")->x1, 1.5, 0.01);
    // A rule under each heading, 0.06 inch below the line.
    int rules = 0;
    // Only lines starting within 0.01 inch of the heading margin at 1.5 are counted, so a line
    // drawn elsewhere does not disturb the count.
    for (const PrintRecord& s : p.Shapes())
        if (s.kind == PrintRecord::Kind::Line && s.x1 > 1.49 && s.x1 < 1.51) ++rules;
    EXPECT_EQ(rules, 2);
    EXPECT_EQ(p.Page(), 1);
    // The test closes nothing itself, so the print call must have ended its own document.
    EXPECT_FALSE(p.DocumentOpen());
}

TEST(NominalLossReport, AZeroCostAndASmallLoss) {
    LossRecord r = NominalDefaultsEstimated();
    r.LossRejectionCost = 0;
    // The record was estimated at the default cost, so the estimate has to run again for its
    // results to follow the cost of 0.
    EstimateNominalLoss(r);
    RecordingSurface p;
    PrintLossNominal(p, r, "", "");
    EXPECT_NE(p.FindText("Cost of rejection at production (Per Unit) ($)  =  0"), nullptr);
    // With no cost, K is 0 and so is the loss before, which leaves neither the percentage nor the
    // cents a divisor.
    EXPECT_NE(p.FindText("BEFORE EXPERIMENT:  Not Calculated % OUT OF TOLERANCE"), nullptr);
    EXPECT_NE(p.FindText("(Savings in Cents for every Dollar of Loss Before Experiment = Not Calculated )"),
              nullptr);

    LossRecord small = testing::NominalInputs(20, 1, 0.002, 50000, 13, 99);
    EstimateNominalLoss(small);
    // A fresh surface keeps the first report's lines from satisfying these searches.
    RecordingSurface q;
    PrintLossNominal(q, small, "", "");
    EXPECT_NE(q.FindText("Cost of rejection at production (Per Unit) ($)  =  0.002"), nullptr);
    EXPECT_NE(q.FindText("Loss/Unit of product at current design = 0.0001002"), nullptr);
    // After a dollar sign the leading 0 is dropped, unlike in the loss line above. K is 0.002 /
    // 1^2 and the MSD at 13 dB is about 0.0501, giving 0.0001002 a unit and 5.01 over 50000 units.
    EXPECT_NE(q.FindText("Savings per month = ( $.0001002 - $2.517E-13 ) x 50000 = $ 5.01"), nullptr);
    // The share saved is just under 100 cents and is cut to 99.9, where rounding would show 100.
    EXPECT_NE(q.FindText("(Savings in Cents for every Dollar of Loss Before Experiment = 99.9 )"), nullptr);
}

}  // namespace
}  // namespace kv
