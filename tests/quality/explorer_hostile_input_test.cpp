// Hostile texts through every box of the explorers and their companions: each calculator and plot either
// refuses with a message or shows figures that are all finite, never Inf or NaN.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "quality/explorers/capability_relations.h"
#include "quality/explorers/limits_statistics.h"
#include "quality/explorers/loss_plot_manipulations.h"
#include "quality/explorers/loss_sdv_relations.h"
#include "quality/explorers/normal_distribution_plots.h"

namespace kv {
namespace {

// The empty text, lone signs and points and letters test the parsing; the rest test the
// arithmetic. 1e308 fits a double but its square does not, 1e-320 is so small that dividing 30 by
// it overflows, and 1e999 is beyond the doubles altogether.
const std::vector<std::string> kHostile{"",   "-",     "-.",     ".",      "abc",   "7a",   "0",
                                        "-5", "1e308", "-1e308", "1e-320", "1e999", "99999"};
// Of them, the texts that are no number a box can hold.
bool NoNumber(const std::string& t) {
    // 1e999 stands here because it overflows a double, while 0, -5 and 1e-320 are left out because
    // they do read as numbers. A new text in kHostile that is no number has to be added here too,
    // or the tests below will not demand a refusal naming its box.
    for (const char* n : {"", "-", "-.", ".", "abc", "7a", "1e999"})
        if (t == n) return true;
    return false;
}

bool Finite(const std::string& t) {
    // The search is for a substring anywhere in the text and the case matters, so a caption with a
    // word such as "information" would fail as well. An empty text passes, and callers that need a
    // figure must test for one themselves.
    for (const char* bad : {"Inf", "inf", "NaN", "nan"})
        if (t.find(bad) != std::string::npos) return false;
    return true;
}

void ExpectFinite(const std::vector<std::string>& texts, const std::string& where) {
    for (const std::string& t : texts) EXPECT_TRUE(Finite(t)) << where << ": " << t;
}

void ExpectFinitePlot(const ExplorerPlot& p, const std::string& where) {
    ExpectFinite({p.Readouts.Xmin, p.Readouts.Xmax, p.Readouts.XGrid, p.Readouts.YGrid}, where);
    // Labels placed before and after the curve are both read; one without a caption has no text to
    // test.
    for (const auto* labels : {&p.Before, &p.After})
        for (const LabelPlacement& l : *labels) {
            if (l.Caption) {
                EXPECT_TRUE(Finite(*l.Caption)) << where << ": " << *l.Caption;
            }
        }
}

// Runs `check` once for each hostile text in each of `n` boxes, the other boxes holding `defaults`.
void ThroughEveryBox(const std::vector<std::string>& defaults,
                     const std::function<void(const std::vector<std::string>&, const std::string&)>& check) {
    for (size_t box = 0; box < defaults.size(); ++box)
        for (const std::string& h : kHostile) {
            // A fresh copy each time puts the previous hostile text back to its default, so a
            // failure belongs to the one box named in the message. Six boxes and 13 texts make 78
            // calls.
            std::vector<std::string> in = defaults;
            in[box] = h;
            check(in, "box " + std::to_string(box) + " = \"" + h + "\"");
        }
}

void ExpectCalculator(const CalculatorResult& r, const std::string& where) {
    // A refusal passes here whatever it says. The capability, limits and conversion checks are
    // stricter and want the box named.
    if (r.Refusal.empty()) {
        EXPECT_TRUE(Finite(r.Text)) << where << ": " << r.Text;
    }
}

// Every box of the capability explorer and of the limits companion: a text that is no number, and a value
// that cannot serve, is refused with a message naming the box and no figure beside it; anything else gives
// finite figures.
TEST(ExplorerHostileInput, CapabilityExplorerAndLimitsCompanionNameTheBoxOrShowFiniteFigures) {
    // The order must be that of the values in `in` below, since `box` indexes both: the name
    // expected in a refusal is that of the box that was changed.
    const std::vector<std::string> capBoxes{kCapUSLBox, kCapLSLBox, kCapTargetBox, kCapAvgBox, kCapStDevBox};
    for (int plot = kCapabilityDistribution; plot <= kCpVsAvg; ++plot)
        for (size_t box = 0; box < capBoxes.size(); ++box)
            for (const std::string& h : kHostile) {
                // The defaults are a valid process, with Cp 30 / 21 = 1.42 and Cpk 12 / 10.5 =
                // 1.14, so a refusal can only come from the hostile text.
                std::vector<std::string> in{"85", "55", "70", "67", "3.5"};
                in[box] = h;
                const std::string where = capBoxes[box] + " = \"" + h + "\", plot " + std::to_string(plot);
                // Both are new for each case, so a stroke found after a refusal was drawn by this
                // very call.
                ExplorerKeep keep;
                DrawingModel d;
                const CapabilityPlotOutcome o =
                    PlotCapability(plot, {in[0], in[1], in[2], in[3], in[4]}, keep, d);
                // A standard deviation of 0 or below, or one that vanishes, serves no index.
                const bool cannotServe =
                    box == 4 && (h == "0" || h == "-5" || h == "-1e308" || h == "1e-320");
                if (NoNumber(h) || cannotServe) {
                    // rfind from position 0 gives 0 only when the refusal begins with the box's
                    // name and a colon. A missing refusal gives npos and fails too.
                    EXPECT_EQ(o.Refusal.rfind(capBoxes[box] + ":", 0), 0u) << where << ": " << o.Refusal;
                }
                if (!o.Refusal.empty()) {
                    // Other refusals, such as one about two limits together, may name the box
                    // anywhere in the text.
                    EXPECT_NE(o.Refusal.find(capBoxes[box]), std::string::npos) << where << ": " << o.Refusal;
                    EXPECT_EQ(o.CpText + o.CpkText, "") << where;
                    EXPECT_TRUE(d.Strokes().empty()) << where;
                    continue;
                }
                // This must come before the finite check, which an empty text would pass.
                ASSERT_NE(o.CpText, "") << where;
                ExpectFinite({o.CpText, o.CpkText}, where);
                // The indices can stand while the plot alone is refused; only a plot that was made
                // has read-outs and labels to test.
                if (o.PlotRefusal.empty()) ExpectFinitePlot(o.Plot, where);
            }

    // Here the average comes first and the limits last, unlike the capability explorer, and `in`
    // follows the same order.
    const std::vector<std::string> limitBoxes{kLimitsAverageCaption, kLimitsTargetCaption,
                                              kLimitsStDevCaption, kLimitsLSLCaption, kLimitsUSLCaption};
    for (const char* qc : {kChoiceNominalText, kChoiceSmallerText, kChoiceBiggerText})
        for (size_t box = 0; box < limitBoxes.size(); ++box)
            for (const std::string& h : kHostile) {
                // A valid nominal process again: Cp 120 / 60 = 2 and Cpk 50 / 30 = 1.66.
                std::vector<std::string> in{"65", "75", "10", "15", "135"};
                in[box] = h;
                const std::string where = std::string(qc) + ", " + limitBoxes[box] + " = \"" + h + "\"";
                const LimitsOutcome o = LimitsCapability({qc, in[0], in[1], in[2], in[3], in[4]});
                if (NoNumber(h)) {
                    // ASSERT rather than EXPECT, because the next line reads Messages[0] and an
                    // empty list would be indexed out of range.
                    ASSERT_EQ(o.Messages.size(), 1u) << where;
                    EXPECT_EQ(o.Messages[0].Text.rfind(limitBoxes[box] + ":", 0), 0u) << where;
                }
                if (box == 2 && (h == "0" || h == "1e-320")) {
                    ASSERT_FALSE(o.Messages.empty()) << where;
                    EXPECT_EQ(o.Messages[0].Text.rfind(kLimitsStDevCaption, 0), 0u) << where;
                }
                // Figures and messages exclude each other: Ok comes with no message, and a refusal
                // with at least one message and four empty figures.
                if (o.Ok) {
                    EXPECT_TRUE(o.Messages.empty()) << where;
                    ExpectFinite({o.MSD, o.SN, o.Cp, o.Cpk}, where);
                } else {
                    EXPECT_FALSE(o.Messages.empty()) << where;
                    EXPECT_EQ(o.MSD + o.SN + o.Cp + o.Cpk, "") << where;
                }
            }

    // The conversions: a refusal names the box it read, and has no figure.
    auto expectNamed = [](const CalculatorResult& r, const std::string& box, const std::string& h) {
        if (NoNumber(h)) {
            EXPECT_EQ(r.Refusal.rfind(box + ":", 0), 0u) << box << " = \"" << h << "\": " << r.Refusal;
        }
        if (r.Refusal.empty()) {
            EXPECT_TRUE(Finite(r.Text)) << box << " = \"" << h << "\": " << r.Text;
        } else {
            // The name is looked for anywhere because a refusal may name several boxes, as when
            // two S/N ratios together go beyond the computation.
            EXPECT_NE(r.Refusal.find(box), std::string::npos) << box << " = \"" << h << "\": " << r.Refusal;
            EXPECT_EQ(r.Text, "") << box << " = \"" << h << "\"";
        }
    };
    for (const std::string& h : kHostile) {
        // Each call puts the hostile text in one argument and usable numbers in the others, and
        // passes the caption of that argument's box.
        expectNamed(MSDOfSN(h), kLimitsSNGivenCaption, h);
        expectNamed(SNOfMSD(h), kLimitsMSDGivenCaption, h);
        expectNamed(SavingsOfSN(h, "-20.5"), kLimitsSNCurrentCaption, h);
        expectNamed(SavingsOfSN("-25.11", h), kLimitsSNImprovedCaption, h);
        expectNamed(MSDOfSpread(h, "10", "85"), kLimitsSpreadAverageCaption, h);
        expectNamed(MSDOfSpread("80", h, "85"), kLimitsSpreadStDevCaption, h);
        expectNamed(MSDOfSpread("80", "10", h), kLimitsSpreadTargetCaption, h);
    }
}

TEST(ExplorerHostileInput, LossFunctionExplorer) {
    ThroughEveryBox(
        {"70", "20", "45", "20000", "-20.7", "-18.58"}, [&](const auto& in, const std::string& w) {
            ExplorerKeep keep;
            DrawingModel d;
            const LossPlotOutcome o = PlotLossFunction({in[0], in[1], in[2], in[3], in[4], in[5]}, keep, d);
            // This leaves the lambda, not the test, so the next box and text still run.
            if (!o.Refusal.empty()) return;
            ExpectFinite({o.LossBeforeText, o.LossText, o.StDevText, o.MSDText, o.SavingText, o.Fdef}, w);
            if (o.PlotRefusal.empty()) ExpectFinitePlot(o.Plot, w);
        });
    ThroughEveryBox({"20000", "45", "100"}, [&](const auto& in, const std::string& w) {
        ExpectCalculator(LossFromProduction(in[0], in[1], in[2]), w);
    });
    // The three calculators take the same four boxes, so one pass of 52 cases serves them all.
    ThroughEveryBox({"70", "20", "45", "75"}, [&](const auto& in, const std::string& w) {
        ExpectCalculator(LossAtPerformance(in[0], in[1], in[2], in[3]), w);
        ExpectCalculator(SavingsFromSN(in[0], in[1], in[2], in[3]), w);
        ExpectCalculator(SNFromDeviation(in[0], in[1], in[2], in[3]), w);
    });
    ThroughEveryBox({"20", "45", "-18.58"}, [&](const auto& in, const std::string& w) {
        ExpectCalculator(LossFromSN(in[0], in[1], in[2]), w);
    });
}

TEST(ExplorerHostileInput, LossDeviationExplorer) {
    // The loop relies on the plot numbers being consecutive from kMsdVsStDev to kLossVsMsd. Each
    // plot gets all 78 cases.
    for (int plot = kMsdVsStDev; plot <= kLossVsMsd; ++plot)
        ThroughEveryBox({"70", "20", "45", "20000", "-20.7", "-18.58"},
                        [&](const auto& in, const std::string& w) {
                            ExplorerKeep keep;
                            DrawingModel d;
                            const SdvRelationsOutcome o =
                                PlotSdvRelation(plot, {in[0], in[1], in[2], in[3], in[4], in[5]}, keep, d);
                            if (!o.Refusal.empty()) return;
                            ExpectFinite({o.LossText, o.StDevText, o.MSDText, o.SavingText, o.Fdef}, w);
                            if (o.PlotRefusal.empty()) ExpectFinitePlot(o.Plot, w);
                        });
}

TEST(ExplorerHostileInput, NormalDistributionPlots) {
    ThroughEveryBox({"25", "5"}, [&](const auto& in, const std::string& w) {
        ExplorerKeep keep;
        DrawingModel d;
        const NormalPlotOutcome o = PlotNormalCurve(in[0], in[1], true, keep, d);
        // There is no separate plot refusal to consult here: an empty Refusal means that both the
        // area and the plot are tested.
        if (o.Refusal.empty()) {
            ExpectFinite({o.AreaText}, w);
            ExpectFinitePlot(o.Plot, w);
        }
    });
    // The second pair of values describes the second curve's boxes, so a bad text in either pair
    // is tried while the other pair stays valid.
    ThroughEveryBox({"25", "5", "30", "8"}, [&](const auto& in, const std::string& w) {
        ExplorerKeep keep;
        DrawingModel d;
        const NormalPlotOutcome o = PlotGrowthCurves(in[0], in[1], in[2], in[3], keep, d);
        if (o.Refusal.empty()) {
            ExpectFinite({o.AreaText}, w);
            ExpectFinitePlot(o.Plot, w);
        }
    });
}

}  // namespace
}  // namespace kv
