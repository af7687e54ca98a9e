#pragma once
// The loss function diagrams: L(y) = K (y - m)^2 over the tolerance band, with the two limits and the target
// as vertical lines. A diagram reads the loss record and never writes it: what it assumes is for the drawing
// only, and is labelled as assumed.
#include <string>

#include "platform/chart/chart_model.h"

namespace kv {

struct LossRecord;

struct NominalLossDiagram {
    ChartModel Chart;
    std::string MaxLoss;     // "Cost of Rejection = $ 45"
    std::string BeforeLoss;  // "Before-Experiment Loss =  13.2"
    std::string AfterLoss;   // "After--Experiment Loss =  8.1"
    std::string Assumption;  // what was assumed for a rejection cost of 0.01 or less, else empty
};
// A rejection cost of 0.01 or less is taken, for the drawing, as ten times the general case's current loss
// when there is one; the curve then reaches that cost at the limits.
NominalLossDiagram BuildNominalLossDiagram(const LossRecord& r, const std::string& dateText);

struct GeneralLossDiagram {
    ChartModel Chart;
    std::string CurrentLoss;  // "Loss at Current status = $ 5/Unit"
    std::string CurrentSN;    // "S/N at Current performance = -20.7"
};
// The tolerance is taken as the current root-mean-square deviation and the target as 30 tolerances; K is the
// general estimate's, from the current loss.
GeneralLossDiagram BuildGeneralLossDiagram(const LossRecord& r, const std::string& dateText);

// The x range of a diagram drawn between whole numbers near lo and hi (halves to the even one). Where the
// whole numbers would squeeze the band to less than three quarters of its width (a tolerance of 0.3 about
// 70 gives 70 to 70), the exact bounds stand.
struct WholeRange {
    double Lo = 0, Hi = 0;
};
WholeRange WholeNumberRange(double lo, double hi);

}  // namespace kv
