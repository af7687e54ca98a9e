#include "analysis/screens/ME01MEGraph.h"

#include "analysis/analysis_state.h"
#include "analysis/level_averages.h"
#include "analysis/main_effect_graphs.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/analysis_graph_support.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/datetime.h"

namespace kv {

std::string ME01MEGraph::GraphCaption() const {
    return "Main Effect Graph" + std::string(60, ' ') + "Kestrava-4 (ME01MEGraph)";
}

// The graph steps only through analysed columns.
int ME01MEGraph::StepColumn(int column, int step) const { return StepAnalysedColumn(Rec, Ana, column, step); }

int ME01MEGraph::LastColumn() const { return Rec.NumColumns; }

int ME01MEGraph::BuildChart(ChartModel& m, int column) const {
    return BuildMainEffectChart(m, Rec, Ana, column, ShortDateText());
}

bool ME01MEGraph::LevelShown(int column, int level) const { return LevelPresent(Ana, column, level); }

std::string ME01MEGraph::LevelText(int column, int level) const {
    return Str(FlooredAverage(Rec.LevelAverage(column, level)));
}

QString ME01MEGraph::DataCaption() const { return AnalysisDataTypeCaption(); }

int32_t ME01MEGraph::HelpContext() const { return help::ME01MEGraph; }

Form* ME01MEGraph::OpenedFrom() const { return Forms::Find<ME00MainEffectScreen>(); }

}  // namespace kv
