/*
 * Moves ANOVA columns into the error term, one at a time by the user's answer or in a loop against
 * a minimum confidence. ColumnConfidence in the analysis state links the steps: the test leaves a
 * level there and MoveToError files it as the pooled column's PoolConfidence, so a test has to
 * precede the pooling it justifies. Sums and degrees of freedom change first, then the dependent
 * numbers are recomputed, then the shown table is filled.
 */
#include "analysis/pooling.h"

#include <algorithm>

#include "analysis/anova.h"
#include "analysis/f_confidence.h"
#include "platform/basic/conversions.h"
#include "platform/basic/typed_numbers.h"

namespace kv {

namespace {

const std::string kPoolQuestionLine = std::string(23, ' ') + "Pool this factor?" + std::string(21, ' ');

// The order matters: the table is filled from numbers that have to be recomputed first.
void ErrorTermsChanged(ExperimentRecord& r, AnalysisState& a) {
    RecomputeAfterPooling(r, a);
    FillAnovaTable(r, a);
}

// Changes only the error terms and the column's mark; F and the other derived numbers stay stale
// until the caller recomputes. Example: an error sum of 4 on 2 DOF (variance 2) that takes in a
// column with S = 6 on 2 DOF becomes 10 on 4, variance 2.5.
void MoveToError(ExperimentRecord& r, AnalysisState& a, int c) {
    a.ErrSumValue += r.ColumnSumSq(c);
    r.ErrorDOF = static_cast<int16_t>(r.ErrorDOF + a.ColumnDOF(c));
    // Never a variance against a DOF that is not positive.
    a.ErrorVariance = r.ErrorDOF > 0 ? a.ErrSumValue / r.ErrorDOF : 0;
    r.ColumnPooled(c) = kPooledMarker;
    a.PoolConfidence(c) = a.ColumnConfidence;
}

// The range is checked before the column is used as an index, so 0 or a number past the last
// column is simply not poolable.
bool Poolable(const ExperimentRecord& r, int c) {
    return c >= 1 && c <= std::min<int>(r.NumColumns, kMaxColumns) && ColumnHasRow(r, c) && !IsPooled(r, c);
}

}  // namespace

// The inputs reach FConfidenceLevel through the analysis state, so each call overwrites ConfDOF1,
// ConfDOF2 and ConfFRatio. An F of 250 is tested as 91.
float ColumnConfidenceLevel(const ExperimentRecord& r, AnalysisState& a, int column) {
    a.ConfDOF1 = a.ColumnDOF(column);
    a.ConfDOF2 = r.ErrorDOF;
    a.ConfFRatio = static_cast<float>(std::min(a.FRatioValue(column), kMaxTestedFRatio));
    return FConfidenceLevel(a);
}

PoolQuestion TestColumnForPooling(const ExperimentRecord& r, AnalysisState& a, int column) {
    PoolQuestion q;
    q.column = column;
    PoolMessage& m = q.message;
    // This exit comes before ColumnConfidence is written, so a notice about a pooled column leaves
    // the last level in place.
    if (IsPooled(r, column)) {
        q.kind = PoolQuestionKind::AlreadyPooled;
        m.line[2] = "   This Factor has already been pooled.";
        return q;
    }
    q.confidence = kConfidenceManualCode;
    m.yesNo = true;
    m.line[5] = kPoolQuestionLine;
    if (!HasErrorVariance(r, a)) {
        // No error DOF, or an error of exactly 0 (the columns explain the data): nothing to test against.
        q.kind = PoolQuestionKind::NoTest;
        m.line[0] = r.ErrorDOF < 1 ? "Since error DOF = 0, test for significance "
                                   : "Since error variance = 0, test for significance ";
        m.line[1] = "is not possible.  Pool factors that show ";
        m.line[2] = "smaller percentages of influence P(%).";
    } else if (a.FRatioValue(column) < 1) {
        q.kind = PoolQuestionKind::FBelowOne;
        m.showFactor = true;
        m.line[1] = std::string(26, ' ') + "(F)Ratio < 1" + std::string(13, ' ');
        m.line[2] = "Confidence not computed.  Confidence = 0";
    } else {
        q.kind = PoolQuestionKind::Confidence;
        m.showFactor = true;
        q.confidence = ColumnConfidenceLevel(r, a, column);
        m.line[2] = std::string(16, ' ') + "Confidence Level = " + StrSingle(q.confidence);
    }
    if (m.showFactor) m.factorName = r.FactorName(column);
    a.ColumnConfidence = q.confidence;
    return q;
}

void PoolColumn(ExperimentRecord& r, AnalysisState& a, int column) {
    if (!Poolable(r, column)) return;
    MoveToError(r, a, column);
    ErrorTermsChanged(r, a);
}

bool AutoPoolPossible(const ExperimentRecord& r, const AnalysisState& a) { return HasErrorVariance(r, a); }

PoolMessage AutoPoolRefusalMessage(const ExperimentRecord& r) {
    PoolMessage m;
    m.line[1] = r.ErrorDOF < 1 ? "Since error DOF = 0, test for significance"
                               : "Since error variance = 0, test for significance";
    m.line[3] = "is not possible.  Pool at least one factor";
    m.line[5] = "using the manual pool feature.";
    return m;
}

PoolMessage AutoPoolMinimumPrompt() {
    PoolMessage m;
    m.line[2] = "Enter the minimum Confidence Level(%):";
    m.yesNo = true;
    return m;
}

PoolMessage InvalidConfidenceMessage() {
    PoolMessage m;
    m.line[1] = "That is not a valid Confidence Level!";
    m.line[3] = "Please try another value that is valid,";
    m.line[5] = "or just continue on.";
    return m;
}

AutoPoolOutcome AutoPool(ExperimentRecord& r, AnalysisState& a, double minimum) {
    AutoPoolOutcome out;
    // Checked before the minimum, so a table without error variance is reported as such whatever
    // was typed. The status NoErrorDOF also stands for an error variance of exactly 0.
    if (!AutoPoolPossible(r, a)) {
        out.status = AutoPoolStatus::NoErrorDOF;
        return out;
    }
    if (minimum > 100 || minimum < 0) {
        out.status = AutoPoolStatus::InvalidLevel;
        return out;
    }
    const int nc = std::min<int>(r.NumColumns, kMaxColumns);
    // Each step judges the unpooled columns on the table as it now stands and pools the weakest; the table is
    // computed again before the next step. A factor is never pooled on an F that earlier pooling has made
    // stale, and whichever column comes first is not judged against the smallest error DOF.
    for (;;) {
        int weakest = 0;
        float weakestLevel = 0;
        for (int c = 1; c <= nc; ++c) {
            if (!Poolable(r, c)) continue;
            // With levels of 85 and 97 and two columns at F 0.4 and 0.8, the last two both count
            // as 1.2 and the one at 0.4 goes first. A minimum below 1.2 leaves such columns
            // unpooled.
            const float level = a.FRatioValue(c) >= 1 ? ColumnConfidenceLevel(r, a, c) : kConfidenceAutoCode;
            const bool weaker =
                level < weakestLevel || (level == weakestLevel && a.FRatioValue(c) < a.FRatioValue(weakest));
            if (weakest == 0 || weaker) {
                weakest = c;
                weakestLevel = level;
            }
        }
        // A level equal to the minimum is still pooled. The loop ends because each pass makes one
        // more column fail Poolable.
        if (weakest == 0 || weakestLevel > minimum) break;
        // MoveToError records whatever ColumnConfidence holds, so the chosen column's level is put
        // there first.
        a.ColumnConfidence = weakestLevel;
        MoveToError(r, a, weakest);
        RecomputeAfterPooling(r, a);
        out.pooled.push_back(weakest);
    }
    // Columns were added in order of weakness, for example 5, 2, 7, and are handed back as 2, 5,
    // 7.
    std::sort(out.pooled.begin(), out.pooled.end());
    FillAnovaTable(r, a);
    return out;
}

AutoPoolOutcome AutoPool(ExperimentRecord& r, AnalysisState& a, const std::string& minimumText) {
    // A minimum that is no number is no level at all: refused, not read as 0 or as the number it begins with.
    const Figure minimum = TypedNumber(kAutoPoolMinimumCaption, minimumText);
    if (minimum.refused) {
        AutoPoolOutcome out;
        // Keeps the precedence of the numeric overload: a missing error variance outranks a bad
        // entry, and only the bad entry carries a refusal text.
        out.status = AutoPoolPossible(r, a) ? AutoPoolStatus::InvalidLevel : AutoPoolStatus::NoErrorDOF;
        if (out.status == AutoPoolStatus::InvalidLevel) out.refusal = minimum.message;
        return out;
    }
    return AutoPool(r, a, minimum.value);
}

// Starts from a fresh computation instead of subtracting the pooled sums again, so no rounding
// from earlier pooling remains.
void UnpoolAll(ExperimentRecord& r, AnalysisState& a) {
    ComputeAnova(r, a);
    FillAnovaTable(r, a);
    ClearAnovaPrintRows(r);
}

PoolMessage PoolFactorHint(AnalysisState& a) {
    a.ColumnConfidence = kConfidenceManualCode;
    PoolMessage m;
    m.line[2] = "To manually pool a factor, double click";
    m.line[3] = "on the factor name in the first column.";
    return m;
}

}  // namespace kv
