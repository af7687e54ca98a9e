#pragma once
// The main-effect graphs: a column's level averages as a line over its levels, every column on one value
// axis (the range of all listed averages), and the stepping through the analysed columns.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/graph_common.h"
#include "core/experiment_record.h"

namespace kv {

class ChartModel;

// The level averages of one column as its graphs draw them: the average at each level 1..4 and whether the
// level has trials (a level without trials gets no point, a real average of 0 does).
struct EffectLevels {
    double Average[kMaxLevels + 1] = {};
    bool Present[kMaxLevels + 1] = {};
};

// The texts around an effect graph: the factor's name (trimmed for the titles), its column, the title's
// words before the name, the file name of the date-and-file line and the value axis's title.
struct EffectChartLabels {
    std::string Name;
    int Column = 0;
    std::string TitleLead = "Average Effects of ";
    std::string FileName;
    std::string ValueTitle;
};

// What an effect graph screen lists: the columns in column order, each with its levels, the texts around
// its graph and the values its panel lists ("" for an absent level), all on one value axis; and the level
// rows the multiple graphs' grid shows.
struct EffectColumn {
    int Number = 0;
    EffectLevels Levels;
    EffectChartLabels Labels;
    std::string LevelText[kMaxLevels + 1];
};
struct EffectListing {
    std::vector<EffectColumn> Columns;
    std::pair<double, double> Axis;
    int LevelRows = 2;
    // The entry after (1) or before (-1) entry k, round the end.
    size_t Step(size_t k, int step) const;
};
// A listing of `columns`, each described by the three functions (the level text asked for present levels).
EffectListing ListEffects(const std::vector<int16_t>& columns, std::pair<double, double> axis, int levelRows,
                          const std::function<EffectLevels(int)>& levels,
                          const std::function<EffectChartLabels(int)>& labels,
                          const std::function<std::string(int, int)>& levelText);
// The analysed control-factor columns with their level averages.
EffectListing MainEffectListing(const ExperimentRecord& r, const AnalysisState& a);

// The line graph of one column's effects on the shared axis [bottom, top]: a point at the average of every
// present level, labelled by its level number, joined by a line, with the dashed mean line. Answers the
// number of levels plotted.
int BuildEffectChart(ChartModel& m, const EffectLevels& levels, std::pair<double, double> axis,
                     const EffectChartLabels& labels, const std::string& date);
// The small graph of a column among several: points at the averages, the name as its title.
void BuildSmallEffectChart(ChartModel& m, const EffectLevels& levels, std::pair<double, double> axis,
                           const EffectChartLabels& labels);

// The value axis every main-effect graph shares: the listed averages' range widened by a fifth each way.
std::pair<double, double> MainEffectAxis(const AnalysisState& a);

}  // namespace kv
