/*
 * Configures the transform screen for the high bound: Design() gives the base class its layout and
 * explanation, and SourceSN reads back from Ana the bound that CmdTransformHigh_Click stored there
 * just before showing the screen.
 */
#include "analysis/screens/OP03CITransfrmH.h"

#include "analysis/analysis_state.h"
#include "core/screens/shared_state.h"

namespace kv {

namespace {

TransformScreenDesign Design() {
    TransformScreenDesign d;
    d.Caption = "Transformation of C.I. in S/N - High Value" + std::string(39, ' ') + "(OP03CITransfrmH)";
    d.Width = 9360;
    d.Height = 7200;
    d.DataRowTop = 600;
    d.NoteTop = 5880;
    d.NoteWidth = 6120;
    d.NoteColor = QColor(64, 0, 0);
    d.Explanation =
        "High S/N Value = Higher \n"
        "Result when QC is BIGGER.\n"
        "\n"
        "High value of S/N means more desirable results and low value of S/N means less desirable results in "
        "all types of quality characteristics. Consequently, the transformed S/N value displays magnitudes "
        "that "
        "are consistent with the quality characteristic. \n";
    d.ExplanationLeft = 6600;
    d.ExplanationWidth = 2415;
    d.ExplanationHeight = 5655;
    return d;
}

}  // namespace

// The base class takes the finished design, so Design() is a free function: no member of this
// class exists yet when it runs.
OP03CITransfrmH::OP03CITransfrmH() : TransformScreen(Design()) {}

// The confidence-interval screen sets the bound before it shows this screen.
ExactNumber OP03CITransfrmH::SourceSN() const { return CarriedSNValue(Ana); }

}  // namespace kv
