/*
 * Configures the transform screen for the low bound: Design() is handed to the base class at
 * construction, and SourceSN takes the number from Ana, the same place the high-bound screen
 * reads, so the bound must be stored there before each showing.
 */
#include "analysis/screens/OP03CITransfrmL.h"

#include "analysis/analysis_state.h"
#include "core/screens/shared_state.h"

namespace kv {

namespace {

TransformScreenDesign Design() {
    // NoteColor is not set here, unlike for the high bound, so the note keeps the default colour
    // of TransformScreenDesign.
    TransformScreenDesign d;
    d.Caption = "Transformation of C.I. in S/N - Low Value" + std::string(29, ' ') + "(OP03CITransfrmL)";
    d.Width = 9405;
    d.Height = 7290;
    d.DataRowTop = 600;
    d.NoteTop = 6000;
    d.NoteWidth = 6120;
    d.Explanation =
        "Low S/N Value = Higher Result when QC is SMALLER\n"
        "\n"
        "High value of S/N means \n"
        "more desirable results and \n"
        "low value of S/N means less \n"
        "desirable results in all types \n"
        "of quality characteristics. \n"
        "Consequently, the \n"
        "transformed S/N value \n"
        "displays magnitudes that are \n"
        "consistent with the quality \n"
        "characteristic. \n";
    d.ExplanationLeft = 6480;
    d.ExplanationWidth = 2655;
    d.ExplanationHeight = 5775;
    return d;
}

}  // namespace

OP03CITransfrmL::OP03CITransfrmL() : TransformScreen(Design()) {}

// The confidence-interval screen sets the bound before it shows this screen.
ExactNumber OP03CITransfrmL::SourceSN() const { return CarriedSNValue(Ana); }

}  // namespace kv
