#pragma once
// The results report printed on the program's printer, from the results screen's Print button and from the
// main screen's Report menu.
namespace kv {

void PrintResultsReport();

}  // namespace kv
