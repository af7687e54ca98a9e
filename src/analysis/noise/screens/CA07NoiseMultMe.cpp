#include "analysis/noise/screens/CA07NoiseMultMe.h"

#include "analysis/noise/noise_effects.h"
#include "analysis/noise/screens/CA07NoiseEffect.h"
#include "analysis/noise/screens/CA07NoiseGraph.h"
#include "analysis/quality_characteristic.h"
#include "core/experiment_record.h"
#include "core/screens/shared_state.h"

namespace kv {

namespace {
QString NoiseQCText() {
    const std::string qc = AnalysisQCLabel(Rec.QCType, 1);
    return QString::fromStdString(qc.empty() ? "Filename" : "QC type -" + qc);
}
}  // namespace

// The help of these graphs is that of the noise effects screen they were opened from.
CA07NoiseMultMe::CA07NoiseMultMe()
    : EffectMultiGraphScreen(
          {"Multiple Noise Factor Effect Plots" + std::string(60, ' ') + "Kestrava-4 (CA07NoiseMultMe)",
           "&OK", [] { return NoiseEffectListing(Rec, NoiseAna); }, NoiseQCText,
           [] { return QString("Data type - Average Noise Effects"); }, 0, PrintNoiseEffectsReport,
           FreshGraphScreen<CA07NoiseGraph>}) {}

}  // namespace kv
