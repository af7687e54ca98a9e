#pragma once
// The one-page reports of the variation and capability record: the variation reduction data of the
// diagram, and the loss and capability statistics of the calculator. Each prints what the record holds,
// on a page of its own, and answers false (with the printer's reason) when the printer could not take it;
// a document a failure interrupted is closed, never left open for the next report.
#include <string>

#include "quality/variation_record.h"

namespace kv {

class Surface;

struct ReportPage {
    std::string fileName;  // the open experiment's, for the footer
    std::string initials;
};

// Which of the loss and capability figures stand; the others print as "Not Calculated".
struct CapabilityShown {
    bool sigma = true, cp = true;
};

bool PrintVariationData(Surface& p, const VariationRecord& v, const ReportPage& page, std::string* failure);
bool PrintLossCapability(Surface& p, const VariationRecord& v, const CapabilityShown& shown,
                         const ReportPage& page, std::string* failure);

}  // namespace kv
