/*
 * Gives the shared transform screen its layout and the number to transform, which is read back
 * from the text the estimate screen shows.
 */
#include "analysis/screens/Op02EstTransform.h"

#include "analysis/expected_sn.h"
#include "analysis/screens/Op01Estimate.h"

namespace kv {

namespace {

TransformScreenDesign Design() {
    TransformScreenDesign d;
    d.Caption =
        "Transformation of Estimated Conditions" + std::string(30, ' ') + "Kestrava-4 (Op02EstTransform)";
    d.Width = 9360;
    d.Height = 6390;
    d.DataRowTop = 600;
    d.QCCaptionLeft = 3600;
    d.QCLabelLeft = 4560;
    d.FileColor = QColor(255, 0, 0);
    d.ButtonsHelpBeforePrint = true;
    d.HasNote = false;
    return d;
}

}  // namespace

Op02EstTransform::Op02EstTransform() : TransformScreen(Design()) {}

// The estimate form may be absent or unloaded, and its label must not be touched then; a default
// ExactNumber is returned instead.
ExactNumber Op02EstTransform::SourceSN() const {
    auto* estimate = Forms::Find<Op01Estimate>();
    if (!estimate || !estimate->IsLoaded()) return {};
    return ExpectedResultShown(estimate->ExpResLabel->text().toStdString());
}

}  // namespace kv
