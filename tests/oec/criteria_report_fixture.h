#pragma once
// A filled criteria report: N criteria, each trial's samples with a reading of every criterion and a result;
// shared by the report's engine tests and its PDF case.
#include <string>

#include "core/experiment_record.h"
#include "oec/criteria_report.h"
#include "platform/basic/table.h"

namespace kv::test {

struct CriteriaReportData {
    Table<OECCriterionRec> criteria{1, kMaxCriteria};
    Table3<std::string> readings{1, kMaxCriteria, 1, kMaxSamples, 1, kMaxTrials};
    Table2<std::string> results{1, kMaxSamples, 1, kMaxTrials};
    CriteriaReportInput in;
    CriteriaReportData(int n, int trials, int samples) {
        for (int k = 1; k <= n; ++k) criteria(k) = {1, "Crit" + std::to_string(k), 0, 10, 1, 100.0f / n};
        for (int t = 1; t <= trials; ++t)
            for (int s = 1; s <= samples; ++s) {
                for (int k = 1; k <= n; ++k) readings(k, s, t) = std::to_string((t + s + k) % 10);
                results(s, t) = std::to_string(t * 10 + s);
            }
        in = {&criteria, &readings, &results, n, trials, samples, "oec.kvw", "JQS"};
    }
};

}  // namespace kv::test
