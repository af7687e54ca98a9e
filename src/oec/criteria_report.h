#pragma once
// The printed "Overall Evaluation Criteria": on every page the criteria table and under it the readings, one
// line per trial and sample with the reading of every criterion and the sample's evaluation value.
#include <cstdint>
#include <string>

#include "core/experiment_record.h"
#include "platform/basic/table.h"

namespace kv {

class Surface;

struct CriteriaReportInput {
    const Table<OECCriterionRec>* criteria = nullptr;  // 1..9
    const Table3<std::string>* readings = nullptr;     // (criterion, sample, trial)
    const Table2<std::string>* results = nullptr;      // (sample, trial)
    int numCriteria = 0;                               // criteria 1..N are printed, used or not
    int numTrials = 0;
    int resultsPerTrial = 0;
    std::string currentFileName, userInitials;  // the page footer
};

// Readings lines that fit under the criteria table of N criteria: 36, 35, 33, ... 23 for N = 0 to 9.
int CriteriaReportLinesPerPage(int numCriteria);

// Prints the whole report as one document (EndDoc included).
void PrintOECReport(Surface& printer, const CriteriaReportInput& in);

}  // namespace kv
