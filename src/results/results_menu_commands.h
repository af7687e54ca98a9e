#pragma once
// What the main screen's results items check before they act; the results' screens register the items and
// show what these answer (results/screens/results_menu_commands.cpp).
#include <optional>

#include "core/experiment_record.h"
#include "core/menu_commands.h"

namespace kv {

// Report > Results refuses more samples per trial than the report lays out: the message to show instead of
// printing, or nothing when it may print.
std::optional<MenuMessage> ResultsReportRefusal(const ExperimentRecord& r);

}  // namespace kv
