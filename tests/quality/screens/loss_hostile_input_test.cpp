// Hostile texts through every box of the Loss/Savings screens and of their explorers: each press either
// refuses with one message naming the box, and shows no figure, or shows figures that are all finite, at full
// precision and, where a formula gives them by hand, equal to it within the digits shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/chart/chart_model.h"
#include "quality/explorers/capability_relations.h"
#include "quality/explorers/limits_statistics.h"
#include "quality/explorers/loss_plot_manipulations.h"
#include "quality/explorers/loss_sdv_relations.h"
#include "quality/explorers/normal_distribution_plots.h"
#include "quality/loss.h"
#include "quality/loss_capability.h"
#include "quality/normal_diagram.h"
#include "quality/number_texts.h"
#include "quality/population_statistics.h"
#include "quality/screens/L03LossCapability.h"
#include "quality/variation_reduction.h"
#include "support/screen_test.h"

namespace kv {
namespace {

const std::vector<std::string> kHostile{"",      "-",    "-.",      ".",      "abc",    "7a",     "7a0",
                                        "0",     "-5",   "1e308",   "-1e308", "1e-320", "1e-400", "1e999",
                                        "99999", " 12 ", "-0.0001", "4.0e3",  "-4000.0"};
// Of them, the texts that are no number a box can hold.
bool NoNumber(const std::string& t) {
    for (const char* n : {"", "-", "-.", ".", "abc", "7a", "7a0", "1e999"})
        if (t == n) return true;
    return false;
}

// Of them, the texts of a value too small to keep its digits: refused by every box, quoted as typed.
bool TooSmall(const std::string& t) { return t == "1e-320" || t == "1e-400"; }

// Whether a refusal quotes a number typed as `t` through the number read back ("1E+308" for "1e308",
// "-4000" for "-4000.0") rather than as typed: every message quotes the text as typed, or not at all.
bool QuotesReadBack(std::string refusal, const std::string& t) {
    const std::string typed = TrimStr(t), back = CStr(Val(typed));
    if (back == typed || back.size() < 4) return false;
    for (size_t at = refusal.find(typed); at != std::string::npos; at = refusal.find(typed))
        refusal.erase(at, typed.size());
    return refusal.find(back) != std::string::npos;
}

bool Finite(const std::string& t) {
    for (const char* bad : {"Inf", "inf", "NaN", "nan"})
        if (t.find(bad) != std::string::npos) return false;
    return true;
}

// What a press shows: the refusal, or the figures (texts) and the plot's read-outs and captions. A row that
// presses a screen gives the figures its boxes show after a refusal too (none may stand), and how many
// messages the press showed (-1 where the row does not count them).
struct Answer {
    std::string Refusal;
    std::vector<std::string> Figures;
    std::vector<std::string> PlotTexts;
    int Messages = -1;
};

Answer OfCalculator(const CalculatorResult& r) {
    return {r.Refusal, r.Refusal.empty() ? std::vector{r.Text} : std::vector<std::string>{}, {}};
}

std::vector<std::string> PlotTexts(const ExplorerPlot& p) {
    std::vector<std::string> t{p.Readouts.Xmin, p.Readouts.Xmax, p.Readouts.XGrid, p.Readouts.YGrid};
    for (const auto* labels : {&p.Before, &p.After})
        for (const LabelPlacement& l : *labels)
            if (l.Caption) t.push_back(*l.Caption);
    return t;
}

// A screen's press as a row of the table: its boxes (caption as a refusal names it, default text), the
// press with the boxes' texts, the numbers a box cannot serve (refused naming it, besides texts that are no
// number), and the figures by hand from the boxes' values (NaN for one not checked).
struct Screen {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Boxes;
    std::function<Answer(const std::vector<std::string>&)> Press;
    std::function<bool(size_t box, double v)> CannotServe = [](size_t, double) { return false; };
    std::function<std::vector<double>(const std::vector<double>&)> ByHand = nullptr;
    // Refusals of the screen's own checks of a whole set of values, with their own wording: only those of a
    // box's reading must name it.
    bool OwnChecks = false;
    // Whole sets of texts, each a number the box takes, that contradict each other: refused, the message
    // headed by the box named.
    std::vector<std::pair<std::vector<std::string>, std::string>> Contradictions = {};
    // A screen with no boxes of its own, drawn from figures another screen computed or took: its messages
    // quote those figures.
    bool QuotesFigures = false;
};

// A chart's points are all numbers.
bool ChartFinite(const ChartModel& m) {
    for (int set = 1; set <= m.NumSets(); ++set)
        for (int k = 1; k <= m.NumPoints(); ++k)
            if (!std::isfinite(m.Value(set, k)) || !std::isfinite(m.X(set, k))) return false;
    return true;
}

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
double Sq(double v) { return v * v; }
// The smallest double held at full precision; a figure not 0 below it has lost its digits.
constexpr double kSmallestFull = std::numeric_limits<double>::min();
bool BelowDoubles(double v) { return v != 0 && std::fabs(v) < kSmallestFull; }
double Msd(double sn) { return std::pow(10.0, -sn / 10); }
// A shown figure agrees with the hand computation to within the cut: 1 in 100 (three significant digits) or
// the last decimal kept.
// The cut keeps four significant digits where its decimals would lose the figure, so a figure of
// 0.0000001 is not shown as 0.
bool Agrees(const std::string& shown, double hand) {
    return std::fabs(Val(shown) - hand) <= 0.01 * std::fabs(hand);
}

// A typed number as the hand computation takes it (strtod: a value in the subnormals is kept).
double Number(const std::string& t) { return std::strtod(t.c_str(), nullptr); }

// The boxes read as the loss screens read them, or the first refusal.
std::string Typed(const std::vector<std::pair<std::string, std::string>>& boxes,
                  const std::vector<std::string>& t, std::vector<double>& v,
                  std::span<const SmallestTaken> takes = {}) {
    v.clear();
    for (size_t i = 0; i < t.size(); ++i) {
        const Figure f = TypedNumber(boxes[i].first, t[i], i < takes.size() ? takes[i] : SmallestTaken{});
        if (f.refused) return f.message;
        v.push_back(f.value);
    }
    return "";
}

// The rows; those of Loss and Capability Statistics press `calc`, whose messages go into `told`.
std::vector<Screen> LossScreens(L03LossCapability& calc,
                                const std::shared_ptr<std::vector<std::string>>& told) {
    std::vector<Screen> s;
    // The loss function explorer's calculators.
    s.push_back(
        {"[1] Total Loss from Production Data",
         {{kVolumeBox1, "5000"}, {kCostBox1, "3.0"}, {kRejectedBox1, "400"}},
         [](const auto& t) { return OfCalculator(LossFromProduction(t[0], t[1], t[2])); },
         [](size_t b, double v) { return b == 0 ? !(v > 0) : v < 0; },
         [](const auto& v) { return std::vector{std::min(std::nearbyint(v[2]) * v[1] / v[0], v[1])}; }});
    s.push_back(
        {"[2] Loss at a Performance (Y)",
         {{kTargetBox2, "5.0"}, {kToleranceBox2, "0.02"}, {kCostBox2, "6.0"}, {kPerformanceBox2, "5.01"}},
         [](const auto& t) { return OfCalculator(LossAtPerformance(t[0], t[1], t[2], t[3])); },
         [](size_t b, double v) { return (b == 1 && !(v > 0)) || (b == 2 && v < 0); },
         [](const auto& v) { return std::vector{std::min(v[2] * Sq((v[3] - v[0]) / v[1]), v[2])}; }});
    s.push_back(
        {"[5] Savings from Known S/N Before and S/NAfter",
         {{kLossBox5, "0.30"}, {kVolumeBox5, "20000"}, {kSNBeforeBox5, "11.12"}, {kSNAfterBox5, "16.77"}},
         [](const auto& t) { return OfCalculator(SavingsFromSN(t[0], t[1], t[2], t[3])); },
         [](size_t b, double v) { return b < 2 ? v < 0 : !(std::fabs(v) < 3076); },
         // The savings of the loss before and after cut to thousandths (one below a thousandth taken whole).
         [](const auto& v) {
             const auto cut = [](double l) { return l < 0.001 ? l : std::floor(l * 1000 + 1e-9) / 1000; };
             return std::vector{(cut(v[0]) - cut(v[0] * Msd(v[3]) / Msd(v[2]))) * v[1]};
         }});
    s.push_back({"[6] S/N from StDev and Average",
                 {{kCountBox6, "60000"}, {kTargetBox6, "12"}, {kAverageBox6, "11.90"}, {kStDevBox6, "0.25"}},
                 [](const auto& t) { return OfCalculator(SNFromDeviation(t[0], t[1], t[2], t[3])); },
                 [](size_t b, double v) { return (b == 0 && !(v >= 1)) || (b == 3 && v < 0); },
                 [](const auto& v) {
                     return std::vector{-10 * std::log10(Sq(v[1] - v[2]) + Sq(v[3]) * (v[0] - 1) / v[0])};
                 }});
    s.push_back({"[7] Loss from Known S/N",
                 {{kToleranceBox7, "0.70"}, {kCostBox7, "1.50"}, {kSNBox7, "11.80"}},
                 [](const auto& t) { return OfCalculator(LossFromSN(t[0], t[1], t[2])); },
                 [](size_t b, double v) {
                     return (b == 0 && !(v > 0)) || (b == 1 && v < 0) || (b == 2 && !(std::fabs(v) < 3076));
                 },
                 [](const auto& v) { return std::vector{Msd(v[2]) * v[1] / Sq(v[0])}; }});

    // The two loss explorers' plots read the same six boxes.
    const std::vector<std::pair<std::string, std::string>> lossBoxes{
        {kPlotTargetBox, "12.00"}, {kPlotToleranceBox, "0.35"},  {kPlotCostBox, "20.00"},
        {kPlotVolumeBox, "1500"},  {kPlotSNBeforeBox, "13.233"}, {kPlotSNAfterBox, "18.386"}};
    // A tolerance so large that K = cost / tolerance^2 falls below the doubles would show every loss as 0.
    auto lossCannot = [](size_t b, double v) {
        return ((b == 1 || b == 2) && !(v > 0)) || (b == 1 && !(20 / v / v >= kSmallestFull)) ||
               (b == 3 && v < 0) || (b >= 4 && !(std::fabs(v) < 3076));
    };
    s.push_back(
        {"Loss Function Manipulation: Plot Loss", lossBoxes,
         [](const auto& t) {
             ExplorerKeep keep;
             DrawingModel d;
             const LossPlotOutcome o = PlotLossFunction({t[0], t[1], t[2], t[3], t[4], t[5]}, keep, d);
             if (!o.Refusal.empty()) return Answer{o.Refusal, {}, {}};
             return Answer{"",
                           {o.LossBeforeText, o.LossText, o.StDevText, o.MSDText, o.SavingText},
                           o.PlotRefusal.empty() ? PlotTexts(o.Plot) : std::vector<std::string>{}};
         },
         lossCannot,
         [](const auto& v) {
             const double k = v[2] / Sq(v[1]);
             const double before = std::min(k * Msd(v[4]), v[2]), now = std::min(k * Msd(v[5]), v[2]);
             return std::vector{before, now, std::sqrt(Msd(v[5])), Msd(v[5]), (before - now) * v[3]};
         }});
    for (int plot = kMsdVsStDev; plot <= kLossVsMsd; ++plot)
        s.push_back({"Loss, StDev, MSD and S/N Relations: plot " + std::to_string(plot), lossBoxes,
                     [plot](const auto& t) {
                         ExplorerKeep keep;
                         DrawingModel d;
                         const SdvRelationsOutcome o =
                             PlotSdvRelation(plot, {t[0], t[1], t[2], t[3], t[4], t[5]}, keep, d);
                         if (!o.Refusal.empty()) return Answer{o.Refusal, {}, {}};
                         return Answer{
                             "",
                             {o.LossText, o.StDevText, o.MSDText, o.SavingText},
                             o.PlotRefusal.empty() ? PlotTexts(o.Plot) : std::vector<std::string>{}};
                     },
                     lossCannot,
                     [](const auto& v) {
                         const double k = v[2] / Sq(v[1]);
                         return std::vector{k * Msd(v[5]), std::sqrt(Msd(v[5])), Msd(v[5]),
                                            k * (Msd(v[4]) - Msd(v[5])) * v[3]};
                     }});

    // The normal distribution and growth plots: a standard deviation not above 0 draws nothing.
    s.push_back({"Normal Distribution Plots",
                 {{kNormalAvgBox, "25"}, {kNormalStDevBox, "5"}},
                 [](const auto& t) {
                     ExplorerKeep keep;
                     DrawingModel d;
                     const NormalPlotOutcome o = PlotNormalCurve(t[0], t[1], true, keep, d);
                     if (!o.Refusal.empty()) return Answer{o.Refusal, {}, {}};
                     return Answer{"", {o.AreaText}, PlotTexts(o.Plot)};
                 },
                 [](size_t b, double v) { return b == 1 && !(v > 0); }});
    s.push_back({"Normal Distribution Growth Plots",
                 {{kGrowthAvgBox, "25"},
                  {kNormalStDevBox, "4"},
                  {kGrowthBeforeAvgBox, "20"},
                  {kGrowthBeforeStDevBox, "7"}},
                 [](const auto& t) {
                     ExplorerKeep keep;
                     DrawingModel d;
                     const NormalPlotOutcome o = PlotGrowthCurves(t[0], t[1], t[2], t[3], keep, d);
                     if (!o.Refusal.empty()) return Answer{o.Refusal, {}, {}};
                     return Answer{"", {o.AreaText}, PlotTexts(o.Plot)};
                 },
                 [](size_t b, double v) { return (b == 1 || b == 3) && !(v > 0); }});

    // The capability explorer, each of its plots.
    for (int plot = kCapabilityDistribution; plot <= kCpVsAvg; ++plot)
        s.push_back({"Capability Relations: plot " + std::to_string(plot),
                     {{kCapUSLBox, "85"},
                      {kCapLSLBox, "55"},
                      {kCapTargetBox, "70"},
                      {kCapAvgBox, "67"},
                      {kCapStDevBox, "3.5"}},
                     [plot](const auto& t) {
                         ExplorerKeep keep;
                         DrawingModel d;
                         const CapabilityPlotOutcome o =
                             PlotCapability(plot, {t[0], t[1], t[2], t[3], t[4]}, keep, d);
                         if (!o.Refusal.empty()) {
                             EXPECT_TRUE(d.Strokes().empty()) << o.Refusal;
                             return Answer{o.Refusal, {}, {}};
                         }
                         return Answer{
                             "",
                             {o.CpText, o.CpkText},
                             o.PlotRefusal.empty() ? PlotTexts(o.Plot) : std::vector<std::string>{}};
                     },
                     // A standard deviation of 0 or below, or one that vanishes, serves no index.
                     [](size_t b, double v) { return b == 4 && !(v > 1e-300); },
                     [](const auto& v) {
                         return std::vector{(v[0] - v[1]) / (6 * v[4]),
                                            std::min(v[3] - v[1], v[0] - v[3]) / (3 * v[4])};
                     }});

    // The limits companion: its capability block, whichever characteristic, and its four conversions.
    for (const char* qc : {kChoiceNominalText, kChoiceSmallerText, kChoiceBiggerText})
        s.push_back({std::string("Limits companion, ") + qc,
                     {{kLimitsAverageCaption, "65"},
                      {kLimitsTargetCaption, "75"},
                      {kLimitsStDevCaption, "10"},
                      {kLimitsLSLCaption, "15"},
                      {kLimitsUSLCaption, "135"}},
                     [qc](const auto& t) {
                         const LimitsOutcome o = LimitsCapability({qc, t[0], t[1], t[2], t[3], t[4]});
                         if (!o.Ok) {
                             EXPECT_EQ(o.MSD + o.SN + o.Cp + o.Cpk, "");
                             return Answer{o.Messages.empty() ? "" : o.Messages[0].Text,
                                           {},
                                           {},
                                           static_cast<int>(o.Messages.size())};
                         }
                         return Answer{"", {o.MSD, o.SN, o.Cp, o.Cpk}, {}};
                     },
                     [](size_t b, double v) { return b == 2 && (v <= 0 || v == 1e-320); },
                     nullptr,
                     true});
    // A nominal target outside the limits; a bigger-is-better average whose spread reaches 0, which has no
    // MSD (average, target, deviation, LSL, USL).
    // A USL of 0 below the LSL is the limits' fault alone, not also the deviation's, the average's and the
    // target's.
    s[s.size() - 3].Contradictions = {
        {{"65", "200", "10", "15", "135"}, kLimitsTargetCaption},
        {{"65", "75", "10", "15", "0"}, std::string(kLimitsLSLCaption) + " and " + kLimitsUSLCaption}};
    s.back().Contradictions = {
        {{"10", "75", "5", "0", "135"}, std::string(kLimitsAverageCaption) + " and " + kLimitsStDevCaption}};
    s.push_back({"Limits companion, S/N to MSD",
                 {{kLimitsSNGivenCaption, "-25.11"}},
                 [](const auto& t) { return OfCalculator(MSDOfSN(t[0])); },
                 [](size_t, double v) { return !(std::fabs(v) < 3076); },
                 [](const auto& v) { return std::vector{Msd(v[0])}; }});
    s.push_back({"Limits companion, MSD to S/N",
                 {{kLimitsMSDGivenCaption, "0.025"}},
                 [](const auto& t) { return OfCalculator(SNOfMSD(t[0])); },
                 [](size_t, double v) { return !(v >= std::numeric_limits<double>::min()); },
                 [](const auto& v) { return std::vector{-10 * std::log10(v[0])}; }});
    s.push_back({"Limits companion, savings",
                 {{kLimitsSNCurrentCaption, "-25.11"}, {kLimitsSNImprovedCaption, "-20.5"}},
                 [](const auto& t) { return OfCalculator(SavingsOfSN(t[0], t[1])); }});
    s.push_back({"Limits companion, MSD of a spread",
                 {{kLimitsSpreadAverageCaption, "80"},
                  {kLimitsSpreadStDevCaption, "10"},
                  {kLimitsSpreadTargetCaption, "85"}},
                 [](const auto& t) { return OfCalculator(MSDOfSpread(t[0], t[1], t[2])); },
                 [](size_t b, double v) { return b == 1 && v < 0; }});

    // The loss calculators: what their boxes hold is checked, and the estimate screen shows its figures.
    const std::vector<std::pair<std::string, std::string>> nominal{
        {kLossTargetCaption, "70"},   {kLossToleranceCaption, "20"},    {kLossCostCaption, "45"},
        {kLossUnitsCaption, "20000"}, {kLossCurrentSNCaption, "-20.7"}, {kLossNewSNCaption, "-18.58"}};
    s.push_back({"Nominal loss calculator and its estimate", nominal,
                 [nominal](const auto& t) {
                     std::vector<double> v;
                     const std::string unread = Typed(nominal, t, v, kNominalLossBoxesTake);
                     if (!unread.empty()) return Answer{unread, {}, {}};
                     LossRecord r;
                     r.LossTarget = v[0], r.LossTolerance = v[1], r.LossRejectionCost = v[2];
                     r.LossUnitsPerMonth = v[3], r.LossCurrentSN = v[4], r.LossNewSN = v[5];
                     const std::string problem = NominalInputProblem(r, {t[4], t[5]}, {t[1], t[2]});
                     if (!problem.empty()) return Answer{problem, {}, {}};
                     EstimateNominalLoss(r);
                     const NominalEstimateTexts n = NominalTexts(r);
                     return Answer{"", {n.K, n.LossBefore, n.LossAfter, n.SavingsFigure}, {}};
                 },
                 [](size_t b, double v) {
                     return (b == 1 &&
                             !(v > 0 && 45 / v / v >= kSmallestFull && std::isfinite(45 / v / v))) ||
                            ((b == 2 || b == 3) && v < 0) || (b >= 4 && !(std::fabs(v) < 3076));
                 },
                 [](const auto& v) {
                     const double k = v[2] / Sq(v[1]);
                     return std::vector{k, k * Msd(v[4]), k * Msd(v[5]), k * (Msd(v[4]) - Msd(v[5])) * v[3]};
                 }});
    const std::vector<std::pair<std::string, std::string>> general{{kLossCurrentLossCaption, "5"},
                                                                   {kLossGeneralUnitsCaption, "20000"},
                                                                   {kLossCurrentSNCaption, "-20.7"},
                                                                   {kLossNewSNCaption, "-18.58"}};
    s.push_back({"General loss calculator and its estimate", general,
                 [general](const auto& t) {
                     std::vector<double> v;
                     const std::string unread = Typed(general, t, v, kGeneralLossBoxesTake);
                     if (!unread.empty()) return Answer{unread, {}, {}};
                     LossRecord r;
                     r.LossCurrentPerUnitGiven = v[0], r.LossUnitsPerMonth = v[1], r.LossCurrentSN = v[2];
                     r.LossNewSN = v[3];
                     const std::string problem = GeneralInputProblem(r, {t[2], t[3]});
                     if (!problem.empty()) return Answer{problem, {}, {}};
                     const double savings = EstimateGeneralLoss(r);
                     const GeneralEstimateTexts g = GeneralTexts(r, savings);
                     return Answer{"", {g.K, g.LossBefore, g.LossAfter, LossFigureText(savings, 2)}, {}};
                 },
                 [](size_t b, double v) { return (b < 2 && v < 0) || (b >= 2 && !(std::fabs(v) < 3076)); },
                 [](const auto& v) {
                     const double after = v[0] * Msd(v[3]) / Msd(v[2]);
                     return std::vector{v[0] / Msd(v[2]), v[0], after, (v[0] - after) * v[1]};
                 }});

    // Loss and Capability Statistics, pressed on the screen itself: each block with its starting values
    // first, so that figures stand, then with the row's texts. The engine gives the verdict; the screen shows
    // one message for a refusal and no figure of the block beside it. Block 1's checks have their own
    // wording; the conversions of blocks 2 to 4 head their refusals with the box's name.
    struct Block {
        std::vector<QLineEdit*> In;
        QPushButton* Go;
        std::vector<QLineEdit*> Out;
    };
    using Texts = std::vector<std::string>;
    auto onScreen = [told](const Block& b, const std::vector<std::pair<std::string, std::string>>& boxes,
                           const std::function<bool(const Texts&)>& refused) {
        Texts starting;
        for (const auto& box : boxes) starting.push_back(box.second);
        return [b, starting, refused, told](const Texts& t) {
            auto press = [&](const Texts& texts) {
                for (size_t i = 0; i < b.In.size(); ++i) b.In[i]->setText(QString::fromStdString(texts[i]));
                told->clear();
                b.Go->click();
            };
            press(starting);
            for (const QLineEdit* o : b.Out)
                EXPECT_FALSE(o->text().trimmed().isEmpty()) << "starting figures";
            press(t);
            Answer a;
            for (const QLineEdit* o : b.Out)
                if (!o->text().trimmed().isEmpty()) a.Figures.push_back(o->text().toStdString());
            if (refused(t)) {
                a.Refusal = told->empty() ? "(no message)" : told->front();
                a.Messages = static_cast<int>(told->size());
            }
            return a;
        };
    };
    const std::vector<std::pair<std::string, std::string>> capability{{kCapAverageCaption, "65"},
                                                                      {kCapTargetCaption, "75"},
                                                                      {kCapSNCaption, "-25.11"},
                                                                      {kCapLSLCaption, "15"},
                                                                      {kCapUSLCaption, "135"}};
    s.push_back(
        {"Loss and Capability Statistics, block 1", capability,
         onScreen({{calc.txtAvg1, calc.txtNominal, calc.txtSNRatio1, calc.txtLCL, calc.txtUCL},
                   calc.cmdCalculate1,
                   {calc.txtMSD1, calc.txtAvgCurrent, calc.txtCpCurrent, calc.txtCpkCurrent}},
                  capability,
                  [capability](const Texts& t) {
                      std::vector<double> v;
                      if (!Typed(capability, t, v).empty()) return true;
                      VariationRecord rec;
                      return !CalculateCapability(rec, {kVarNominalText, v[0], v[1], v[2], v[3], v[4]}).ok;
                  }),
         [](size_t, double) { return false; }, [](const auto& v) { return std::vector{Msd(v[2])}; }, true});
    auto conversion = [](const char* caption, Figure (*block)(VariationRecord&, double, const std::string&)) {
        return [caption, block](const Texts& t) {
            const Figure typed = TypedNumber(caption, t[0]);
            VariationRecord rec;
            return typed.refused || block(rec, typed.value, t[0]).refused;
        };
    };
    const std::vector<std::pair<std::string, std::string>> snGiven{{kCapSNGivenCaption, "-25.11"}};
    s.push_back({"Loss and Capability Statistics, block 2", snGiven,
                 onScreen({{calc.txtSNgiven}, calc.cmdCalculate2, {calc.txtMSDcalculated}}, snGiven,
                          conversion(kCapSNGivenCaption, MSDOfGivenSN)),
                 [](size_t, double v) { return !(std::fabs(v) < 3076); },
                 [](const auto& v) { return std::vector{Msd(v[0])}; }});
    const std::vector<std::pair<std::string, std::string>> msdGiven{{kCapMSDGivenCaption, "0.025"}};
    s.push_back({"Loss and Capability Statistics, block 3", msdGiven,
                 onScreen({{calc.txtMSDgiven}, calc.cmdCalculate3, {calc.txtSNcalculated}}, msdGiven,
                          conversion(kCapMSDGivenCaption, SNOfGivenMSD)),
                 [](size_t, double v) { return !(v >= std::numeric_limits<double>::min()); },
                 [](const auto& v) { return std::vector{-10 * std::log10(v[0])}; }});
    const std::vector<std::pair<std::string, std::string>> snPair{{kCapSNCurrentCaption, "-25.11"},
                                                                  {kCapSNImprovedCaption, "-20.5"}};
    s.push_back(
        {"Loss and Capability Statistics, block 4", snPair,
         onScreen({{calc.txtSNCurrent, calc.txtSNImproved}, calc.cmdCalculate4, {calc.txtSavings}}, snPair,
                  [](const Texts& t) {
                      double current = 0, improved = 0;
                      VariationRecord rec;
                      return !ReadTypedBoxes({{kCapSNCurrentCaption, t[0], current},
                                              {kCapSNImprovedCaption, t[1], improved}})
                                  .empty() ||
                             SavingsOfSNPair(rec, current, improved, t[0], t[1]).refused;
                  }),
         [](size_t, double v) { return !(std::fabs(v) < 3076); },
         [](const auto& v) { return std::vector{100 * (1 - Msd(v[1]) / Msd(v[0]))}; }});

    // Variation reduction: Plot over an example whose boxes were typed into, and the figures of the diagram
    // screen. Unticked, the limits are the boxes'; ticked, the target +/-3 standard deviations.
    const char* const variationCaptions[] = {kVarAverageCaption,    kVarTargetCaption, kVarSNCurrentCaption,
                                             kVarSNImprovedCaption, kVarLSLCaption,    kVarUSLCaption};
    // The experiment's records are large: one pair serves every press, the deviation the steps put into it
    // cleared each time (an example brings its own).
    struct Experiment {
        ExperimentRecord r;
        AnalysisState an;
    };
    const auto experiment = std::make_shared<Experiment>();
    auto variation = [variationCaptions, experiment](int example, bool ticked) {
        return [variationCaptions, experiment, example, ticked](const auto& t) {
            std::vector<double> v;
            for (size_t i = 0; i < t.size(); ++i) {
                const std::string unread = VariationBoxProblem(variationCaptions[i], t[i]);
                if (!unread.empty()) return Answer{unread, {}, {}};
                v.push_back(Number(t[i]));
            }
            VariationRecord rec;
            ExperimentRecord& r = experiment->r;
            AnalysisState& an = experiment->an;
            an.ResultStdDev = 0;
            TakeVariationExample(rec, an, example);
            rec.VarAvgCurrent = v[0], rec.VarTarget = v[1], rec.VarSNCurrent = v[2], rec.VarSNImproved = v[3];
            const double lsl = ticked ? 0 : v[4], usl = ticked ? 0 : v[5];
            ComputeVariationStatistics(rec, r, an, ticked, lsl, usl);
            const VariationTexts typed{t[2], ticked ? "" : t[4], ticked ? "" : t[5]};
            const VariationCheck input = CheckVariationInput(rec, typed);
            if (!input.ok)
                return Answer{input.messages.at(0).text, {}, {}, static_cast<int>(input.messages.size())};
            ComputeVariationStatistics(rec, r, an, ticked, lsl, usl);
            const VariationCheck limits = CheckVariationLimits(rec, typed);
            if (!limits.ok)
                return Answer{limits.messages.at(0).text, {}, {}, static_cast<int>(limits.messages.size())};
            ChartModel m;
            const DiagramOutcome d = BuildVariationDiagram(m, rec, "", "");
            // An improved S/N thousands of dB up leaves a deviation too small to draw: the figures stand.
            if (d.refused) {
                EXPECT_NE(d.messages.at(0).text.find("The figures stand"), std::string::npos)
                    << d.messages[0].text;
            }
            EXPECT_TRUE(ChartFinite(m));
            double tenfold = 0;
            return Answer{
                "",
                {CutText(rec.VarStDevCurrent), CutText(rec.VarStDevImproved), CutText(rec.VarCpCurrent),
                 CutText(rec.VarCpkCurrent), CutText(rec.VarCpImproved), CutText(rec.VarCpkImproved),
                 VariationSavingsText(PercentReductionFromSN(rec.VarSNCurrent, rec.VarSNImproved, tenfold))},
                {}};
        };
    };
    auto variationCannot = [](size_t, double v) { return std::fabs(v) > kLargestVariationValue; };
    // The figures by hand from the limits, the example's deviation and the S/N gain; the improved average
    // is the target for a nominal characteristic, the current one otherwise.
    auto variationByHand = [](double sigma, bool aboutTarget, bool ticked) {
        return [sigma, aboutTarget, ticked](const std::vector<double>& v) {
            const double lsl = ticked ? v[1] - 3 * sigma : v[4], usl = ticked ? v[1] + 3 * sigma : v[5];
            const double improved = sigma * std::pow(10.0, -(v[3] - v[2]) / 20);
            const double avgImproved = aboutTarget ? v[1] : v[0];
            return std::vector{sigma,
                               improved,
                               (usl - lsl) / (6 * sigma),
                               std::min(v[0] - lsl, usl - v[0]) / (3 * sigma),
                               (usl - lsl) / (6 * improved),
                               std::min(avgImproved - lsl, usl - avgImproved) / (3 * improved),
                               100 * (1 - Msd(v[3]) / Msd(v[2]))};
        };
    };
    s.push_back({"Variation reduction input, nominal, limits typed",
                 {{kVarAverageCaption, "65"},
                  {kVarTargetCaption, "70"},
                  {kVarSNCurrentCaption, "-25.11"},
                  {kVarSNImprovedCaption, "-20.9"},
                  {kVarLSLCaption, "15"},
                  {kVarUSLCaption, "135"}},
                 variation(1, false),
                 variationCannot,
                 variationByHand(6.5, true, false),
                 true});
    s.push_back({"Variation reduction input, smaller, limits at 3 sigma",
                 {{kVarAverageCaption, "80"},
                  {kVarTargetCaption, "80"},
                  {kVarSNCurrentCaption, "-25.2"},
                  {kVarSNImprovedCaption, "-22.5"}},
                 variation(2, true),
                 variationCannot,
                 variationByHand(8, false, true),
                 true});
    s.push_back({"Variation reduction input, bigger, limits at 3 sigma",
                 {{kVarAverageCaption, "120"},
                  {kVarTargetCaption, "120"},
                  {kVarSNCurrentCaption, "14.7"},
                  {kVarSNImprovedCaption, "20.5"}},
                 variation(3, true),
                 variationCannot,
                 variationByHand(12, false, true),
                 true});

    // The diagram screen's S/N box, which its data print shows.
    s.push_back({"Variation diagram, current S/N",
                 {{kVarDiagramSNCaption, "-25.11"}},
                 [](const auto& t) {
                     const std::string unread = VariationBoxProblem(kVarDiagramSNCaption, t[0]);
                     if (!unread.empty()) return Answer{unread, {}, {}};
                     return Answer{"", {CutText(Number(t[0]))}, {}};
                 },
                 variationCannot,
                 [](const auto& v) { return std::vector{v[0]}; }});

    // Population statistics of the sample data about a typed nominal value.
    s.push_back(
        {"Population Statistics, nominal is the best",
         {{kPopulationNominalCaption, "10"}},
         [](const auto& t) {
             const PopulationNominal typed = ReadPopulationNominal(t[0]);
             if (!typed.Message.empty()) return Answer{typed.Message, {}, {}};
             const PopulationTexts p = PopulationStatisticsTexts(
                 ComputePopulationStatistics(kPopulationSampleData, PopulationQC::Nominal, typed.Value),
                 PopulationQC::Nominal);
             EXPECT_FALSE(p.MSDZero);
             return Answer{"", {p.MSD, p.SNRatio, p.Average, p.StdDev, p.Range, p.TotalSS}, {}};
         },
         [](size_t, double v) {
             return std::fabs(v) > kLargestPopulationValue ||
                    (v != 0 && std::fabs(v) < kSmallestPopulationValue);
         },
         [](const auto& v) {
             double msd = 0;
             for (double y : kPopulationSampleData) msd += Sq(y - v[0]) / 8;
             return std::vector{msd, -10 * std::log10(msd), 9.1625};
         }});

    // The normal distribution diagram of an average, a standard deviation and a target.
    s.push_back({"Normal Distribution diagram",
                 {{kNormalAverageCaption, "9.162"}, {kNormalStdDevCaption, "0.562"}, {"Target", "0"}},
                 [](const auto& t) {
                     double m = 0, sd = 0, target = 0;
                     const std::string unread =
                         ReadTypedBoxes({{kNormalAverageCaption, t[0], m, kTakesAboveZero},
                                         {kNormalStdDevCaption, t[1], sd, kTakesAboveZero},
                                         {"Target", t[2], target}});
                     if (!unread.empty()) return Answer{unread, {}, {}};
                     const NormalDiagram d = BuildNormalDiagram(m, sd, target, "");
                     if (!d.Drawn) {
                         EXPECT_EQ(d.Chart.NumPoints(), 0) << d.Refusal;
                         return Answer{d.Refusal, {}, {}};
                     }
                     EXPECT_EQ(d.Chart.NumPoints(), kNormalPoints);
                     EXPECT_TRUE(ChartFinite(d.Chart));
                     double peak = 0;
                     for (int k = 1; k <= d.Chart.NumPoints(); ++k)
                         peak = std::max(peak, d.Chart.Value(1, k));
                     return Answer{"",
                                   {CStr(peak), d.AverageText, d.StdDevText, d.TargetText},
                                   {d.Chart.Subtitle, CStr(d.Lo), CStr(d.Hi), CStr(d.Step)}};
                 },
                 // An average whose scale (100 times its power of ten) a chart holds, and a deviation that
                 // does not vanish beside the average 9.162.
                 [](size_t b, double v) {
                     if (b == 1) return !(v > 9.162e-9);
                     if (b != 0) return false;
                     const double scale = 100 * std::pow(10.0, std::floor(std::log(v) / 2.3));
                     return !(v > 0) || !(scale >= std::numeric_limits<float>::min() &&
                                          scale <= std::numeric_limits<float>::max());
                 },
                 // The peak frequency times the scale, 100 times the average's power of ten (2.3 for ln 10).
                 [](const auto& v) {
                     const double scale = 100 * std::pow(10.0, std::floor(std::log(v[0]) / 2.3));
                     return std::vector{scale / (std::sqrt(2 * std::numbers::pi) * v[1])};
                 }});
    s.back().QuotesFigures = true;
    return s;
}

// The messages every press shows are kept in `told_`, and Loss and Capability Statistics is open.
class LossScreensHostileInput : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        script_ = SetMsgBoxHandler([told = told_](const std::string& text, int, const std::string&) {
            told->push_back(text);
            return vbOK;
        });
        Rec.WhichForm = ScreenCode::L03LossCapability;
        calc_ = dynamic_cast<L03LossCapability*>(&ShowScreenOf(ScreenCode::L03LossCapability));
    }
    void TearDown() override {
        SetMsgBoxHandler(script_);
        ScreenTest::TearDown();
    }

    const std::shared_ptr<std::vector<std::string>> told_ = std::make_shared<std::vector<std::string>>();
    L03LossCapability* calc_ = nullptr;
    MsgBoxHandler script_;
};

// Every box of every screen above: a text that is no number, one too small to keep its digits (quoted as
// typed) and a number the box cannot serve are refused with a message that begins with the box's name;
// any other refusal names the box too; a refusal is one message, and no figure stands beside it, not even
// one of the values pressed before. A press that is not refused shows finite figures at full precision,
// equal to the hand computation where there is one. Values each box takes but that contradict one another
// are refused naming the box at fault.
TEST_F(LossScreensHostileInput, EveryBoxIsNamedOrGivesFiniteFiguresEqualToAHandComputation) {
    ASSERT_NE(calc_, nullptr);
    const auto told = told_;
    L03LossCapability* calc = calc_;
    EXPECT_TRUE(told->empty()) << told->front();

    const std::vector<Screen> screens = LossScreens(*calc, told);
    for (const Screen& screen : screens)
        for (size_t box = 0; box < screen.Boxes.size(); ++box)
            for (const std::string& h : kHostile) {
                std::vector<std::string> texts;
                for (const auto& b : screen.Boxes) texts.push_back(b.second);
                texts[box] = h;
                const std::string name = TrimStr(screen.Boxes[box].first);
                const std::string where = screen.Name + ", " + name + " = \"" + h + "\"";
                const Answer a = screen.Press(texts);
                const double typed = NoNumber(h) ? 0 : Number(h);
                if (NoNumber(h) || TooSmall(h) || screen.CannotServe(box, typed)) {
                    EXPECT_EQ(a.Refusal.rfind(name + ":", 0), 0u) << where << ": " << a.Refusal;
                }
                if (TooSmall(h)) {
                    EXPECT_NE(a.Refusal.find(h), std::string::npos) << where << ": " << a.Refusal;
                }
                if (!NoNumber(h) && !screen.QuotesFigures) {
                    EXPECT_FALSE(QuotesReadBack(a.Refusal, h)) << where << ": " << a.Refusal;
                }
                if (!a.Refusal.empty()) {
                    if (!screen.OwnChecks) {
                        EXPECT_NE(a.Refusal.find(name), std::string::npos) << where << ": " << a.Refusal;
                    }
                    if (a.Messages >= 0) {
                        EXPECT_EQ(a.Messages, 1) << where << ": " << a.Refusal;
                    }
                    EXPECT_TRUE(a.Figures.empty()) << where << ": " << a.Figures.front();
                    continue;
                }
                ASSERT_FALSE(a.Figures.empty()) << where;
                for (const std::string& t : a.Figures) {
                    EXPECT_NE(TrimStr(t), "") << where;
                    EXPECT_TRUE(Finite(t)) << where << ": " << t;
                    EXPECT_FALSE(BelowDoubles(Val(t))) << where << ": " << t;
                }
                for (const std::string& t : a.PlotTexts) EXPECT_TRUE(Finite(t)) << where << ": " << t;
                if (!screen.ByHand) continue;
                std::vector<double> values;
                for (const std::string& t : texts) values.push_back(Number(t));
                const std::vector<double> hand = screen.ByHand(values);
                ASSERT_LE(hand.size(), a.Figures.size()) << where;
                for (size_t i = 0; i < hand.size(); ++i)
                    if (!std::isnan(hand[i])) {
                        EXPECT_TRUE(Agrees(a.Figures[i], hand[i]))
                            << where << ", figure " << i << ": " << a.Figures[i] << " by hand " << hand[i];
                    }
            }
    for (const Screen& screen : screens)
        for (const auto& [texts, name] : screen.Contradictions) {
            const Answer a = screen.Press(texts);
            EXPECT_EQ(a.Refusal.rfind(name + ":", 0), 0u) << screen.Name << ": " << a.Refusal;
            if (a.Messages >= 0) {
                EXPECT_EQ(a.Messages, 1) << screen.Name << ": " << a.Refusal;
            }
            EXPECT_TRUE(a.Figures.empty()) << screen.Name;
        }
}

// The refusal of a value too small to keep its digits says what its box takes, and the box agrees: 0 is
// advised where the box takes it and only there, negative numbers ("in size") likewise, and the least size
// named is the edge of the check: that number typed is taken (unless the box's own check of it beside the
// other boxes refuses it), the double just below it refused naming the box.
TEST_F(LossScreensHostileInput, TheAdviceOfATooSmallValueIsWhatTheBoxTakes) {
    ASSERT_NE(calc_, nullptr);

    const std::regex advice(
        "Enter (0,? or )?a (?:number|value) of (?:at least )?([0-9.E+-]+)( in size| or more)");
    for (const Screen& screen : LossScreens(*calc_, told_))
        for (size_t box = 0; box < screen.Boxes.size(); ++box) {
            const std::string name = TrimStr(screen.Boxes[box].first);
            const auto press = [&](const std::string& text) {
                std::vector<std::string> texts;
                for (const auto& b : screen.Boxes) texts.push_back(b.second);
                texts[box] = text;
                return screen.Press(texts).Refusal;
            };
            const std::string where = screen.Name + ", " + name;
            const std::string refusal = press("1e-320");
            std::smatch m;
            ASSERT_TRUE(std::regex_search(refusal, m, advice)) << where << ": " << refusal;
            const bool zero = m[1].matched, negative = m[3] == " in size";
            const std::string least = m[2];
            EXPECT_EQ(zero, !screen.CannotServe(box, 0)) << where << ": " << refusal;
            EXPECT_EQ(negative, !screen.CannotServe(box, -1)) << where << ": " << refusal;
            const double bound = Val(least);
            const std::string taken = press(least);
            EXPECT_EQ(taken.find("loses its digits"), std::string::npos)
                << where << ", " << least << ": " << taken;
            // A cost or tolerance at that edge may still be refused beside the other boxes: the loss constant
            // K = cost / tolerance ^ 2 of the two would lie beyond the doubles (its own check, naming the box
            // to change).
            const bool lossConstant = taken.find("K = cost / tolerance ^ 2") != std::string::npos;
            if (!screen.OwnChecks && !screen.CannotServe(box, bound) && !lossConstant) {
                EXPECT_NE(taken.rfind(name + ":", 0), 0u) << where << ", " << least << ": " << taken;
            }
            char below[32];
            std::snprintf(below, sizeof below, "%.17G", std::nextafter(bound, 0.0));
            EXPECT_EQ(press(below).rfind(name + ":", 0), 0u) << where << ", " << below;
        }
}

}  // namespace
}  // namespace kv
