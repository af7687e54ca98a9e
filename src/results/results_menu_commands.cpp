/*
 * Tests the stored count of results per trial against the limit, so exactly 36 still prints and 37
 * gets the message.
 */
#include "results/results_menu_commands.h"

#include "platform/basic/msgbox.h"
#include "results/results_grid.h"

namespace kv {

std::optional<MenuMessage> ResultsReportRefusal(const ExperimentRecord& r) {
    if (r.NumResultsPerTrial <= kMaxPrintedResults) return std::nullopt;
    return MenuMessage{PrintLimitText(), vbCritical | vbOKOnly, PrintLimitCaption(r.NumResultsPerTrial)};
}

}  // namespace kv
