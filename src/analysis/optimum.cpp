#include "analysis/optimum.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "analysis/anova.h"
#include "analysis/exact_decimals.h"
#include "analysis/interaction_severity.h"
#include "analysis/level_averages.h"
#include "analysis/nominal_search.h"
#include "analysis/quality_characteristic.h"
#include "platform/basic/conversions.h"

namespace kv {

OptimumState::OptimumState() {
    OptimumLevel.ReDim(1, kMaxColumns);
    Contribution.ReDim(1, kMaxColumns);
}

OptimumTable::OptimumTable() {
    LevelMean.ReDim(1, kMaxColumns, 1, kMaxLevels);
    LevelMeanExact.ReDim(1, kMaxColumns, 1, kMaxLevels);
    OptimumLevel.ReDim(1, kMaxColumns);
    Contribution.ReDim(1, kMaxColumns);
    ColumnMaxLevel.ReDim(1, kMaxColumns);
}

namespace {

std::string UCase(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// The two column numbers a design writes into an interaction column's name, "INTER COLS 2 x 4".
bool PairFromName(const std::string& name, int& first, int& second) {
    const std::string upper = UCase(name);
    const size_t at = upper.find("INTER COLS");
    if (at == std::string::npos) return false;
    int found[2] = {0, 0};
    int k = 0;
    for (size_t i = at + 10; i < upper.size() && k < 2;) {
        if (std::isdigit(static_cast<unsigned char>(upper[i]))) {
            int v = 0;
            while (i < upper.size() && std::isdigit(static_cast<unsigned char>(upper[i])) && v < 1000)
                v = v * 10 + (upper[i++] - '0');
            found[k++] = v;
        } else {
            ++i;
        }
    }
    first = found[0];
    second = found[1];
    return k == 2;
}

bool IsInteractionColumn(const ExperimentRecord& r, int c) {
    return TrimStr(r.LevelDesc(c, 1)) == "*INTER*" || (r.ColumnStatus.InBounds(c) && r.ColumnStatus(c) == 1);
}

// The column's level is the same in every trial with the same levels of the pair (and the pair is not the
// column itself).
bool DeterminedBy(const ExperimentRecord& r, int column, int first, int second) {
    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    int seen[kMaxLevels + 1][kMaxLevels + 1] = {};
    bool any = false;
    for (int t = 1; t <= trials; ++t) {
        const int a = r.InnerArray(first, t), b = r.InnerArray(second, t), l = r.InnerArray(column, t);
        if (a < 1 || a > kMaxLevels || b < 1 || b > kMaxLevels || l < 1) return false;
        if (seen[a][b] != 0 && seen[a][b] != l) return false;
        seen[a][b] = l;
        any = true;
    }
    return any;
}

// The plain number form: no leading blank and a zero before the point ("0.5", "-0.25").
std::string PlainNumber(double v) {
    std::string s = CStr(v);
    if (!s.empty() && s[0] == '.') return "0" + s;
    if (s.size() > 1 && s[0] == '-' && s[1] == '.') return "-0" + s.substr(1);
    return s;
}

// The per-trial values of average data are deviations from the target, and standard deviations are at best
// 0, so the nominal rule looks for the value closest to 0.
enum EffectiveQC { kNominal = 1, kSmaller = 2, kBigger = 3 };

int EffectiveQCType(const ExperimentRecord& r) {
    return kv::EffectiveQCType(AnalysedQuantityOf(r.DataType, r.DCDataType), r.QCType);
}

BestDirection DirectionOf(int qc) {
    return qc == kNominal   ? BestDirection::ClosestToZero
           : qc == kSmaller ? BestDirection::Smallest
                            : BestDirection::Largest;
}

// The grand average and the level averages as the main effects take them (ReadAnalysedTrials): each the
// exact mean of every value in it, with its bound. Where the ANOVA has not run, the level averages are the
// main effects' stored ones.
void FillLevelMeans(const ExperimentRecord& r, const AnalysisState& a, OptimumTable& t) {
    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    const bool computed = a.AnovaComputed == -1 && trials > 0;
    const AnalysedTrials x = trials > 0 ? ReadAnalysedTrials(r, a, trials) : AnalysedTrials();
    t.GrandAverageExact = trials > 0
                              ? x.blocks.MeanExact()
                              : BoundedNumber{ExactNumber::OfDecimal(DecimalOfSingle(a.TrialValueMean))};
    t.OptCurrentSN = t.GrandAverageExact.held.ToDouble();
    for (int c = 1; c <= columns; ++c) {
        const ColumnLevelSums s =
            computed ? LevelSumsOf(ArrayColumnLevels(r.InnerArray, c, trials), x.blocks) : ColumnLevelSums();
        for (int l = 1; l <= kMaxLevels; ++l) {
            t.LevelMeanExact(c, l) = computed ? s.Exact[l] : LevelMeanOf(r, a, c, l);
            t.LevelMean(c, l) = t.LevelMeanExact(c, l).held.ToDouble();
        }
    }
}

// A column's contribution at a level: its level average less the grand average, exactly, its bound theirs.
BoundedNumber ContributionExact(const OptimumTable& t, int c, int level) {
    return t.LevelMeanExact(c, level) - t.GrandAverageExact;
}
double ContributionOf(const OptimumTable& t, int c, int level) {
    return ContributionExact(t, c, level).held.ToDouble();
}

// Picks each column's best level on its own by the quality characteristic.
void FindColumnLevels(const ExperimentRecord& r, const AnalysisState& a, OptimumTable& t, int qc) {
    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    for (int c = std::max<int>(1, a.FirstColumn); c <= columns; ++c) {
        int levelTrials[kMaxLevels + 1] = {};
        int highest = 0;
        for (int tr = 1; tr <= trials; ++tr) {
            const int l = r.InnerArray(c, tr);
            highest = std::max(highest, l);
            if (l >= 1 && l <= kMaxLevels) ++levelTrials[l];
        }
        highest = std::min(highest, kMaxLevels);
        t.ColumnMaxLevel(c) = static_cast<int16_t>(highest);

        const std::string& desc1 = r.LevelDesc(c, 1);
        const std::string upper1 = UCase(desc1);
        if (upper1 == "M/U      ") continue;

        // A level is better only where it is whatever the averages' bounds: exactly tied averages, or ones
        // within each other's error, keep the lower level.
        int best = 1;
        for (int l = 2; l <= highest; ++l) {
            // A level no trial runs has no average; it can never be the optimum.
            if (levelTrials[l] == 0) continue;
            if (qc >= kNominal && qc <= kBigger &&
                DecidablyBetter(DirectionOf(qc), t.LevelMeanExact(c, l), t.LevelMeanExact(c, best)))
                best = l;
        }
        if (upper1.rfind("M/U", 0) == 0 || desc1 == "*UNUSED*") continue;
        t.OptimumLevel(c) = static_cast<int16_t>(best);
    }
}

// The levels of the columns whose contributions the expected result adds up are chosen together: the two
// factors of a listed interaction with it, so that the interaction column takes the level those factor levels
// imply (a combination some trial runs); for nominal averages, all listed factors together, so that the
// expected result comes closest to the target.
class LevelSearch {
  public:
    LevelSearch(const ExperimentRecord& r, const OptimumTable& t, int qc, bool joint)
        : r_(r), t_(t), qc_(qc), joint_(joint) {}

    // Chooses the levels; the note says how when not every combination was weighed ("" when it was).
    void Run(Table<int16_t>& levels) {
        const int columns = std::clamp<int>(r_.NumColumns, 0, kMaxColumns);
        const std::vector<InteractionPair> pairs = FindInteractionPairs(r_);
        for (int c = 1; c <= columns; ++c)
            if (t_.OptimumLevel(c) > 0 && ColumnHasRow(r_, c) && !IsPooled(r_, c)) listed_.push_back(c);
        for (const InteractionPair& p : pairs)
            if (std::find(listed_.begin(), listed_.end(), p.column) != listed_.end())
                interactions_.push_back(p);
        if (interactions_.empty() && !joint_) return;
        // Each listed contribution once, exactly as the table shows it, rather than once for every
        // combination: over one common denominator, so that a sum of them is a sum of whole numbers.
        contribution_.ReDim(1, kMaxColumns, 1, kMaxLevels);
        BigInt common(1);
        for (int c : listed_)
            for (int l = 1; l <= kMaxLevels; ++l) {
                BoundedNumber& x = contribution_(c, l);
                x = ContributionExact(t_, c, l);
                x.held = x.held.Reduced();
                BigInt rest;
                common = BigInt::Divide(common, BigInt::Gcd(common, x.held.Denominator()), rest) *
                         x.held.Denominator();
            }
        for (int c : listed_)
            for (int l = 1; l <= kMaxLevels; ++l) {
                BoundedNumber& x = contribution_(c, l);
                BigInt rest;
                const BigInt scale = BigInt::Divide(common, x.held.Denominator(), rest);
                x.held = ExactNumber(x.held.Numerator() * scale, common);
            }
        zero_ = ExactNumber(BigInt(), common);

        // The free columns: listed columns that are not interaction columns of a known pair, and the factors
        // of every listed interaction (pooled or not).
        auto isInteraction = [&](int c) {
            return std::any_of(pairs.begin(), pairs.end(),
                               [c](const InteractionPair& p) { return p.column == c; });
        };
        std::vector<int> free;
        auto addFree = [&](int c) {
            if (t_.OptimumLevel(c) > 0 && std::find(free.begin(), free.end(), c) == free.end())
                free.push_back(c);
        };
        for (const InteractionPair& p : interactions_) {
            addFree(p.first);
            addFree(p.second);
        }
        if (joint_)
            for (int c : listed_)
                if (!isInteraction(c)) addFree(c);

        // Outside the nominal rule, groups searched together: the factors linked by listed interactions (the
        // other columns keep the level they are best at on their own).
        std::vector<std::vector<int>> groups;
        if (!joint_) {
            std::vector<int> group(static_cast<size_t>(kMaxColumns) + 1, 0);
            for (size_t i = 0; i < free.size(); ++i)
                group[static_cast<size_t>(free[i])] = static_cast<int>(i) + 1;
            bool merged = true;
            while (merged) {
                merged = false;
                for (const InteractionPair& p : interactions_) {
                    int& g1 = group[static_cast<size_t>(p.first)];
                    int& g2 = group[static_cast<size_t>(p.second)];
                    if (g1 != 0 && g2 != 0 && g1 != g2) {
                        const int from = std::max(g1, g2), to = std::min(g1, g2);
                        for (int& g : group)
                            if (g == from) g = to;
                        merged = true;
                    }
                }
            }
            for (size_t i = 0; i < free.size(); ++i) {
                const int g = group[static_cast<size_t>(free[i])];
                if (g == static_cast<int>(i) + 1) {
                    std::vector<int> members;
                    for (int c : free)
                        if (group[static_cast<size_t>(c)] == g) members.push_back(c);
                    groups.push_back(members);
                }
            }
        }

        levels_ = t_.OptimumLevel;
        bool stepwise = false;
        if (joint_)
            note_ = SearchNearest(free);
        else
            for (const std::vector<int>& g : groups) stepwise |= SearchGroup(g);
        if (stepwise) note_ = kStepwiseSearchNote;
        for (const InteractionPair& p : pairs) {
            const int implied = ImpliedInteractionLevel(r_, p, levels_(p.first), levels_(p.second));
            if (implied > 0) levels_(p.column) = static_cast<int16_t>(implied);
        }
        levels = levels_;
    }

    const std::string& Note() const { return note_; }

  private:
    const BoundedNumber& Contribution(int c, int level) const { return contribution_(c, level); }
    static void Add(BoundedNumber& sum, const BoundedNumber& x) {
        sum.held += x.held;
        sum.error = BoundSum(sum.error, x.error);
    }

    // A listed column's level at the current levels: an interaction's the one its factors' levels imply.
    int LevelOf(int c) const {
        int level = levels_(c);
        for (const InteractionPair& p : interactions_)
            if (p.column == c) level = ImpliedInteractionLevel(r_, p, levels_(p.first), levels_(p.second));
        return level;
    }

    // The sum of the listed contributions at the current levels; false when an interaction's factor levels
    // occur in no trial.
    bool Sum(BoundedNumber& sum) const {
        sum = {zero_, 0};
        for (int c : listed_) {
            const int level = LevelOf(c);
            if (level < 1) return false;
            Add(sum, Contribution(c, level));
        }
        return true;
    }

    // Better only where it is whatever the contributions' bounds: sums exactly tied, or within each other's
    // error, keep the levels found first.
    bool Better(const BoundedNumber& candidate, const BoundedNumber& best) const {
        if (joint_) {
            const auto expected = [&](const BoundedNumber& x) { return t_.GrandAverageExact + x; };
            return DecidablyBetter(BestDirection::ClosestToZero, expected(candidate), expected(best));
        }
        return DecidablyBetter(qc_ == kSmaller ? BestDirection::Smallest : BestDirection::Largest, candidate,
                               best);
    }

    std::vector<int> Levels(int c) const {
        std::vector<int> out;
        const int trials = std::clamp<int>(r_.NumTrials, 0, kMaxTrials);
        for (int l = 1; l <= t_.ColumnMaxLevel(c); ++l)
            for (int tr = 1; tr <= trials; ++tr)
                if (r_.InnerArray(c, tr) == l) {
                    out.push_back(l);
                    break;
                }
        return out;
    }

    // The nominal rule: the expected result as close to the target as any combination brings it. The free
    // columns fall into blocks, a factor alone or the factors that listed interactions tie together; each
    // block's options are the combinations of its levels that trials run, valued at the contributions of
    // its listed columns and interactions. Returns the note of a heuristic choice, "" when exact.
    std::string SearchNearest(const std::vector<int>& free) {
        if (free.empty()) return "";
        auto stepwise = [&]() -> std::string {
            levels_ = t_.OptimumLevel;
            return SearchGroup(free) ? kStepwiseSearchNote : "";
        };
        std::vector<int> block(static_cast<size_t>(kMaxColumns) + 1, 0);
        for (int c : free) block[static_cast<size_t>(c)] = c;
        auto root = [&](int c) {
            while (block[static_cast<size_t>(c)] != c) c = block[static_cast<size_t>(c)];
            return c;
        };
        for (const InteractionPair& p : interactions_) {
            if (block[static_cast<size_t>(p.first)] == 0 || block[static_cast<size_t>(p.second)] == 0)
                continue;
            const int a = root(p.first), b = root(p.second);
            if (a != b) block[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
        }
        struct Block {
            std::vector<int> members, counted;         // free columns; listed columns it values
            std::vector<std::vector<int16_t>> levels;  // per option, the members' levels
            std::vector<double> values;                // per option, the sum of the counted contributions
        };
        std::vector<Block> blocks;
        std::vector<int> blockOf(static_cast<size_t>(kMaxColumns) + 1, -1);
        for (int c : free) {
            const int r = root(c);
            if (blockOf[static_cast<size_t>(r)] < 0) {
                blockOf[static_cast<size_t>(r)] = static_cast<int>(blocks.size());
                blocks.emplace_back();
            }
            blocks[static_cast<size_t>(blockOf[static_cast<size_t>(r)])].members.push_back(c);
        }
        std::vector<bool> counted(static_cast<size_t>(kMaxColumns) + 1, false);
        for (int c : listed_) {
            int owner = -1;
            if (block[static_cast<size_t>(c)] != 0) owner = blockOf[static_cast<size_t>(root(c))];
            for (const InteractionPair& p : interactions_)
                if (p.column == c && block[static_cast<size_t>(p.first)] != 0 &&
                    block[static_cast<size_t>(p.second)] != 0)
                    owner = blockOf[static_cast<size_t>(root(p.first))];
            if (owner < 0) continue;
            blocks[static_cast<size_t>(owner)].counted.push_back(c);
            counted[static_cast<size_t>(c)] = true;
        }
        // The listed columns no block values keep their levels: a constant of the sum.
        double constant = 0;
        for (int c : listed_) {
            if (counted[static_cast<size_t>(c)]) continue;
            const int level = LevelOf(c);
            if (level < 1) return stepwise();
            constant += Contribution(c, level).held.ToDouble();
        }
        for (Block& b : blocks) {
            std::vector<std::vector<int>> choices;
            double combinations = 1;
            for (int c : b.members) {
                choices.push_back(Levels(c));
                combinations *= static_cast<double>(choices.back().size());
            }
            // A block too large to list, or with no level a trial runs, leaves it to the stepwise search.
            if (combinations > kExhaustiveCombinations || combinations < 1) return stepwise();
            std::vector<size_t> at(b.members.size(), 0);
            while (true) {
                for (size_t i = 0; i < at.size(); ++i)
                    levels_(b.members[i]) = static_cast<int16_t>(choices[i][at[i]]);
                double value = 0;
                bool runs = true;
                for (int c : b.counted) {
                    const int level = LevelOf(c);
                    runs = runs && level >= 1;
                    if (runs) value += Contribution(c, level).held.ToDouble();
                }
                if (runs) {
                    b.values.push_back(value);
                    b.levels.emplace_back();
                    for (int c : b.members) b.levels.back().push_back(levels_(c));
                }
                size_t i = 0;
                while (i < at.size() && ++at[i] == choices[i].size()) at[i++] = 0;
                if (i == at.size()) break;
            }
            if (b.values.empty()) return stepwise();
        }
        levels_ = t_.OptimumLevel;
        BoundedNumber before;
        const bool startRuns = Sum(before);
        const Table<int16_t> start = levels_;

        std::vector<std::vector<double>> values;
        for (const Block& b : blocks) values.push_back(b.values);
        const NearestSumChoice choice = NearestSum(values, -t_.OptCurrentSN - constant);
        for (size_t k = 0; k < blocks.size(); ++k)
            for (size_t i = 0; i < blocks[k].members.size(); ++i)
                levels_(blocks[k].members[i]) = blocks[k].levels[choice.option[k]][i];
        // The levels best on their own stay unless the search found a sum strictly closer.
        BoundedNumber after;
        if (!Sum(after) || (startRuns && !Better(after, before))) levels_ = start;
        return choice.exact ? "" : kNominalHeuristicNote;
    }

    // Exhaustive while the combinations are few, stepwise beyond; true when stepwise.
    bool SearchGroup(const std::vector<int>& group) {
        if (group.empty()) return false;
        std::vector<std::vector<int>> choices;
        double combinations = 1;
        for (int c : group) {
            choices.push_back(Levels(c));
            combinations *= static_cast<double>(std::max<size_t>(1, choices.back().size()));
        }
        BoundedNumber best;
        bool found = Sum(best);
        Table<int16_t> bestLevels = levels_;
        // True where the levels are better than the best so far, and then taken.
        auto consider = [&] {
            BoundedNumber s;
            if (Sum(s) && (!found || Better(s, best))) {
                best = s;
                found = true;
                bestLevels = levels_;
                return true;
            }
            return false;
        };
        if (combinations <= kExhaustiveCombinations) {
            std::vector<size_t> index(group.size(), 0);
            for (size_t i = 0; i < group.size(); ++i)
                if (!choices[i].empty()) levels_(group[i]) = static_cast<int16_t>(choices[i][0]);
            while (true) {
                consider();
                size_t i = 0;
                for (; i < group.size(); ++i) {
                    if (choices[i].empty()) continue;
                    if (++index[i] < choices[i].size()) {
                        levels_(group[i]) = static_cast<int16_t>(choices[i][index[i]]);
                        break;
                    }
                    index[i] = 0;
                    levels_(group[i]) = static_cast<int16_t>(choices[i][0]);
                }
                if (i == group.size()) break;
            }
            levels_ = bestLevels;
            return false;
        }
        // Stepwise: from the levels best on their own, change one column at a time while that improves.
        for (int pass = 0; pass < 100; ++pass) {
            bool improved = false;
            for (size_t i = 0; i < group.size(); ++i)
                for (int l : choices[i]) {
                    levels_ = bestLevels;
                    levels_(group[i]) = static_cast<int16_t>(l);
                    improved |= consider();
                }
            levels_ = bestLevels;
            if (!improved) break;
        }
        return true;
    }

    const ExperimentRecord& r_;
    const OptimumTable& t_;
    const int qc_;
    const bool joint_;
    std::vector<int> listed_;
    std::vector<InteractionPair> interactions_;
    Table<int16_t> levels_;
    Table2<BoundedNumber> contribution_;
    ExactNumber zero_;  // 0 over the contributions' common denominator
    std::string note_;
};

void FindOptimumLevels(const ExperimentRecord& r, const AnalysisState& a, OptimumTable& t) {
    const int qc = EffectiveQCType(r);
    FillLevelMeans(r, a, t);
    FindColumnLevels(r, a, t, qc);
    if (qc != kNominal && qc != kSmaller && qc != kBigger) return;

    Table<int16_t> levels;
    LevelSearch search(r, t, qc, qc == kNominal);
    search.Run(levels);
    t.SearchNote = search.Note();
    if (levels.Empty()) return;
    const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    for (int c = 1; c <= columns; ++c) {
        if (t.OptimumLevel(c) == 0 || levels(c) < 1) continue;
        t.OptimumLevel(c) = levels(c);
    }
}

// A figure of the table, cut from its exact value (at the top of its interval), its digits kept in small
// units.
std::string Figure(const BoundedNumber& v) { return CutBoundedKeepingDigits(v).text; }
// The same with the leading blank of a value that is not negative.
std::string SignedFigure(const BoundedNumber& v) {
    const std::string s = Figure(v);
    return s.front() == '-' ? s : " " + s;
}

// The total of the contributions of the rows at their levels (a level of 0 leaves its row out), and the
// expected result, the grand average plus that total, each exact and cut only for its text: contributions
// of -.053, -.0505 and -.0365 total -.14, not a sum of doubles that may lie below it and show -.141.
void SumContributions(OptimumTable& t) {
    BoundedNumber total;
    for (const OptimumRow& row : t.Rows) {
        if (row.Level < 1) continue;
        const BoundedNumber c = ContributionExact(t, row.Column, row.Level);
        total.held += c.held;
        total.error = BoundSum(total.error, c.error);
    }
    t.TotalContributionExact = total;
    t.ExpectedResultExact = t.GrandAverageExact + total;
    t.TotalContribution = total.held.ToDouble();
    t.ExpectedResult = t.ExpectedResultExact.held.ToDouble();
}

void ListFactors(const ExperimentRecord& r, OptimumTable& t) {
    const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    for (int c = 1; c <= columns; ++c) {
        if (t.OptimumLevel(c) > 0) t.Contribution(c) = ContributionOf(t, c, t.OptimumLevel(c));
        if (!ColumnHasRow(r, c)) continue;
        const bool pooled = IsPooled(r, c);
        if (pooled && t.Kind == OptimumScreenKind::Optimum) continue;
        OptimumRow row;
        row.Column = static_cast<int16_t>(c);
        row.Level = t.OptimumLevel(c);
        row.Pooled = pooled;
        row.FactorText = std::to_string(c) + " " + r.FactorName(c);
        row.LevelDescText = " " + r.LevelDesc(c, row.Level);
        row.LevelText = "   " + std::to_string(row.Level);
        row.ContributionText =
            Figure(row.Level >= 1 ? ContributionExact(t, c, row.Level) : BoundedNumber()) + " ";
        t.Rows.push_back(std::move(row));
    }
    SumContributions(t);
}

// The warning when the expected result lies on the wrong side of the grand average: decidably, whatever the
// figures' bounds.
std::string ExpectedResultWarning(const ExperimentRecord& r, uint8_t qc, const OptimumTable& t) {
    const BoundedNumber& total = t.TotalContributionExact;
    const bool below = total.Known() && total.Top().Sign() < 0;
    const bool above = total.Known() && total.Bottom().Sign() > 0;
    // Nominal data are deviations from the target (or standard deviations): the optimum moves towards 0.
    const BoundedNumber& e = t.ExpectedResultExact;
    const BoundedNumber& g = t.GrandAverageExact;
    const bool fartherFromTarget =
        !e.HoldsZero() && g.Known() &&
        std::min(e.Top().Abs(), e.Bottom().Abs()) > std::max(g.Top().Abs(), g.Bottom().Abs());
    std::string text;
    switch (r.DataType) {
        case 1:
            if (qc == 3 ? below : qc == 1 ? fartherFromTarget : above)
                text = " Check QC Selection Standard-Avg. or rerun analysis.";
            break;
        case 12:
            if (qc == 3 && below) text = " Check QC Selection StDev. or rerun analysis.";
            if (qc != 3 && (qc == 1 ? fartherFromTarget : above))
                text = " Check QC Selection StDEv. or rerun analysis.";
            break;
        case 2:
            if (below) text = " Check QC Selection for S/N  or rerun analysis.";
            break;
        case 3:
            if (qc == 3 && below) text = " Check QC Selection for DC-S/N or Beta or rerun analysis.";
            if (qc == 2 && above) text = " Check QC Selection for DC-Sigma or rerun analysis.";
            break;
        default:
            break;
    }
    return text.empty() ? text : text + PlainNumber(t.ExpectedResult);
}

}  // namespace

std::vector<InteractionPair> FindInteractionPairs(const ExperimentRecord& r) {
    std::vector<InteractionPair> pairs;
    const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    auto isFactor = [&](int c) { return c >= 1 && c <= columns && !IsInteractionColumn(r, c); };
    for (int k = 1; k <= columns; ++k) {
        if (!IsInteractionColumn(r, k)) continue;
        int i = 0, j = 0;
        if (PairFromName(r.FactorName(k), i, j) && i != j && isFactor(i) && isFactor(j) &&
            DeterminedBy(r, k, i, j)) {
            pairs.push_back({k, std::min(i, j), std::max(i, j)});
            continue;
        }
        // No usable name: the one pair of analysed factor columns that fixes the column's level.
        InteractionPair only;
        int count = 0;
        for (int a = 1; a <= columns; ++a)
            for (int b = a + 1; b <= columns; ++b)
                if (isFactor(a) && isFactor(b) && ColumnCounted(r, a) && ColumnCounted(r, b) &&
                    !DeterminedBy(r, k, a, a) && DeterminedBy(r, k, a, b) && !DeterminedBy(r, k, b, b)) {
                    only = {k, a, b};
                    ++count;
                }
        if (count == 1) pairs.push_back(only);
    }
    return pairs;
}

int ImpliedInteractionLevel(const ExperimentRecord& r, const InteractionPair& p, int firstLevel,
                            int secondLevel) {
    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    int level = 0;
    for (int t = 1; t <= trials; ++t) {
        if (r.InnerArray(p.first, t) != firstLevel || r.InnerArray(p.second, t) != secondLevel) continue;
        const int l = r.InnerArray(p.column, t);
        if (level != 0 && level != l) return 0;
        level = l;
    }
    return level;
}

uint8_t LoadedQCType(const ExperimentRecord& r) {
    return ReportedQCType(AnalysedQuantityOf(r.DataType, r.DCDataType), r.QCType);
}

OptimumTable ComputeOptimumTable(const ExperimentRecord& r, const AnalysisState& a, OptimumScreenKind kind) {
    OptimumTable t;
    t.Kind = kind;
    const uint8_t qc = LoadedQCType(r);
    t.FileLabel = UCase(r.CurrentFileName);
    t.DataLabel = AnalysisDataLabel(r.DataType, r.DCDataType);
    t.QCLabel = AnalysisQCLabel(qc, a.NominalSNTypeShown);
    // The back-transformation undoes only the standard S/N = -10 log(MSD). The optimum screen offers it for
    // the nominal variant I alone; the estimate (and the interval) offer variant II too.
    t.TransformEnabled = r.DataType == 2 && BackTransformMeaningful(a);
    if (r.DataType == 2 && !t.TransformEnabled) t.TransformNote = kNoBackTransformNote;
    if (kind == OptimumScreenKind::Optimum && t.TransformEnabled &&
        (a.NominalSNTypeShown > 1 || a.NominalSNType > 1)) {
        t.TransformEnabled = false;
        t.TransformNote = kOptimumVariantTwoTransformNote;
    }
    if (kind == OptimumScreenKind::Optimum) t.VariationEnabled = r.DataType == 2;

    FindOptimumLevels(r, a, t);
    ListFactors(r, t);

    t.TotContrLabel = Figure(t.TotalContributionExact);
    t.GrndAvgLabel = Figure(t.GrandAverageExact);
    t.ExpResLabel = Figure(t.ExpectedResultExact);
    if (kind == OptimumScreenKind::Optimum) t.Warning = ExpectedResultWarning(r, qc, t);
    return t;
}

OptimumTable LoadOptimum(ExperimentRecord& r, const AnalysisState& a, OptimumState& o) {
    r.QCType = LoadedQCType(r);
    if (a.NominalSNTypeShown > 1) r.TargetValue = a.ResultGrandMean;
    OptimumTable t = ComputeOptimumTable(r, a, OptimumScreenKind::Optimum);
    o.OptimumLevel = t.OptimumLevel;
    o.Contribution = t.Contribution;
    o.OptCurrentSN = t.OptCurrentSN;
    o.TotalContribution = t.TotalContribution;
    o.OptRowCount = t.OptRowCount();
    r.ExpectedResult = t.ExpectedResult;
    return t;
}

OptimumTable LoadEstimate(ExperimentRecord& r, const AnalysisState& a) {
    r.QCType = LoadedQCType(r);
    return ComputeOptimumTable(r, a, OptimumScreenKind::Estimate);
}

bool EstimateKeyAccepted(const OptimumTable& t, int row, char key) {
    if (row < 0 || row >= static_cast<int>(t.Rows.size())) return false;
    const int highest = t.ColumnMaxLevel(t.Rows[static_cast<size_t>(row)].Column);
    return key >= '0' && key <= '0' + highest;
}

namespace {

void ShowLevel(const ExperimentRecord& r, const OptimumTable& t, OptimumRow& cells, int level) {
    const int c = cells.Column;
    cells.Level = static_cast<int16_t>(level);
    cells.LevelText = "   " + std::to_string(level);
    if (level == 0) {
        cells.LevelDescText = " ********";
        cells.ContributionText = "*****";
    } else {
        cells.LevelDescText = " " + r.LevelDesc(c, level);
        cells.ContributionText = SignedFigure(ContributionExact(t, c, level)) + " ";
    }
}

// The level of a column as the estimate stands: the row's when the column is listed, else its optimum level.
int EstimateLevel(const OptimumTable& t, int column) {
    for (const OptimumRow& row : t.Rows)
        if (row.Column == column) return row.Level;
    return t.OptimumLevel.InBounds(column) ? t.OptimumLevel(column) : 0;
}

}  // namespace

bool EstimateSetLevel(const ExperimentRecord& r, OptimumTable& t, int row, int level) {
    if (row < 0 || row >= static_cast<int>(t.Rows.size())) return false;
    OptimumRow& cells = t.Rows[static_cast<size_t>(row)];
    const int c = cells.Column;
    if (level < 0 || level > t.ColumnMaxLevel(c)) return false;
    ShowLevel(r, t, cells, level);

    // An interaction row in the estimate follows its factors' levels; a level typed on it that they do not
    // imply is a set of levels no trial runs, and the note says so.
    const std::vector<InteractionPair> pairs = FindInteractionPairs(r);
    t.EstimateNote.clear();
    for (const InteractionPair& p : pairs) {
        const int l1 = EstimateLevel(t, p.first), l2 = EstimateLevel(t, p.second);
        if (l1 < 1 || l2 < 1) continue;
        const int implied = ImpliedInteractionLevel(r, p, l1, l2);
        for (OptimumRow& each : t.Rows) {
            if (each.Column != p.column || each.Level == 0 || implied < 1 || each.Level == implied) continue;
            if (c == p.first || c == p.second) {
                ShowLevel(r, t, each, implied);
            } else if (t.EstimateNote.empty()) {
                t.EstimateNote = "These levels cannot occur together: with column " +
                                 std::to_string(p.first) + " at level " + std::to_string(l1) +
                                 " and column " + std::to_string(p.second) + " at level " +
                                 std::to_string(l2) + ", column " + std::to_string(p.column) +
                                 " is at level " + std::to_string(implied) + ".";
            }
        }
    }

    SumContributions(t);
    t.TotContrLabel = SignedFigure(t.TotalContributionExact);
    t.ExpResLabel = SignedFigure(t.ExpectedResultExact);
    return true;
}

void StoreOptimumForPrinting(ExperimentRecord& r, OptimumState& o, const OptimumTable& t) {
    r.OptimumDone = -1;
    r.OptPrintRows.ReDim(1, std::clamp<int>(r.NumColumns, 1, kMaxColumns));
    int16_t stored = 0;
    for (const OptimumRow& row : t.Rows) {
        if (row.Pooled) continue;
        r.OptPrintRows(row.Column) = {row.FactorText, row.LevelDescText, row.LevelText, row.ContributionText};
        ++stored;
    }
    if (stored == 0) r.OptPrintRows(1).FactorText = kNoOptimumText;
    o.OptRowCount = stored;
    r.OptPrintTotal = t.TotContrLabel;
    r.OptPrintGrandAvg = t.GrndAvgLabel;
    r.OptPrintExpected = t.ExpResLabel;
}

}  // namespace kv
