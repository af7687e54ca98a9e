/*
 * Analyses the results by noise condition: the average of each condition, the level averages of
 * the outer-array columns, and the interaction of two such columns. ComputeNoiseConditionAverages
 * comes first, since it resets the NoiseState and sets the Conditions and Trials by which the
 * later steps read the results again. ComputeNoiseEffects then decides which columns are listed,
 * and the texts, graphs and listing all follow that decision. Means are kept exactly beside their
 * doubles, and the table texts are cut from the exact ones.
 */
#include "analysis/noise/noise_effects.h"

#include <algorithm>
#include <vector>

#include "analysis/exact_decimals.h"
#include "analysis/graph_common.h"
#include "analysis/level_averages.h"
#include "analysis/quality_characteristic.h"
#include "platform/basic/conversions.h"

namespace kv {

// Tables count from 1, so condition, column and level numbers index them directly. DifferenceText
// goes by listed row instead, and there can be no more rows than columns.
NoiseState::NoiseState()
    : ConditionAverage(1, kMaxTrials),
      ConditionAverageExact(1, kMaxTrials),
      NoiseLevelAverage(1, kMaxColumns, 1, kMaxLevels),
      NoiseLevelExact(1, kMaxColumns, 1, kMaxLevels),
      NoiseLevelCount(1, kMaxColumns, 1, kMaxLevels),
      NoiseColumnListed(1, kMaxColumns),
      DifferenceText(1, kMaxColumns) {}

namespace {

// The record's count is clamped so that loops over the columns stay inside tables sized for
// kMaxColumns.
int OuterColumns(const ExperimentRecord& r) { return std::clamp<int>(r.NumOuterColumns, 0, kMaxColumns); }

}  // namespace

// Ok is set only once both tests have passed; otherwise Refusal carries the text to show. Four
// noise conditions with three results a trial are refused.
NoiseResultsCheck CheckNoiseResults(const ExperimentRecord& r) {
    NoiseResultsCheck c;
    if (r.NumOuterTrials < 1 || r.NumTrials < 1 || r.NumOuterTrials > kMaxTrials ||
        r.NumTrials > kMaxTrials) {
        c.Refusal = "The experiment has no outer array and results to analyse for noise effects.";
        return c;
    }
    // Each trial holds one result per noise condition: fewer samples leave noise conditions without results.
    if (r.NumResultsPerTrial < r.NumOuterTrials) {
        c.Refusal = kNoiseResultsMissingText;
        return c;
    }
    c.Ok = true;
    return c;
}

namespace {
// The results by noise condition, each as the decimal the grid shows (10000.1, not 10000.099609375): a mean
// of conditions is the exact mean of all their results, so that an average or an effect on a boundary is
// shown on it.
ValueBlocks ConditionBlocks(const ExperimentRecord& r, const NoiseState& n) {
    std::vector<double> results;
    results.reserve(static_cast<size_t>(std::max(n.Conditions * n.Trials, 0)));
    // Conditions run in the outer loop so that each block of Trials consecutive values is one
    // condition. With 2 conditions and 3 trials, values 0 to 2 belong to condition 1 and 3 to 5 to
    // condition 2. Swapping the loops would mix conditions within a block.
    for (int c = 1; c <= n.Conditions; ++c)
        for (int t = 1; t <= n.Trials; ++t) results.push_back(DecimalOfSingle(r.ResultData(c, t)));
    return ValueBlocks(results, n.Trials);
}
}  // namespace

// The state is reset before the sizes are tested, so a false return leaves nothing of an earlier
// analysis. Only sizes are tested here; whether each condition has results is the question
// CheckNoiseResults answers.
bool ComputeNoiseConditionAverages(const ExperimentRecord& r, NoiseState& n) {
    n = NoiseState();
    const int R = r.NumOuterTrials, T = r.NumTrials;
    // R is also held to kMaxSamples because a condition's number serves as the sample index of
    // ResultData.
    if (R < 1 || T < 1 || R > kMaxTrials || T > kMaxTrials || R > kMaxSamples) return false;
    n.Conditions = static_cast<int16_t>(R);
    n.Trials = static_cast<int16_t>(T);
    const ValueBlocks conditions = ConditionBlocks(r, n);
    std::vector<int> own(static_cast<size_t>(R));
    // Each condition is put in a group of its own, so the group means are the condition averages.
    // They come back indexed by group number, hence averages[c] and not c - 1.
    for (int c = 1; c <= R; ++c) own[static_cast<size_t>(c - 1)] = c;
    const std::vector<BoundedNumber> averages = conditions.GroupMeansExact(own, R);
    for (int c = 1; c <= R; ++c) {
        n.ConditionAverageExact(c) = averages[static_cast<size_t>(c)];
        n.ConditionAverage(c) = n.ConditionAverageExact(c).held.ToDouble();
    }
    // Every condition holds T results: the mean of the averages is the mean of them all.
    n.GrandAverageExact = conditions.MeanExact();
    n.GrandAverage = n.GrandAverageExact.held.ToDouble();
    n.AveragesComputed = true;
    return true;
}

// Needs Conditions and Trials from ComputeNoiseConditionAverages. All columns are cleared, not
// just those in use, so that a smaller outer array leaves no figures of a larger one behind.
void ComputeNoiseEffects(const ExperimentRecord& r, NoiseState& n) {
    for (int c = 1; c <= kMaxColumns; ++c) {
        n.NoiseColumnListed(c) = 0;
        for (int l = 1; l <= kMaxLevels; ++l) {
            n.NoiseLevelAverage(c, l) = 0;
            n.NoiseLevelExact(c, l) = BoundedNumber();
            n.NoiseLevelCount(c, l) = 0;
        }
    }
    n.HasLevel3 = n.HasLevel4 = false;
    const int R = n.Conditions;
    const ValueBlocks conditions = ConditionBlocks(r, n);
    for (int c = 1; c <= OuterColumns(r); ++c) {
        // A column's levels are matched to the blocks by condition. With levels 1, 1, 2, 2 over
        // four conditions, the level 1 average is the mean of all results of conditions 1 and 2.
        const ColumnLevelSums s = LevelSumsOf(ArrayColumnLevels(r.OuterArray, c, R), conditions);
        // Counts are stored before the column is accepted, so an unlisted column can have counts
        // above 0. This is why NoiseLevelPresent also tests NoiseColumnListed.
        for (int l = 1; l <= kMaxLevels; ++l) n.NoiseLevelCount(c, l) = static_cast<int16_t>(s.Count[l]);
        if (!s.Present(1) || !s.Present(2) || IsUnusedColumnMarker(r.NoiseLevelDesc(c, 1))) continue;
        n.NoiseColumnListed(c) = 1;
        for (int l = 1; l <= kMaxLevels; ++l) {
            n.NoiseLevelAverage(c, l) = s.Average(l);
            if (s.Present(l)) n.NoiseLevelExact(c, l) = s.Exact[l];
        }
        // Reached by listed columns only: a level 3 or 4 in a skipped column does not widen the
        // tables.
        n.HasLevel3 = n.HasLevel3 || s.Present(3);
        n.HasLevel4 = n.HasLevel4 || s.Present(4);
    }
    n.NoiseMaxLevels = static_cast<int16_t>(n.HasLevel4 ? 4 : n.HasLevel3 ? 3 : 2);

    // The range of what the graphs draw: the present averages of the listed columns.
    bool first = true;
    // The first present average sets both ends of the range. Comparing with the initial 0 instead
    // would draw 0 into it, so averages of 50 to 60 would get a minimum of 0. With no listed
    // column both ends stay 0.
    n.NoiseEffectMax = n.NoiseEffectMin = 0;
    for (int16_t c : ListedNoiseColumns(r, n))
        for (int l = 1; l <= kMaxLevels; ++l) {
            if (!NoiseLevelPresent(n, c, l)) continue;
            const double v = n.NoiseLevelAverage(c, l);
            if (first || v > n.NoiseEffectMax) n.NoiseEffectMax = v;
            if (first || v < n.NoiseEffectMin) n.NoiseEffectMin = v;
            first = false;
        }
    const std::vector<std::string> items = DifferenceItems(n.NoiseMaxLevels);
    // Comes last, as the texts depend on the listed columns, their counts, the exact means and
    // NoiseMaxLevels.
    SelectNoiseDifference(r, n, items[static_cast<size_t>(DefaultDifferenceIndex(n.NoiseMaxLevels))]);
}

std::vector<int16_t> ListedNoiseColumns(const ExperimentRecord& r, const NoiseState& n) {
    std::vector<int16_t> out;
    for (int c = 1; c <= OuterColumns(r); ++c)
        if (n.NoiseColumnListed(c)) out.push_back(static_cast<int16_t>(c));
    return out;
}

// The bounds are tested before the tables are read, so any column or level number may be asked
// for.
bool NoiseLevelPresent(const NoiseState& n, int column, int level) {
    return column >= 1 && column <= kMaxColumns && level >= 1 && level <= kMaxLevels &&
           n.NoiseColumnListed(column) && n.NoiseLevelCount(column, level) > 0;
}

std::pair<double, double> NoiseEffectAxis(const NoiseState& n) {
    return PaddedAxis(n.NoiseEffectMin, n.NoiseEffectMax, 5);
}

std::string NoiseFactorCellText(const ExperimentRecord& r, int column) {
    std::string num = std::to_string(column);
    if (num.size() < 2) num = " " + num;
    return num + "  " + r.NoiseFactorName(column);
}

std::string NoiseAverageText(const NoiseState& n, int column, int level) {
    if (!NoiseLevelPresent(n, column, level)) return {};
    // Cut from the exact mean, because a double rounded just below a boundary could show one step
    // lower.
    return AverageCutText(n.NoiseLevelExact(column, level));
}

std::string NoiseDifferenceText(const NoiseState& n, int column, int la, int lb) {
    // A listed column has levels 1 and 2, so their difference always has a figure; for listed
    // columns a gap arises only with level 3 or 4.
    if (!NoiseLevelPresent(n, column, la) || !NoiseLevelPresent(n, column, lb))
        return n.NoiseMaxLevels >= 3 ? "n/a" : "";
    return AverageDifferenceText(n.NoiseLevelExact(column, la), n.NoiseLevelExact(column, lb));
}

void SelectNoiseDifference(const ExperimentRecord& r, NoiseState& n, const std::string& item) {
    int la = 0, lb = 0;
    if (!ParseDifferenceItem(item, la, lb)) return;
    n.DifferenceItem = item;
    // Texts are packed by listed row, so all are cleared first, or a shorter list would leave old
    // rows below it. With columns 1, 3 and 6 listed, column 6 fills row 3.
    for (int k = 1; k <= kMaxColumns; ++k) n.DifferenceText(k).clear();
    int k = 0;
    for (int16_t c : ListedNoiseColumns(r, n)) n.DifferenceText(++k) = NoiseDifferenceText(n, c, la, lb);
}

EffectLevels NoiseEffectLevels(const NoiseState& n, int column) {
    EffectLevels e;
    for (int l = 1; l <= kMaxLevels; ++l) {
        e.Present[l] = NoiseLevelPresent(n, column, l);
        e.Average[l] = e.Present[l] ? n.NoiseLevelAverage(column, l) : 0.0;
    }
    return e;
}

EffectChartLabels NoiseEffectLabels(const ExperimentRecord& r, int column) {
    EffectChartLabels t;
    t.Name = r.NoiseFactorName(column);
    t.Column = column;
    t.TitleLead = "Average Noise Effects of ";
    t.FileName = r.CurrentFileName;
    // A fixed title, unlike that of the main effects, because these averages are of the results
    // themselves.
    t.ValueTitle = "Average of Results";
    return t;
}

EffectListing NoiseEffectListing(const ExperimentRecord& r, const NoiseState& n) {
    return ListEffects(
        ListedNoiseColumns(r, n), NoiseEffectAxis(n), n.NoiseMaxLevels,
        [&](int c) { return NoiseEffectLevels(n, c); }, [&](int c) { return NoiseEffectLabels(r, c); },
        [&](int c, int l) { return NoiseAverageText(n, c, l); });
}

// The caller sets InterColumn1 and InterColumn2 in the state beforehand. Both level lists and the
// blocks run over the same conditions in the same order, which is what pairs a result with its two
// levels.
std::vector<EmptyInteractionCell> ComputeNoiseInteraction(const ExperimentRecord& r, const AppState& app,
                                                          const NoiseState& n, InteractionState& s) {
    const int c1 = s.InterColumn1, c2 = s.InterColumn2, R = n.Conditions;
    s.InterOuterColumns = -1;
    // The averages are of the results themselves: better smaller or bigger as the characteristic says.
    const BestDirection best = BestDirectionOf(AnalysedQuantity::Average, r.QCType == 3 ? 3 : 2);
    return StoreInteraction(
        InteractionOfColumns(ArrayColumnLevels(r.OuterArray, c1, R), ArrayColumnLevels(r.OuterArray, c2, R),
                             ConditionBlocks(r, n), best),
        c1, c2, app, s);
}

// The description must equal a marker in full, in this letter case, once trimmed; an empty
// description counts as valid.
bool NoiseInteractionColumnValid(const ExperimentRecord& r, int column) {
    const std::string d = TrimStr(r.NoiseLevelDesc(column, 1));
    return d != "M/U" && d != "N/A" && d != "*UNUSED*" && d != "*INTER*";
}

}  // namespace kv
