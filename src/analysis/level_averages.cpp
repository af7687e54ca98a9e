/*
 * Averages the trial values over the levels of each inner-array column and turns those averages
 * and their differences into display text. ReadAnalysedTrials chooses the most exact form in which
 * the values are available, LevelSumsOf groups them by level, and ComputeLevelAverages stores the
 * results: plain averages in the record, exact means and counts in the analysis state. The text
 * functions read both back through LevelMeanOf, so ComputeLevelAverages has to run before them.
 * Blocks once built are kept in the analysis state, even through a const reference, so that later
 * steps on the same values can reuse them.
 */
#include "analysis/level_averages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "analysis/anova.h"
#include "analysis/quality_characteristic.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented characters can have where char is signed.
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

bool IsUnusedColumnMarker(const std::string& levelDesc1) {
    const std::string u = Upper(levelDesc1);
    // The first marker must be the whole text. The second is matched on eight characters, its five
    // blanks included, and other text may follow it.
    return u == "*UNUSED*" || u.substr(0, 8) == "M/U     ";
}

// The record's own type is replaced, and InteractionBestCellRule later reads the copy, so both
// follow the same characteristic.
void ApplyEffectiveQC(ExperimentRecord& r, AnalysisState& a) {
    r.QCType = ReportedQCType(AnalysedQuantityOf(r.DataType, r.DCDataType), r.QCType);
    a.QCTypeForInteraction = r.QCType;
}

// Trial t lands at index t - 1, the position at which LevelSumsOf and InteractionOfColumns expect
// the level of block t. A trial count of 0 or less gives an empty list.
std::vector<uint8_t> ArrayColumnLevels(const Table2<uint8_t>& array, int column, int trials) {
    std::vector<uint8_t> levels;
    for (int t = 1; t <= trials; ++t) levels.push_back(array(column, t));
    return levels;
}

// A derived value is not the mean of its trial's results, so ReadAnalysedTrials must not replace
// it by those results.
bool DerivedTrialValues(const ExperimentRecord& r) {
    return r.StandardAnalysis == 0 || r.StdDevAnalysis == 1;
}

namespace {

// The analysis's copy of trials 1..trials, `samples` a trial, less its target, read into AnalysisDecimals
// (once: a run read before is kept).
const ExactUnits& ReadAnalysisCopy(const AnalysisState& a, int trials, int samples) {
    // The results of one trial stand next to each other, because ValueBlocks later cuts the run
    // into blocks of equal length, one for each trial.
    std::vector<float> copy;
    copy.reserve(static_cast<size_t>(std::max(trials, 0) * std::max(samples, 0)));
    for (int t = 1; t <= trials; ++t)
        for (int j = 1; j <= samples; ++j) {
            const float y = a.AnalysisResults(j, t);
            copy.push_back(y);
        }
    const float target = a.AnalysisTarget;
    a.AnalysisDecimals.Of(copy, target);
    return a.AnalysisDecimals.Units();
}

}  // namespace

const ExactUnits& AnalysedResults(const AnalysisState& a) {
    return ReadAnalysisCopy(a, std::clamp<int>(a.AnalysisTrials, 0, kMaxTrials),
                            std::clamp<int>(a.AnalysisSamples, 0, kMaxSamples));
}

// There are three outcomes. Derived values become one block each, with their error bounds. Plain
// averages become one exact value each when the record holds a value the analysis did not compute,
// or when a trial has fewer than two results. Otherwise the blocks hold the single results
// themselves. The list of values is filled the same way in all three.
AnalysedTrials ReadAnalysedTrials(const ExperimentRecord& r, const AnalysisState& a, int trials) {
    AnalysedTrials x;
    trials = std::clamp(trials, 0, kMaxTrials);
    x.values.reserve(static_cast<size_t>(trials));
    const bool derived = DerivedTrialValues(r);
    // A value is held as the analysis computed it: a derived one (a deviation, an S/N) far beyond its double,
    // with the bound of its computation (unknown where that could not be decided), an average exactly (a
    // mean of results less a far target has more digits than a double holds); a value read back from a
    // single is the decimal it shows.
    std::vector<BoundedNumber> held;
    held.reserve(static_cast<size_t>(trials));
    bool computed = true;  // every value is the one the analysis computed
    for (int t = 1; t <= trials; ++t) {
        const float kept = r.ResultData(0, t);
        const BoundedNumber& value = a.TrialValueHeld(t);
        const double exact = value.ToDouble();
        // The record keeps a single, so the analysis's value is rounded the same way before
        // comparing. A difference means that the record holds some other value, and then the
        // record wins.
        const bool own = SaturatedSingle(exact) == kept;
        computed = computed && own;
        // A single that shows 0.1 is about 0.1000000015 as a double; taking its decimal keeps
        // those extra digits out of the averages.
        x.values.push_back(own ? exact : DecimalOfSingle(kept));
        held.push_back(own ? value : BoundedNumber{ExactNumber::OfDecimal(x.values.back()), 0});
    }
    const int perTrial = AnovaResultsPerTrial(r, a);
    if (derived) {
        // Taken once for the steps of an analysis that read the same values, held as they are, bit for bit.
        const auto same = [](const BoundedNumber& u, const BoundedNumber& v) {
            return u.held.Numerator() == v.held.Numerator() && u.held.Denominator() == v.held.Denominator() &&
                   u.error == v.error;
        };
        // The comparison covers both lengths as well, so a changed number of trials also rebuilds
        // the blocks.
        if (!std::equal(held.begin(), held.end(), a.DerivedBlocksOf.begin(), a.DerivedBlocksOf.end(), same)) {
            a.DerivedBlocks = ValueBlocks(std::span<const BoundedNumber>(held));
            // The list is moved away only after the blocks have been built from it.
            a.DerivedBlocksOf = std::move(held);
        }
        x.blocks = a.DerivedBlocks;
        return x;
    }
    if (!computed || perTrial < 2 || trials < 1) {
        // Averages and decimals are exact: taken whole, whatever their digits.
        std::vector<ExactNumber> exact;
        exact.reserve(held.size());
        for (const BoundedNumber& v : held) exact.push_back(v.held);
        x.blocks = ValueBlocks(ExactUnits(std::span<const ExactNumber>(exact)), 1);
        return x;
    }
    // The averages of results still in hand: the results themselves less the target, read once an analysis.
    ReadAnalysisCopy(a, trials, perTrial);
    // The read counter alone is not enough: the same 16 results can be 8 trials of 2 or 4 trials
    // of 4, so the shape is compared too.
    if (a.AnalysisDecimals.Reads() != a.AnalysisBlocksRead || a.AnalysisBlocks.Blocks() != trials ||
        a.AnalysisBlocks.PerBlock() != perTrial) {
        a.AnalysisBlocks = ValueBlocks(a.AnalysisDecimals.Units(), perTrial);
        a.AnalysisBlocksRead = a.AnalysisDecimals.Reads();
    }
    // The two earlier returns leave perTrial at its default.
    x.perTrial = perTrial;
    x.blocks = a.AnalysisBlocks;
    return x;
}

std::vector<double> TrialAnalysisValues(const ExperimentRecord& r, const AnalysisState& a, int trials) {
    return ReadAnalysedTrials(r, a, trials).values;
}

// Gaps do not matter: a column with trials at levels 1 and 3 answers 3. A column without a usable
// level answers 0.
int ColumnLevelSums::HighestLevel() const {
    for (int l = kMaxLevels; l >= 1; --l)
        if (Count[l] > 0) return l;
    return 0;
}

ColumnLevelSums LevelSumsOf(const std::vector<uint8_t>& levels, const ValueBlocks& blocks) {
    ColumnLevelSums s;
    const size_t n = std::min(levels.size(), static_cast<size_t>(blocks.Blocks()));
    std::vector<int> group(n);
    for (size_t k = 0; k < n; ++k) {
        const int v = levels[k];
        if (v >= 1 && v <= kMaxLevels) {
            ++s.Count[v];
            group[k] = v;
        } else {
            // Level 0 or a level above 4: the trial keeps group 0 and enters no average.
            ++s.Unassigned;
        }
        // The sum of the level numbers tells a partly filled column from an empty one. Levels 0,
        // 1, 2, 2 give 5 with one trial unassigned, while a column of zeros gives 0 with all of
        // them unassigned.
        s.LevelTotal += v;
    }
    const std::vector<BoundedNumber> mean = blocks.GroupMeansExact(group, kMaxLevels);
    for (int l = 1; l <= kMaxLevels; ++l) {
        // A level without trials gets an entry too, so Count has to be checked before its mean is
        // used.
        s.Exact[l] = mean[static_cast<size_t>(l)];
        s.Mean[l] = s.Exact[l].held.ToDouble();
    }
    return s;
}

ColumnLevelSums LevelSumsOf(const std::vector<uint8_t>& levels, const std::vector<double>& values) {
    return LevelSumsOf(levels, ValueBlocks(values, 1));
}

std::vector<int16_t> ComputeLevelAverages(ExperimentRecord& r, AnalysisState& a) {
    std::vector<int16_t> mixed;
    // All columns up to the maximum are cleared, not just those in use, so that nothing remains of
    // an earlier experiment with more columns.
    for (int c = 1; c <= kMaxColumns; ++c) {
        for (int l = 1; l <= kMaxLevels; ++l) {
            a.LevelCount(c, l) = 0;
            r.LevelAverage(c, l) = 0;
            a.LevelMeanExact(c, l) = BoundedNumber();
        }
        a.ColumnLevels(c) = 0;
        a.ColumnAnalysed(c) = 0;
    }
    const int nt = std::min<int>(r.NumTrials, kMaxTrials);
    const int nc = std::min<int>(r.NumColumns, kMaxColumns);
    const AnalysedTrials trials = ReadAnalysedTrials(r, a, nt);

    bool level3 = false, level4 = false;
    for (int c = 1; c <= nc; ++c) {
        const ColumnLevelSums s = LevelSumsOf(ArrayColumnLevels(r.InnerArray, c, nt), trials.blocks);
        // A mixed column is reported but not left out: it is still averaged below if its levels 1
        // and 2 have trials.
        if (s.LevelTotal > 0 && s.Unassigned > 0) mixed.push_back(static_cast<int16_t>(c));
        for (int l = 1; l <= kMaxLevels; ++l) a.LevelCount(c, l) = static_cast<int16_t>(s.Count[l]);
        a.ColumnLevels(c) = static_cast<int16_t>(s.HighestLevel());
        // Both levels 1 and 2 are required, so a column with levels 1 and 3 only is not analysed.
        // Its counts and highest level, stored above, remain.
        if (s.Present(1) && s.Present(2) && !IsUnusedColumnMarker(r.LevelDesc(c, 1))) {
            a.ColumnAnalysed(c) = 1;
            for (int l = 1; l <= kMaxLevels; ++l)
                if (s.Present(l)) {
                    r.LevelAverage(c, l) = s.Average(l);
                    a.LevelMeanExact(c, l) = s.Exact[l];
                }
            level3 = level3 || s.Present(3);
            level4 = level4 || s.Present(4);
        }
    }

    a.HasLevel3Average = level3;
    a.HasLevel4Average = level4;
    // At least 2, even when no column was analysed. A level 4 anywhere gives 4, whether or not a
    // level 3 exists.
    r.MaxLevels = level4 ? 4 : level3 ? 3 : 2;

    bool first = true;
    double highest = 0, lowest = 0;
    for (int c = 1; c <= nc; ++c) {
        if (!a.ColumnAnalysed(c)) continue;
        for (int l = 1; l <= r.MaxLevels; ++l) {
            // An absent level holds 0 in the record and would otherwise pass for the lowest
            // average.
            if (a.LevelCount(c, l) == 0) continue;
            const double v = r.LevelAverage(c, l);
            // The first average sets both extremes. Starting from 0 would report a lowest of 0 for
            // averages of 12 and 14. Without any average both stay 0.
            if (first || v > highest) highest = v;
            if (first || v < lowest) lowest = v;
            first = false;
        }
    }
    a.MaxLevelAverage = SaturatedSingle(highest);
    a.MinLevelAverage = SaturatedSingle(lowest);
    r.MainEffectsDone = -1;
    return mixed;
}

std::string MixedLevelWarning(int column) {
    return "ERROR in column # " + std::to_string(column) +
           ": it appears that there is at least one zero and other non-zero level\n\r"
           "values in this column of the inner array. The affected columns must be corrected before "
           "analyzing\n\r"
           "results. To check and correct for column accuracy, slect INNER ARRAY from EDIT menu option "
           "in the experiment configuration screen and RESET column if necessary.";
}

// The columns come in ascending order, but a column's place in the list is not its number once one
// has been skipped.
std::vector<int16_t> ListedColumns(const ExperimentRecord& r, const AnalysisState& a) {
    std::vector<int16_t> out;
    for (int c = 1; c <= std::min<int>(r.NumColumns, kMaxColumns); ++c)
        if (a.ColumnAnalysed(c)) out.push_back(static_cast<int16_t>(c));
    return out;
}

// Both tests are needed, since counts are also stored for columns that were not analysed.
bool LevelPresent(const AnalysisState& a, int column, int level) {
    return a.ColumnAnalysed(column) && a.LevelCount(column, level) > 0;
}

double LevelValue(const ExperimentRecord& r, int column, int level) {
    return Round3(r.LevelAverage(column, level));
}

BoundedNumber LevelMeanOf(const ExperimentRecord& r, const AnalysisState& a, int column, int level) {
    const BoundedNumber& exact = a.LevelMeanExact(column, level);
    const double held = r.LevelAverage(column, level);
    // The exact mean is used only while the record still holds its rounding. If the record holds
    // another average, that one is taken as the decimal it shows, with no error.
    if (exact.held.ToDouble() == held) return exact;
    return {ExactNumber::OfDecimal(held), 0};
}

std::string AverageCutText(const BoundedNumber& average) { return CutBoundedKeepingDigits(average).text; }
std::string AverageCutText(double average) {
    return AverageCutText(BoundedNumber{ExactNumber::OfDecimal(average)});
}

std::string LevelValueText(const ExperimentRecord& r, const AnalysisState& a, int column, int level) {
    return AverageCutText(LevelMeanOf(r, a, column, level));
}

std::string FactorCellText(const ExperimentRecord& r, int column) {
    std::string num = std::to_string(column);
    if (num.size() < 2) num = " " + num;
    return num + "  " + r.FactorName(column);
}

std::string LevelCellText(const ExperimentRecord& r, const AnalysisState& a, int column, int level) {
    if (!LevelPresent(a, column, level)) return {};
    return LevelValueText(r, a, column, level) + " ";
}

std::vector<std::string> DifferenceItems(int maxLevels) {
    std::vector<std::string> items;
    int m = std::clamp(maxLevels, 2, 4);
    for (int la = 1; la <= m; ++la)
        for (int lb = 1; lb <= m; ++lb)
            if (la != lb) items.push_back("L" + std::to_string(la) + " - L" + std::to_string(lb));
    return items;
}

// Each first level has one item fewer than there are levels, so this index, counted from 0, is the
// first item of level 2: "L2 - L1" for two, three or four levels.
int DefaultDifferenceIndex(int maxLevels) { return std::clamp(maxLevels, 2, 4) - 1; }

bool ParseDifferenceItem(const std::string& item, int& a, int& b) {
    if (item.size() != 7 || item[0] != 'L' || item.substr(2, 4) != " - L") return false;
    // Both outputs are written before their range is checked, so they mean something only when the
    // answer is true.
    a = item[1] - '0';
    b = item[6] - '0';
    return a >= 1 && a <= kMaxLevels && b >= 1 && b <= kMaxLevels && a != b;
}

std::string LevelDifferenceText(const ExperimentRecord& r, const AnalysisState& a, int column, int la,
                                int lb) {
    // With two levels the test can be skipped, because a column is analysed only if levels 1 and 2
    // both have trials. From three on, a listed column may lack one of the levels asked for.
    if (r.MaxLevels >= 3 && (!LevelPresent(a, column, la) || !LevelPresent(a, column, lb))) return "n/a";
    return AverageDifferenceText(LevelMeanOf(r, a, column, la), LevelMeanOf(r, a, column, lb));
}

std::string AverageDifferenceText(const BoundedNumber& averageA, const BoundedNumber& averageB) {
    // Built as a quotient because 0.1 has no exact double.
    const ExactNumber tenth = ExactNumber(1) / ExactNumber(10);
    const auto large = [&](const BoundedNumber& v) { return !v.HoldsZero() && v.Top().Abs() >= tenth; };
    // Averages in small units are shown with their digits, and so is their difference, taken uncut; other
    // averages show their thousandths, and their difference is the difference of the figures shown.
    if (!large(averageA) || !large(averageB))
        return CutBoundedKeepingDigits(
                   {averageA.held - averageB.held, BoundSum(averageA.error, averageB.error)})
                   .text +
               " ";
    // Averages of 12.3456 and 10.1239 show as 12.345 and 10.123, so the difference shown is 2.222.
    // Cutting the true difference of 2.2217 would give 2.221 and disagree with the figures beside
    // it.
    const CutNumber a = CutBounded(averageA, 3), b = CutBounded(averageB, 3);
    return CutExact(a.exact - b.exact, 3).text + " ";
}

std::string AverageDifferenceText(double averageA, double averageB) {
    return AverageDifferenceText(BoundedNumber{ExactNumber::OfDecimal(averageA)},
                                 BoundedNumber{ExactNumber::OfDecimal(averageB)});
}

void SelectLevelDifference(const ExperimentRecord& r, AnalysisState& a, const std::string& item) {
    int la = 0, lb = 0;
    // An item that cannot be read changes nothing; the former choice and its texts stay.
    if (!ParseDifferenceItem(item, la, lb)) return;
    a.MainEffectsDifferenceItem = item;
    // The new list may be shorter than the last one, so all the rows are emptied first.
    for (int k = 1; k <= kMaxColumns; ++k) a.MainEffectsDifferenceText(k).clear();
    int k = 0;
    // The texts are stored by row, not by column: with columns 1, 3 and 4 listed, column 3 goes to
    // row 2. They are not refreshed when the averages change, so a new analysis needs a new call.
    for (int16_t c : ListedColumns(r, a))
        a.MainEffectsDifferenceText(++k) = LevelDifferenceText(r, a, c, la, lb);
}

}  // namespace kv
