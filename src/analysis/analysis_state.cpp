/*
 * Sizes the analysis's tables once, at construction, for the largest design rather than the
 * current one, with indexes from 1.
 */
#include "analysis/analysis_state.h"

namespace kv {

AnalysisState::AnalysisState() {
    OuterRunSum.ReDim(1, kMaxTrials);
    TrialValueHeld.ReDim(1, kMaxTrials);
    AnalysisResults.ReDim(1, kMaxSamples, 1, kMaxTrials);
    LevelCount.ReDim(1, kMaxColumns, 1, kMaxLevels);
    LevelMeanExact.ReDim(1, kMaxColumns, 1, kMaxLevels);
    ColumnLevels.ReDim(1, kMaxColumns);
    ColumnAnalysed.ReDim(1, kMaxColumns);
    MainEffectsDifferenceText.ReDim(1, kMaxColumns);
    ColumnDOF.ReDim(1, kMaxColumns);
    VarValue.ReDim(1, kMaxColumns);
    FRatioValue.ReDim(1, kMaxColumns);
    PureValue.ReDim(1, kMaxColumns);
    PoolConfidence.ReDim(1, kMaxColumns);
    // FillAnovaTable blanks the unused rows up to kMaxColumns, however few columns the design has,
    // so this bound cannot shrink.
    AnovaTable.ReDim(1, kMaxColumns);
}

}  // namespace kv
