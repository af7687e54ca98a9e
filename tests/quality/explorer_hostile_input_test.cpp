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

const std::vector<std::string> kHostile{"", "abc", "0", "-5", "1e308", "-1e308", "1e-320", "99999"};

bool Finite(const std::string& t) {
    for (const char* bad : {"Inf", "inf", "NaN", "nan"})
        if (t.find(bad) != std::string::npos) return false;
    return true;
}

void ExpectFinite(const std::vector<std::string>& texts, const std::string& where) {
    for (const std::string& t : texts) EXPECT_TRUE(Finite(t)) << where << ": " << t;
}

void ExpectFinitePlot(const ExplorerPlot& p, const std::string& where) {
    ExpectFinite({p.Readouts.Xmin, p.Readouts.Xmax, p.Readouts.XGrid, p.Readouts.YGrid}, where);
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
            std::vector<std::string> in = defaults;
            in[box] = h;
            check(in, "box " + std::to_string(box) + " = \"" + h + "\"");
        }
}

void ExpectCalculator(const CalculatorResult& r, const std::string& where) {
    if (r.Refusal.empty()) {
        EXPECT_TRUE(Finite(r.Text)) << where << ": " << r.Text;
    }
}

TEST(ExplorerHostileInput, CapabilityExplorerAndLimitsCompanion) {
    for (int plot = kCapabilityDistribution; plot <= kCpVsAvg; ++plot)
        ThroughEveryBox({"85", "55", "70", "67", "3.5"}, [&](const auto& in, const std::string& where) {
            ExplorerKeep keep;
            DrawingModel d;
            const CapabilityPlotOutcome o =
                PlotCapability(plot, {in[0], in[1], in[2], in[3], in[4]}, keep, d);
            ExpectFinite({o.CpText, o.CpkText}, where);
            if (o.PlotRefusal.empty()) ExpectFinitePlot(o.Plot, where);
        });
    for (const char* qc : {kChoiceNominalText, kChoiceSmallerText, kChoiceBiggerText})
        ThroughEveryBox({"65", "75", "10", "15", "135"}, [&](const auto& in, const std::string& where) {
            const LimitsOutcome o = LimitsCapability({qc, in[0], in[1], in[2], in[3], in[4]});
            if (o.Ok)
                ExpectFinite({o.MSD, o.SN, o.Cp, o.Cpk}, where);
            else
                EXPECT_FALSE(o.Messages.empty()) << where;
        });
    for (const std::string& h : kHostile) {
        ExpectCalculator(MSDOfSN(h), h);
        ExpectCalculator(SNOfMSD(h), h);
        ExpectCalculator(SavingsOfSN(h, "3"), h);
        ExpectCalculator(SavingsOfSN("3", h), h);
    }
    ThroughEveryBox({"67", "3.5", "70"}, [&](const auto& in, const std::string& where) {
        ExpectCalculator(MSDOfSpread(in[0], in[1], in[2]), where);
    });
}

TEST(ExplorerHostileInput, LossFunctionExplorer) {
    ThroughEveryBox(
        {"70", "20", "45", "20000", "-20.7", "-18.58"}, [&](const auto& in, const std::string& w) {
            ExplorerKeep keep;
            DrawingModel d;
            const LossPlotOutcome o = PlotLossFunction({in[0], in[1], in[2], in[3], in[4], in[5]}, keep, d);
            if (!o.Refusal.empty()) return;
            ExpectFinite({o.LossBeforeText, o.LossText, o.StDevText, o.MSDText, o.SavingText, o.Fdef}, w);
            if (o.PlotRefusal.empty()) ExpectFinitePlot(o.Plot, w);
        });
    ThroughEveryBox({"20000", "45", "100"}, [&](const auto& in, const std::string& w) {
        ExpectCalculator(LossFromProduction(in[0], in[1], in[2]), w);
    });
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
        if (o.Refusal.empty()) {
            ExpectFinite({o.AreaText}, w);
            ExpectFinitePlot(o.Plot, w);
        }
    });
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
