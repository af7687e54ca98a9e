// The results screen's Transform Data, Graph Results and Print buttons lead to the transformation chooser,
// the result range graph and the results report.
#include "results/screens/CA01ResultGraph.h"
#include "results/screens/RE01Resgrid.h"
#include "results/screens/RT01TransSel.h"
#include "results/screens/results_printing.h"

namespace kv {
namespace {

[[maybe_unused]] const bool installed = [] {
    SetResultsGridCommands({[] { Forms::Get<RT01TransSel>().Show(vbModal); },
                            [] { Forms::Get<CA01ResultGraph>().Show(vbModal); },
                            [] { PrintResultsReport(); }});
    return true;
}();

}  // namespace
}  // namespace kv
