#pragma once
// Pooling of ANOVA columns into the error term and the tests of significance that lead to it. The screen asks
// the questions; these functions say which question to ask (with its texts) and apply the answer. After every
// change the numbers (F, S', P, the error share, NumPooled) and the shown table are recomputed, so that the
// optimum, the interval and the graphs read the pooled model.
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "core/experiment_record.h"

namespace kv {

// Codes ColumnConfidence holds until a level is computed.
inline constexpr float kConfidenceManualCode = 1.1f;
inline constexpr float kConfidenceAutoCode = 1.2f;
inline constexpr float kConfidenceFunctionCode = 1.3f;
// F-ratios above this are tested as this value.
inline constexpr double kMaxTestedFRatio = 91;

// A message of the shared message form: line 0 is either Label1's text or, with showFactor, "Factor:" and the
// factor name (drawn dark red); lines 1..5 are Label2..Label6. yesNo: Yes and No buttons, else OK only.
struct PoolMessage {
    bool showFactor = false;
    std::string factorName;
    std::string line[6];
    bool yesNo = false;
};

enum class PoolQuestionKind {
    AlreadyPooled,  // the row is pooled already: notice only
    NoTest,         // error DOF not positive: no test possible, but pooling is offered
    FBelowOne,      // F below 1: no confidence computed
    Confidence,     // the confidence level of the column
};

struct PoolQuestion {
    PoolQuestionKind kind = PoolQuestionKind::NoTest;
    int column = 0;
    float confidence = 0;  // the level (Confidence), else the manual code
    PoolMessage message;
};

// The significance test of a column with a row (a double click on it): sets ColumnConfidence (to the level,
// or the manual code when none is computed) and says what to ask. The test is made only against an error
// variance (error DOF at least 1 and an error that is not 0).
PoolQuestion TestColumnForPooling(const ExperimentRecord& r, AnalysisState& a, int column);

// Pools a column (the answer Yes): its S and DOF go to the error, the error variance is S_e / f_e (none while
// f_e is not positive), the column is marked with the confidence in ColumnConfidence, and F, S', P and the
// table are recomputed. A column without a row or already pooled is left alone.
void PoolColumn(ExperimentRecord& r, AnalysisState& a, int column);

// The confidence of a column against the current error DOF (F above 91 taken as 91); 0 when not computable.
float ColumnConfidenceLevel(const ExperimentRecord& r, AnalysisState& a, int column);

// Automatic pooling.
// An error variance to test against (HasErrorVariance): error DOF positive and an error that is not 0.
bool AutoPoolPossible(const ExperimentRecord& r, const AnalysisState& a);
PoolMessage AutoPoolRefusalMessage(const ExperimentRecord& r);  // when there is none: why
PoolMessage AutoPoolMinimumPrompt();  // the question for the minimum (text box on line 4)
inline const char* const kAutoPoolDefaultMinimum = "90.00";
PoolMessage InvalidConfidenceMessage();  // a minimum outside 0..100
inline constexpr const char* kAutoPoolMinimumCaption = "Minimum Confidence Level (%)";

enum class AutoPoolStatus { NoErrorDOF, InvalidLevel, Done };
struct AutoPoolOutcome {
    AutoPoolStatus status = AutoPoolStatus::Done;
    std::vector<int> pooled;  // columns pooled, in column order
    std::string refusal;      // a typed minimum that is no number: why, naming the box (TypedNumber)
};

// Pools, one at a time, the unpooled column with the lowest confidence while that confidence is at most
// `minimum`; after each, F, S', P and the error terms are computed again, so every column is judged on its F
// against the error as it then stands. A column with F below 1 has no level and counts as the automatic code
// 1.2 (ties go to the smaller F, then to column order). The error variance stays exact. The table shown is
// the computation with the final pooled set; `pooled` lists the columns in column order.
AutoPoolOutcome AutoPool(ExperimentRecord& r, AnalysisState& a, double minimum);
// The same with the typed text of the prompt, read whole: an empty text or one that is no number ("12abc")
// is InvalidLevel with the refusal that names the box, never the number it begins with.
AutoPoolOutcome AutoPool(ExperimentRecord& r, AnalysisState& a, const std::string& minimumText);

// Undoes all pooling: the full computation again, the table as first shown, the stored print texts emptied.
void UnpoolAll(ExperimentRecord& r, AnalysisState& a);

// The notice of the Pool Factor button (sets ColumnConfidence to the manual code).
PoolMessage PoolFactorHint(AnalysisState& a);

}  // namespace kv
