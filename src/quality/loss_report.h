#pragma once
// The nominal-case loss report: one page of the problem definition, the losses before and after the
// experiment and the savings, from the loss record as the estimate left it.
#include <string>

namespace kv {

class Surface;
struct LossRecord;

void PrintLossNominal(Surface& p, const LossRecord& r, const std::string& currentFileName,
                      const std::string& userInitials);

}  // namespace kv
