#include "analysis/screens/ME01MultMe.h"

#include "analysis/analysis_state.h"
#include "analysis/level_averages.h"
#include "analysis/main_effect_graphs.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/ME01MEGraph.h"
#include "analysis/screens/analysis_graph_support.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"

namespace kv {

std::string ME01MultMe::GraphsCaption() const {
    return "Multiple Graphs of Main Effects" + std::string(60, ' ') + "Kestrava-4 (ME01MultMe)";
}

std::vector<int16_t> ME01MultMe::ListColumns() const { return ListedColumns(Rec, Ana); }

int ME01MultMe::LevelRows() const { return Rec.MaxLevels; }

void ME01MultMe::BuildSmallChart(ChartModel& m, int column) const {
    BuildSmallMainEffectChart(m, Rec, Ana, column);
}

std::string ME01MultMe::ColumnName(int column) const { return Rec.FactorName(column); }

std::string ME01MultMe::LevelCellText(int column, int level) const {
    return LevelPresent(Ana, column, level) ? Str(FlooredAverage(Rec.LevelAverage(column, level)))
                                            : std::string();
}

QString ME01MultMe::QCText() const { return "QC type -" + AnalysisQCCaption(); }

QString ME01MultMe::DataText() const { return "Data type -" + AnalysisDataTypeCaption(); }

int32_t ME01MultMe::HelpContext() const { return help::ME01MEGraph; }

void ME01MultMe::PrintReport() { PrintMainEffectsReport(true); }

EffectGraphScreen& ME01MultMe::FreshGraph() {
    Forms::Unload<ME01MEGraph>();
    ME01MEGraph& graph = Forms::Get<ME01MEGraph>();
    graph.Load();
    return graph;
}

}  // namespace kv
