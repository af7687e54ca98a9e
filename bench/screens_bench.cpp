// What a user waits for on the screens, on the offscreen platform with an L81 of 120 samples per trial: one
// report page into a PDF beside an empty page into a PDF, and loading each analysis screen (results grid,
// main effects, ANOVA, optimum) beside an empty dialog shown. Questions a screen asks are answered at once
// with its first button, so that nothing waits on a user.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <functional>

#include "analysis/analysis_state.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "analysis/trial_values.h"
#include "bench_fixture.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/screens/shared_state.h"
#include "design/factor_report.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/screens/RE01Resgrid.h"

namespace {

using namespace kv;

QTemporaryDir* g_scratch = nullptr;

void Pump() { QCoreApplication::processEvents(); }

// The L81 with 120 results per trial, analysed by averages, in the program's record.
void PrepareLargestExperiment() {
    Rec = ExperimentRecord();
    Ana = AnalysisState();
    bench::BuildArray(Rec, 3, 4);
    Rec.CurrentArrayName = "L81";
    for (int c = 1; c <= Rec.NumColumns; ++c) {
        Rec.LevelDesc(c, 2) = "Mid";
        Rec.LevelDesc(c, 3) = "High";
    }
    SetColumnStatusForDefault(Rec);
    Rec.NumResultsPerTrial = kMaxSamples;
    for (int t = 1; t <= Rec.NumTrials; ++t)
        for (int s = 1; s <= kMaxSamples; ++s)
            Rec.ResultData(s, t) = static_cast<float>(50 + 3 * Rec.InnerArray(1, t) - Rec.InnerArray(2, t) +
                                                      0.5 * Rec.InnerArray(5, t) + std::sin(7.0 * t + s));
    Rec.CurrentFileName = "Largest.kvw";
    Rec.SavePath = g_scratch->path().toStdString() + "/";
    Rec.EditMode = "EDIT";
    Rec.ExperimentKind = 1;
    Rec.QCType = kQCSmaller;
    Rec.DataType = 1;
    Rec.StandardAnalysis = -1;
    Rec.AnalysisReady = -1;
    ComputeTrialValues(Rec, Ana, kQCSmaller);
}

double Seconds(std::chrono::steady_clock::time_point start, int64_t iterations) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(iterations);
}

// The floor of a screen: an empty dialog shown and hidden.
double EmptyDialogSeconds() {
    QDialog d;
    return bench::FloorSeconds(
        [&] {
            d.show();
            Pump();
            d.hide();
        },
        20);
}

// Times showing a screen afresh (loaded, shown, events handled) and unloading it again.
template <class F>
void RunScreen(benchmark::State& state, const std::function<void()>& before = {}) {
    PrepareLargestExperiment();
    if (before) before();
    const double floor = EmptyDialogSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        F& f = Forms::Get<F>();
        f.Show();
        Pump();
        f.Unload();
        Pump();
    }
    bench::ReportAgainstFloor(state, Seconds(start, state.iterations()), floor);
    Forms::DestroyAll();
}

// The screens before one in the analysis chain, shown once so that what it reads is there.
template <class F>
void ShowOnce() {
    Forms::Get<F>().Show();
    Pump();
}

void BM_ResultsGridLoad(benchmark::State& state) {
    RunScreen<RE01Resgrid>(state, [] {
        Rec.AnalysisReady = 0;  // entry mode: every result in a cell
    });
}
void BM_MainEffectsLoad(benchmark::State& state) { RunScreen<ME00MainEffectScreen>(state); }
void BM_AnovaLoad(benchmark::State& state) {
    RunScreen<CA01AnovaScreen>(state, [] { ShowOnce<ME00MainEffectScreen>(); });
}
void BM_OptimumLoad(benchmark::State& state) {
    RunScreen<OP00Optimum>(state, [] {
        ShowOnce<ME00MainEffectScreen>();
        ShowOnce<CA01AnovaScreen>();
    });
}

// One page into a PDF: the factor report of the L81 (40 factors fill its first page) beside an empty page.
void PrintPage(benchmark::State& state, bool empty) {
    PrepareLargestExperiment();
    const std::string folder = g_scratch->path().toStdString();
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder + "/"; });
    auto page = [&](bool blank) {
        if (blank) {
            pdf.SetDocumentName("Empty");
            pdf.Print("");
            pdf.EndDoc();
        } else {
            PrintFactors(pdf, Rec, App, Rec.NumColumns, Rec.FactorName, Rec.LevelDesc, "Factors");
        }
    };
    const double floor = bench::FloorSeconds([&] { page(true); }, 5);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) page(empty);
    bench::ReportAgainstFloor(state, Seconds(start, state.iterations()), floor);
}
void BM_EmptyPageToPdf(benchmark::State& state) { PrintPage(state, true); }
void BM_ReportPageToPdf(benchmark::State& state) { PrintPage(state, false); }

BENCHMARK(BM_EmptyPageToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPageToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultsGridLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainEffectsLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimumLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    g_scratch = &scratch;
    SetMsgBoxHandler([](const std::string&, int, const std::string&) { return vbOK; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
