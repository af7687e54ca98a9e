#include "design/auto/standard_design.h"

#include <algorithm>
#include <memory>

#include "design/array_names.h"
#include "design/auto/auto_entry.h"
#include "design/auto/auto_placement.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

constexpr int kAny = 999;

struct Range {
    int lo, hi;
    bool Holds(int v) const { return v >= lo && v <= hi; }
};

// Conditions beyond the four ranges.
enum class Extra {
    None,
    TwoPlusInterTo7,
    TwoPlusInterTo15,
    TwoPlusThreeTo13,
    MixedTo9,
    TwoPlusInterTo31,
    MixedFrom1To4,
    MixedIs1,
    MixedIs2,
    TwoPlusInter32To63
};

struct Rule {
    float design;
    Range f2, f3, f4, inter;
    Extra extra;
    int16_t rows, columns;
};

constexpr Range R(int v) { return {v, v}; }
constexpr Range R(int lo, int hi) { return {lo, hi}; }
constexpr Range kAll{0, kAny};

// Tried in this order; the last rule that holds wins.
constexpr Rule kRules[] = {
    {1, R(2), R(0), R(0), kAll, Extra::None, 4, 3},
    {2, R(3), R(0), R(0), R(0), Extra::None, 4, 3},
    {3, R(2), R(0), R(0), R(1), Extra::None, 4, 3},
    {4, R(3), R(0), R(0), R(1), Extra::None, 8, 7},
    {5, R(3), R(0), R(0), R(2), Extra::None, 8, 7},
    {6, R(3), R(0), R(0), R(3), Extra::None, 8, 7},
    {7, R(4, 7), R(0), R(0), kAll, Extra::TwoPlusInterTo7, 8, 7},
    {8, R(1, 4), R(0), R(1), R(0), Extra::None, 8, 7},
    {9, R(1, 4), R(1), R(0), R(0), Extra::None, 8, 7},
    {10, R(8, 11), R(0), R(0), R(0), Extra::None, 12, 11},
    {12, R(0), R(2, 4), R(0), kAll, Extra::None, 9, 4},
    {13, R(1), R(2), R(0), kAll, Extra::None, 9, 4},
    {14, R(2), R(2), R(0), kAll, Extra::None, 9, 4},
    {15, R(12, 15), R(0), R(0), kAll, Extra::TwoPlusInterTo15, 16, 15},
    {16, R(7, 11), R(0), R(0), R(1, 3), Extra::None, 16, 15},
    {17, R(4, 11), R(0), R(0), R(4, kAny), Extra::None, 16, 15},
    {18, R(2, 6), R(0), R(3), R(0), Extra::None, 16, 15},
    {19, R(2, 6), R(2), R(1), R(0), Extra::None, 16, 15},
    {20, R(2, 6), R(1), R(2), R(0), Extra::None, 16, 15},
    {20.1f, R(2, 6), R(3), R(0), R(0), Extra::None, 16, 15},
    {21, R(5, 8), R(0), R(0), R(3, 7), Extra::None, 16, 15},
    {22, R(0), R(3, 4), R(0), R(0), Extra::None, 9, 4},
    {23, R(1), R(3), R(0), R(0), Extra::None, 9, 4},
    {24, R(2), R(5, 6), R(0), R(0), Extra::None, 18, 8},
    {25, R(0, 1), R(5, 7), R(0), R(0), Extra::None, 18, 8},
    {26, R(0), R(8, 13), R(0), R(0), Extra::None, 27, 13},
    {27, R(0, 5), R(8, 12), R(0), R(0), Extra::TwoPlusThreeTo13, 27, 13},
    {28, R(0), R(0), R(3, 5), R(0), Extra::None, 16, 5},
    {29, R(0), R(1), R(4), R(0), Extra::None, 16, 5},
    {30, R(0, 1), R(0, 3), R(6, kAny), R(0), Extra::MixedTo9, 32, 10},
    {31, R(16, 31), R(0), R(0), kAll, Extra::TwoPlusInterTo31, 32, 31},
    {32, R(7, 19), R(0), R(4), R(0), Extra::None, 32, 31},
    // Design 33 has four places for three- and four-level factors; more would overwrite one another.
    {33, R(16, 19), kAll, kAll, R(0), Extra::MixedFrom1To4, 32, 31},
    {35, R(0), R(0, 2), R(3), R(0), Extra::None, 16, 5},
    {36, R(3), R(0), R(4), R(0), Extra::None, 16, 15},
    {37, R(3), R(1), R(3), R(0), Extra::None, 16, 15},
    {38, R(3), R(2), R(2), R(0), Extra::None, 16, 15},
    {39, R(3), R(3), R(1), R(0), Extra::None, 16, 15},
    {40, R(3), R(4), R(0), R(0), Extra::None, 16, 15},
    {41, R(5, 12), kAll, kAll, R(0), Extra::MixedIs1, 16, 15},
    {42, R(3, 9), kAll, kAll, R(0), Extra::MixedIs2, 16, 15},
    {43, R(2), R(0), R(4), R(0), Extra::None, 16, 15},
    {44, R(2), R(1), R(3), R(0), Extra::None, 16, 15},
    {45, R(2), R(2), R(2), R(0), Extra::None, 16, 15},
    {46, R(2), R(3), R(1), R(0), Extra::None, 16, 15},
    {47, R(2), R(4), R(0), R(0), Extra::None, 16, 15},
    {48, R(1), R(0), R(4), R(0), Extra::None, 16, 15},
    {49, R(1), R(1), R(3), R(0), Extra::None, 16, 15},
    {50, R(1), R(2), R(2), R(0), Extra::None, 16, 15},
    {51, R(1), R(3), R(1), R(0), Extra::None, 16, 15},
    {52, R(1), R(4), R(0), R(0), Extra::None, 16, 15},
    {53, R(2), R(3), R(0), R(0), Extra::None, 16, 15},
    {54, R(2), R(0), R(3), R(0), Extra::None, 16, 15},
    {55, R(1), R(0), R(2), R(0), Extra::None, 16, 15},
    {56, R(3), R(3), R(0), R(0), Extra::None, 16, 15},
    {57, R(3), R(0), R(3), R(0), Extra::None, 16, 15},
    {58, R(4), R(3), R(0), R(0), Extra::None, 16, 15},
    {59, R(4), R(0), R(3), R(0), Extra::None, 16, 15},
    {60, kAll, R(0), R(0), kAll, Extra::TwoPlusInter32To63, 64, 63},
    {61, R(1), R(0, 4), R(5), R(0), Extra::None, 32, 10},
};

bool ExtraHolds(Extra e, int f2, int f3, int f4, int inter) {
    switch (e) {
        case Extra::None:
            return true;
        case Extra::TwoPlusInterTo7:
            return f2 + inter <= 7;
        case Extra::TwoPlusInterTo15:
            return f2 + inter <= 15;
        case Extra::TwoPlusThreeTo13:
            return f2 + f3 <= 13;
        case Extra::MixedTo9:
            return f3 + f4 <= 9;
        case Extra::TwoPlusInterTo31:
            return f2 + inter <= 31;
        case Extra::MixedFrom1To4:
            return f3 + f4 >= 1 && f3 + f4 <= 4;
        case Extra::MixedIs1:
            return f3 + f4 == 1;
        case Extra::MixedIs2:
            return f3 + f4 == 2;
        case Extra::TwoPlusInter32To63:
            return f2 + inter >= 32 && f2 + inter <= 63;
    }
    return false;
}

}  // namespace

StandardDesign SelectStandardDesign(int f2, int f3, int f4, int inter) {
    StandardDesign chosen;
    for (const Rule& rule : kRules) {
        if (rule.f2.Holds(f2) && rule.f3.Holds(f3) && rule.f4.Holds(f4) && rule.inter.Holds(inter) &&
            ExtraHolds(rule.extra, f2, f3, f4, inter))
            chosen = {rule.design, rule.rows, rule.columns};
    }
    return chosen;
}

OuterArraySize OuterArrayForNoise(int n) {
    if (n < 1) return {};
    for (int rows : {4, 8, 16, 32, 64})
        if (n <= rows - 1) return {static_cast<int16_t>(rows), static_cast<int16_t>(rows - 1)};
    return {};
}

int16_t InteractionsAvailable(const ExperimentRecord& r, const AutoDesignState& a) {
    if (r.DesignNumber <= 0) return 0;
    auto placed = std::make_unique<ExperimentRecord>();
    placed->NumTrials = r.NumTrials;
    placed->NumColumns = r.NumColumns;
    placed->DesignNumber = r.DesignNumber;
    auto counts = std::make_unique<AutoDesignState>();
    counts->AutoCount2 = a.AutoCount2;
    counts->AutoCount3 = a.AutoCount3;
    counts->AutoCount4 = a.AutoCount4;
    AcceptStandardDesign(*counts);
    SetAutoColumnOrder(*counts);
    // Every interaction on offer, not only as many as were wanted.
    counts->AutoInterAvailable(0) = 15;
    PlaceAutoDesign(*placed, *counts);
    return static_cast<int16_t>(OfferedInteractions(*placed, *counts).size());
}

void ClearAutoDesign(ExperimentRecord& r, AutoDesignState& a) {
    a.AutoEntry2.Fill(std::string());
    a.AutoEntry3.Fill(std::string());
    a.AutoEntry4.Fill(std::string());
    a.AutoFactorName.Fill(std::string());
    a.AutoLevelName.Fill(std::string());
    r.AutoColumnCode.Fill(0.0f);
    a.AutoColumnOrder.Fill(0);
    SetAutoColumnOrder(a);
}

void ClearAutoCounts(ExperimentRecord& r, AutoDesignState& a) {
    a.AutoCount2 = a.AutoCount3 = a.AutoCount4 = 0;
    a.AutoCountInter.Fill(0);
    a.AutoCountNoise.Fill(0);
    a.AutoBack2 = a.AutoBack3 = a.AutoBack4 = ScreenCode::C00MainScreen;
    a.AutoInterBack = a.AutoNoiseBack = ScreenCode::C00MainScreen;
    r.NumTrials = r.NumColumns = r.NumOuterTrials = r.NumOuterColumns = 0;
    r.DesignNumber = 0;
}

bool ChooseStandardDesign(ExperimentRecord& r, AutoDesignState& a, int f2, int f3, int f4, int inter,
                          int noise) {
    ClearAutoCounts(r, a);
    a.AutoCount2 = static_cast<int16_t>(f2);
    a.AutoCount3 = static_cast<int16_t>(f3);
    a.AutoCount4 = static_cast<int16_t>(f4);
    a.AutoCountInter(0) = static_cast<int16_t>(inter);
    a.AutoCountNoise(0) = static_cast<int16_t>(noise);
    a.AutoPrevForm = ScreenCode::DA01autodesign;
    r.WhichForm = f2 != 0   ? ScreenCode::DA02autodesign
                  : f3 != 0 ? ScreenCode::DA03autodesign
                  : f4 != 0 ? ScreenCode::DA04autodesign
                            : ScreenCode::DA01autodesign;
    if (r.WhichForm == ScreenCode::DA01autodesign) return false;

    a.AutoCountTotal = static_cast<int16_t>(f2 + f3 + f4);
    const StandardDesign d = SelectStandardDesign(f2, f3, f4, inter);
    r.DesignNumber = d.DesignNumber;
    r.NumTrials = d.NumTrials;
    r.NumColumns = d.NumColumns;
    a.AutoInterAvailable(0) = InteractionsAvailable(r, a);
    // The outer array the noise-factor screen will lay out, so that the question shows what the user gets.
    const OuterArraySize outer = OuterArrayForNoise(noise);
    r.NumOuterTrials = outer.trials;
    r.NumOuterColumns = outer.columns;
    // "L0" would name an array that does not exist: without noise factors the name stays as reset.
    if (outer.trials > 0) r.OuterArrayName = "L" + std::to_string(outer.trials);
    SetInnerArrayName(r);
    return r.DesignNumber > 0;
}

void AcceptStandardDesign(AutoDesignState& a) {
    a.AutoOffset3 = a.AutoCount2;
    a.AutoOffset4 = static_cast<int16_t>(a.AutoCount2 + a.AutoCount3);
}

std::string AutoDesignConfirmation(const ExperimentRecord& r, const AutoDesignState& a) {
    const std::string nl = "\n\r";
    std::string s = "Based on your input:" + nl;
    s += std::string(r.CurrentArrayName.rfind("L", 0) == 0 ? "  * An L-" : "  * An M-") +
         std::to_string(r.NumTrials) + " array has been selected for the inner array" + nl;
    if (a.AutoCount3 + a.AutoCount4 == 0 && a.AutoCountInter(0) > 0)
        s += "  * Number of Interactions available =" + std::to_string(a.AutoInterAvailable(0)) + nl +
             "  * Number of Interactions desired =" + std::to_string(a.AutoCountInter(0)) + nl;
    else
        s += "  * No Interactions available" + nl;
    if (r.NumOuterTrials > 0)
        s += "  * An L- " + std::to_string(r.NumOuterTrials) +
             " array has been selected for the outer array" + nl;
    else
        s += "  * No outer array has been selected for this experiment" + nl;
    return s + nl + "Is this OK?";
}

std::string AutoDesignCaption(float designNumber) { return "Condition: " + CStrSingle(designNumber); }

}  // namespace kv
