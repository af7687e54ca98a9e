/*
 * Feeds the transform screen with the expected S/N read from the optimum screen's label, so that
 * it works on the number as displayed.
 */
#include "analysis/screens/OP03OptTransform.h"

#include "analysis/expected_sn.h"
#include "analysis/screens/OP00Optimum.h"

namespace kv {

namespace {

TransformScreenDesign Design() {
    TransformScreenDesign d;
    d.Caption =
        "Transformation of Performance at Optimum Conditions" + std::string(18, ' ') + "(OP03OptTransform)";
    d.Width = 9345;
    d.Height = 7335;
    // The target stands out in white against the grey window.
    d.TargetColor = Qt::white;
    return d;
}

}  // namespace

OP03OptTransform::OP03OptTransform() : TransformScreen(Design()) {}

ExactNumber OP03OptTransform::SourceSN() const {
    auto* optimum = Forms::Find<OP00Optimum>();
    // Without a loaded optimum screen there is no label to read, so an empty number is returned.
    if (!optimum || !optimum->IsLoaded()) return {};
    return ExpectedResultShown(optimum->ExpResLabel->text().toStdString());
}

}  // namespace kv
