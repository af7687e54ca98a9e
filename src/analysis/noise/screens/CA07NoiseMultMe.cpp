#include "analysis/noise/screens/CA07NoiseMultMe.h"

#include "analysis/main_effect_graphs.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/noise/screens/CA07NoiseEffect.h"
#include "analysis/noise/screens/CA07NoiseGraph.h"
#include "analysis/quality_characteristic.h"
#include "core/experiment_record.h"
#include "core/screens/shared_state.h"

namespace kv {

std::string CA07NoiseMultMe::GraphsCaption() const {
    return "Multiple Noise Factor Effect Plots" + std::string(60, ' ') + "Kestrava-4 (CA07NoiseMultMe)";
}

std::vector<int16_t> CA07NoiseMultMe::ListColumns() const { return ListedNoiseColumns(Rec, NoiseAna); }

int CA07NoiseMultMe::LevelRows() const { return NoiseAna.NoiseMaxLevels; }

void CA07NoiseMultMe::BuildSmallChart(ChartModel& m, int column) const {
    BuildSmallEffectChart(m, NoiseEffectLevels(NoiseAna, column), NoiseEffectAxis(NoiseAna),
                          NoiseEffectLabels(Rec, column));
}

std::string CA07NoiseMultMe::ColumnName(int column) const { return Rec.NoiseFactorName(column); }

std::string CA07NoiseMultMe::LevelCellText(int column, int level) const {
    return NoiseAverageText(NoiseAna, column, level);
}

QString CA07NoiseMultMe::QCText() const {
    const std::string qc = AnalysisQCLabel(Rec.QCType, 1);
    return QString::fromStdString(qc.empty() ? "Filename" : "QC type -" + qc);
}

void CA07NoiseMultMe::PrintReport() { PrintNoiseEffectsReport(); }

EffectGraphScreen& CA07NoiseMultMe::FreshGraph() {
    Forms::Unload<CA07NoiseGraph>();
    CA07NoiseGraph& graph = Forms::Get<CA07NoiseGraph>();
    graph.Load();
    return graph;
}

}  // namespace kv
