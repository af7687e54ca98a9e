#pragma once
// The factor report: a ruled table with one row per array column (number, factor name, four level
// descriptions), followed by the project information of the experiment.
#include <string>

#include "platform/basic/table.h"

namespace kv {

class Surface;
struct ExperimentRecord;
struct AppState;

// Prints rows 1..count of `names` and `descriptions` (column, level 1..4) under `title`, then the four
// project texts of r.ProjectInfo that are not empty. Up to 40 rows fit one page; a longer table prints rows
// 1 to 31 and continues with the rest (at most up to row 63) on a page titled `title` + " (cont.)". Project
// information that would run into the page's footer continues on a further page under the same title.
// Goes on past printer failures and ends the document.
void PrintFactors(Surface& p, const ExperimentRecord& r, const AppState& app, int count,
                  const Table<std::string>& names, const Table2<std::string>& descriptions,
                  const std::string& title);

}  // namespace kv
