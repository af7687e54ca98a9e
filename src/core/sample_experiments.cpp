/*
 * Fills a blank experiment record with one of four worked example experiments, using tables
 * compiled into the program. Each builder resets the record first, then writes the inner array
 * with its factors, the project texts and the results, and ends by setting the column status. The
 * first two copy their measured results from a table, while the third computes readings from a
 * slope and a drift, and the fourth weighs three criteria into one value per sample. The tables
 * here count from 0 and go trial by column; the record counts from 1 and is addressed column or
 * sample first, then trial. A list at the end pairs each builder with a file name.
 */
#include "core/sample_experiments.h"

#include <cmath>

#include "core/experiment_file.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

// The two-level array of eight trials, and the three-level array of nine.
constexpr int kL8[8][7] = {{1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2, 2}, {1, 2, 2, 1, 1, 2, 2},
                           {1, 2, 2, 2, 2, 1, 1}, {2, 1, 2, 1, 2, 1, 2}, {2, 1, 2, 2, 1, 2, 1},
                           {2, 2, 1, 1, 2, 2, 1}, {2, 2, 1, 2, 1, 1, 2}};
// Rows are trials, columns are factors, and the entries are level numbers from 1 to 3.
constexpr int kL9[9][4] = {{1, 1, 1, 1}, {1, 2, 2, 2}, {1, 3, 3, 3}, {2, 1, 2, 3}, {2, 2, 3, 1},
                           {2, 3, 1, 2}, {3, 1, 3, 2}, {3, 2, 1, 3}, {3, 3, 2, 1}};
// Serves twice: as the outer array of the molding example and as the inner array of the coating
// example.
constexpr int kL4[4][3] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}};

// A factor with fewer than four levels leaves the remaining pointers null, which SetInner relies
// on.
struct Factor {
    const char* name;
    const char* levels[4];
};

// Has to run before a builder assigns anything, so that its values go onto a record already reset.
void Start(ExperimentRecord& r) {
    r.EditMode.clear();
    ResetForRead(r);
}

// Both sizes are deduced from the arguments, so a factor list whose length differs from the
// array's column count does not compile. The indexes swap on the way: array[3][1], which is 2 in
// the eight-trial array, lands in InnerArray(2, 4).
template <size_t Rows, size_t Cols>
void SetInner(ExperimentRecord& r, const int (&array)[Rows][Cols], const Factor (&factors)[Cols]) {
    r.NumTrials = Rows;
    r.NumColumns = Cols;
    for (size_t c = 0; c < Cols; ++c) {
        r.FactorName(int(c) + 1) = factors[c].name;
        // All four descriptions are written for every factor. A null pointer must become an empty
        // text here, because a string cannot be made from null.
        for (int l = 0; l < 4; ++l)
            r.LevelDesc(int(c) + 1, l + 1) = factors[c].levels[l] ? factors[c].levels[l] : "";
        for (size_t t = 0; t < Rows; ++t) r.InnerArray(int(c) + 1, int(t) + 1) = uint8_t(array[t][c]);
    }
}

// The order of the arguments is the order of the slots, 1 to 4.
void SetProject(ExperimentRecord& r, const char* title, const char* notes, const char* quality,
                const char* aim) {
    r.ProjectInfo(1) = title;
    r.ProjectInfo(2) = notes;
    r.ProjectInfo(3) = quality;
    r.ProjectInfo(4) = aim;
}

// Sets the number of results per trial from the table's width, but not the number of trials: the
// table needs as many rows as the array given to SetInner. Samples are stored from 1, since sample
// 0 holds analysis values.
template <size_t Rows, size_t Cols>
void SetResults(ExperimentRecord& r, const float (&results)[Rows][Cols]) {
    r.NumResultsPerTrial = Cols;
    for (size_t t = 0; t < Rows; ++t)
        for (size_t s = 0; s < Cols; ++s) r.ResultData(int(s) + 1, int(t) + 1) = results[t][s];
}

}  // namespace

// Column 3 is kept for the interaction of columns 1 and 2. This fits the eight-trial array, where
// column 3 is 1 when the first two levels are equal and 2 when they differ.
void BuildPistonExperiment(ExperimentRecord& r) {
    Start(r);
    static const Factor factors[7] = {
        {"Ring Material", {"Cast Iron", "Steel"}}, {"Bore Honing", {"Standard", "Plateau"}},
        {"INTER COLS 1 X 2", {"*INTER*"}},         {"Oil Grade", {"5W-30", "10W-40"}},
        {"Ring Tension", {"Low", "High"}},         {"Ring Coating", {"Chrome", "Moly"}},
        {"COLUMN UNUSED", {"*UNUSED*"}},
    };
    SetInner(r, kL8, factors);
    // Must follow SetInner, which has just filled column 7 with the array's levels.
    for (int t = 1; t <= 8; ++t) r.InnerArray(7, t) = 0;  // the unused column holds no levels
    SetProject(r, "Piston Ring Wear Reduction", "Engine bench tests of 200 hours - R. Okafor",
               "Top ring radial wear in micrometres (smaller is better)",
               "Find the ring and bore settings that halve top ring wear");
    static const float wear[8][3] = {{24.6f, 25.9f, 23.8f}, {21.3f, 22.0f, 20.7f}, {19.8f, 18.9f, 20.5f},
                                     {16.2f, 17.1f, 15.8f}, {20.4f, 21.6f, 19.9f}, {18.7f, 17.6f, 18.1f},
                                     {14.9f, 15.6f, 14.2f}, {12.8f, 13.5f, 12.1f}};
    SetResults(r, wear);
    SetColumnStatusForDefault(r);
}

// Crosses nine inner trials with four outer rows, so each trial has four results. The width of the
// results table and the outer row count must change together.
void BuildMoldingExperiment(ExperimentRecord& r) {
    Start(r);
    static const Factor factors[4] = {
        {"Melt Temperature", {"220 C", "235 C", "250 C"}},
        {"Mold Temperature", {"40 C", "60 C", "80 C"}},
        {"Hold Pressure", {"40 MPa", "60 MPa", "80 MPa"}},
        {"Cooling Time", {"10 s", "15 s", "20 s"}},
    };
    SetInner(r, kL9, factors);
    SetProject(r, "Housing Shrinkage on Press Line 2", "Glass-filled PA66 housings - M. Lindqvist",
               "Linear shrinkage in percent (nominal 1.30 is best)",
               "Make shrinkage robust to resin lot and humidity");
    // Noise factors are held padded, as the reader leaves them.
    static const char* noise[3][3] = {
        {"Resin Lot", "Lot A", "Lot B"}, {"Humidity", "Dry", "Humid"}, {"Press", "Press 1", "Press 2"}};
    r.NumOuterTrials = 4;
    r.NumOuterRowsStored = 4;
    r.NumOuterColumns = 3;
    r.OuterArrayName = "L4";
    for (int c = 1; c <= 3; ++c) {
        r.NoiseFactorName(c) = PadOrCut(noise[c - 1][0], 17);
        r.NoiseLevelDesc(c, 1) = PadOrCut(noise[c - 1][1], 9);
        r.NoiseLevelDesc(c, 2) = PadOrCut(noise[c - 1][2], 9);
        r.NoiseLevelDesc(c, 3) = PadOrCut("", 9);
        r.NoiseLevelDesc(c, 4) = PadOrCut("", 9);
        // Turns the table to column first, as SetInner does: kL4[1][2], a 2, goes to OuterArray(3,
        // 2).
        for (int row = 1; row <= 4; ++row) r.OuterArray(c, row) = uint8_t(kL4[row - 1][c - 1]);
    }
    static const float shrink[9][4] = {
        {1.62f, 1.71f, 1.58f, 1.80f}, {1.48f, 1.55f, 1.44f, 1.63f}, {1.39f, 1.52f, 1.35f, 1.57f},
        {1.41f, 1.49f, 1.37f, 1.58f}, {1.30f, 1.36f, 1.27f, 1.41f}, {1.52f, 1.66f, 1.47f, 1.72f},
        {1.28f, 1.38f, 1.25f, 1.44f}, {1.45f, 1.51f, 1.40f, 1.59f}, {1.21f, 1.29f, 1.18f, 1.35f}};
    SetResults(r, shrink);
    SetColumnStatusForDefault(r);
}

void BuildSensorExperiment(ExperimentRecord& r) {
    Start(r);
    static const Factor factors[4] = {
        {"Diaphragm Thick", {"0.20 mm", "0.25 mm", "0.30 mm"}},
        {"Gauge Position", {"Centre", "Mid", "Edge"}},
        {"Bond Adhesive", {"Epoxy A", "Epoxy B", "Cyanoacr"}},
        {"Cure Temperature", {"80 C", "100 C", "120 C"}},
    };
    SetInner(r, kL9, factors);
    SetProject(r, "Pressure Sensor Linearity", "Bench calibration rig 3 - A. Moreau",
               "Output voltage proportional to applied pressure",
               "Raise sensitivity and cut temperature drift");
    r.NumSignalLevels = 3;
    r.NumNoiseLevels = 2;
    r.NumResultsPerCell = 2;
    // The two lists get their bounds here, before the elements are assigned below.
    r.SignalValue.ReDim(1, 3);
    r.NoiseLevelName.ReDim(1, 2);
    const double pressure[3] = {10, 20, 30};
    for (int i = 1; i <= 3; ++i) r.SignalValue(i) = pressure[i - 1];
    r.NoiseLevelName(1) = "Cold -20 C";
    r.NoiseLevelName(2) = "Hot 85 C";
    r.SignalName = "Applied pressure (kPa)";
    r.NoiseName = "Ambient temperature";
    r.DCSymptom = "Reading drifts when the housing warms";
    r.DCResponse = "Bridge output (mV)";
    r.DCIntent = "Output follows pressure";
    r.DCPerceived = "Steady and accurate gauge reading";
    r.DCSystem = "Strain gauge pressure sensor";
    r.DCEquationType = 1;
    r.DCResultsFlag = -1;
    // 3 signal levels x 2 noise levels x 2 results per cell; the index j below must run over
    // exactly this many samples.
    r.NumResultsPerTrial = 12;
    // Sensitivity per trial (mV/kPa) and a temperature drift that grows with pressure.
    static const double slope[9] = {2.05, 1.96, 1.83, 2.21, 2.12, 1.90, 2.34, 2.02, 2.17};
    static const double drift[9] = {0.060, 0.045, 0.080, 0.030, 0.050, 0.070, 0.025, 0.055, 0.035};
    for (int t = 1; t <= 9; ++t)
        for (int s = 1; s <= 3; ++s)
            for (int n = 1; n <= 2; ++n)
                for (int k = 1; k <= 2; ++k) {
                    const double m = pressure[s - 1];
                    // The cold condition lowers the reading and the hot one raises it, and the
                    // second repeat reads 0.12 higher. In trial 1 at 10 kPa, 20.5 less 0.6 gives
                    // 19.90 and then 20.02; the gap between cold and hot is 1.2 there and 3.6 at
                    // 30 kPa.
                    const double y =
                        slope[t - 1] * m + (n == 1 ? -1 : 1) * drift[t - 1] * m + (k == 2 ? 0.12 : 0);
                    // Repeats run fastest, then noise, then signal: s=1, n=1, k=1 gives 1, s=2,
                    // n=1, k=2 gives 6, and s=3, n=2, k=2 gives 12.
                    const int j = ((s - 1) * 2 + (n - 1)) * 2 + k;
                    r.ResultData(j, t) = float(std::round(y * 100) / 100);
                }
    SetColumnStatusForDefault(r);
}

void BuildCoatingExperiment(ExperimentRecord& r) {
    Start(r);
    static const Factor factors[3] = {
        {"Spray Distance", {"200 mm", "300 mm"}},
        {"Paint Viscosity", {"18 s", "24 s"}},
        {"Flash-off Time", {"5 min", "10 min"}},
    };
    SetInner(r, kL4, factors);
    SetProject(r, "Bumper Paint Finish", "Robot cell B - two panels per trial - K. Sato",
               "Overall evaluation of gloss adhesion and orange peel (bigger is better)",
               "Best combined finish without extra booth time");
    // Worst may be greater than best, as for the third criterion, where a smaller reading is
    // better and qc is 2 instead of 1. The weights add up to 100, so an evaluation runs from 0 to
    // 100.
    struct Criterion {
        const char* name;
        float worst, best;
        uint8_t qc;
        float weight;
    };
    static const Criterion criteria[3] = {{"Gloss (GU at 20 deg)", 60, 95, 1, 40},
                                          {"Adhesion (MPa)", 2, 8, 1, 35},
                                          {"Orange peel rating", 9, 1, 2, 25}};
    static const float readings[4][2][3] = {{{78, 5.1f, 6}, {81, 5.4f, 5}},
                                            {{86, 6.2f, 4}, {84, 6.0f, 4}},
                                            {{72, 4.4f, 7}, {70, 4.9f, 6}},
                                            {{90, 7.1f, 3}, {88, 6.8f, 3}}};
    r.OECActive = -1;
    r.NumCriteria = 3;
    for (int k = 1; k <= 3; ++k) {
        OECCriterionRec& cr = r.OECCriterion(k);
        cr.Used = 1;
        cr.Description = criteria[k - 1].name;
        cr.Worst = criteria[k - 1].worst;
        cr.Best = criteria[k - 1].best;
        cr.QC = criteria[k - 1].qc;
        cr.Weight = criteria[k - 1].weight;
    }
    r.NumResultsPerTrial = 2;
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 2; ++s) {
            float sum = 0;
            for (int k = 1; k <= 3; ++k) {
                const Criterion& c = criteria[k - 1];
                const float reading = readings[t - 1][s - 1][k - 1];
                const double y = DecimalOfSingle(reading);
                // Taking sizes without sign lets one formula serve both directions, provided
                // readings stay between worst and best. Trial 1, sample 1 scores 18/35 x 40 =
                // 20.57, 3.1/6 x 35 = 18.08 and 3/8 x 25 = 9.375. The sum, about 48.0298, is cut
                // to 48.02, where rounding would give 48.03.
                const double range = std::fabs(c.best - c.worst);
                // Every criterion scores from 0 at its worst value to its weight at its best.
                sum = float(sum + c.weight * std::fabs(y - c.worst) / range);
                // The raw reading is kept as text beside the evaluation, addressed by criterion,
                // sample and trial.
                r.OECReadings(k, s, t) = CStrSingle(reading);
            }
            // The evaluation's value: the sum cut to two decimals on the decimal the single shows.
            r.ResultData(s, t) = float(CutToDecimals(DecimalOfSingle(sum), 2));
        }
    SetColumnStatusForDefault(r);
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Listing an example builds nothing; its builder has to be called with a record.
const std::vector<SampleExperiment>& SampleExperiments() {
    static const std::vector<SampleExperiment> samples = {
        {kSampleExperimentName, BuildPistonExperiment},
        {"Molding.kvw", BuildMoldingExperiment},
        {"Sensor.kvw", BuildSensorExperiment},
        {"Coating.kvw", BuildCoatingExperiment},
    };
    return samples;
}

}  // namespace kv
