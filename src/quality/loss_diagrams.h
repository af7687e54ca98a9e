#pragma once
// The loss function diagrams: L(y) = K (y - m)^2 over the tolerance band, with the two limits and the target
// as vertical lines. Each diagram writes its assumptions into the loss record as it is built.
#include <string>

#include "platform/chart/chart_model.h"

namespace kv {

struct LossRecord;

struct NominalLossDiagram {
    ChartModel Chart;
    std::string MaxLoss;     // "Assumed Cost of Rejection = $ 45"
    std::string BeforeLoss;  // "Before-Experiment Loss =  13.2"
    std::string AfterLoss;   // "After--Experiment Loss =  8.1"
    std::string Assumption;  // what was assumed for a rejection cost of 0.01 or less, else empty
};
// A rejection cost of 0.01 or less is taken as ten times the general case's current loss.
NominalLossDiagram BuildNominalLossDiagram(LossRecord& r, const std::string& dateText);

struct GeneralLossDiagram {
    ChartModel Chart;
    std::string CurrentLoss;  // "Loss at Current status = $ 5/Unit"
    std::string CurrentSN;    // "S/N at Current performance = -20.7"
};
// The tolerance is taken as the current root-mean-square deviation, the target as 30 tolerances, and K
// follows from the current loss; all three go into the record.
GeneralLossDiagram BuildGeneralLossDiagram(LossRecord& r, const std::string& dateText);

// The x range of a diagram drawn between whole numbers near lo and hi (halves to the even one). Where the
// whole numbers would squeeze the band to less than three quarters of its width (a tolerance of 0.3 about
// 70 gives 70 to 70), the exact bounds stand.
struct WholeRange {
    double Lo = 0, Hi = 0;
};
WholeRange WholeNumberRange(double lo, double hi);

}  // namespace kv
