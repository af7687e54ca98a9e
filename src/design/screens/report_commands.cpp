#include "design/screens/report_commands.h"

#include <optional>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/shared_state.h"
#include "design/array_report.h"
#include "design/condition_reports.h"
#include "design/conditions.h"
#include "design/factor_report.h"
#include "platform/qt/form.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"

namespace kv {

namespace {

// The menu asks no question; the initials form comes first while initials are wanted. Some items show the
// hourglass before the initials form, the others only while the report prints.
void FromMenu(const std::string& reportName, bool hourglassFirst,
              const std::function<void(Surface&)>& report) {
    std::optional<HourglassGuard> hourglass;
    if (hourglassFirst) hourglass.emplace();
    PrepareToPrint(App, false, AskForInitialsIfWanted);
    PrintOnProgramPrinter(reportName, report);
}

void ConditionsFromMenu(ConditionKind kind) {
    HourglassGuard hourglass;
    const ConditionSource source = SourceOf(Rec, kind);
    // A run order of this printout's own: the screen's order is left alone.
    Table<int16_t> order;
    DrawRunOrder(order, Rec.RandomOrderCount, source.conditions);
    const std::string title = ConditionTitle(kind);
    FromMenu(title, true, [&](Surface& p) {
        const int items = BuildConditionTable(Rec, source);
        PrintConditionList(p, Rec, App, title, source.conditions, items, order);
    });
}

}  // namespace

void PrintFactorsFromMenu() {
    FromMenu("Control Factors", false, [](Surface& p) {
        PrintFactors(p, Rec, App, Rec.NumColumns, Rec.FactorName, Rec.LevelDesc, "Control Factors");
    });
}

void PrintNoiseFactorsFromMenu() {
    FromMenu("Noise Factors", true, [](Surface& p) {
        PrintFactors(p, Rec, App, Rec.NumOuterColumns, Rec.NoiseFactorName, Rec.NoiseLevelDesc,
                     "Noise Factors");
    });
}

void PrintInnerArrayFromMenu() {
    FromMenu("Inner Array", true, [](Surface& p) {
        PrintArray(p, Rec, App, Rec.NumTrials, Rec.NumColumns, Rec.InnerArray, "Inner Array");
    });
}

void PrintOuterArrayFromMenu() {
    FromMenu("Outer Array", true, [](Surface& p) {
        PrintArray(p, Rec, App, Rec.NumOuterTrials, Rec.NumOuterColumns, Rec.OuterArray, "Outer Array");
    });
}

void PrintTrialConditionsFromMenu() { ConditionsFromMenu(ConditionKind::Trial); }

void PrintNoiseConditionsFromMenu() { ConditionsFromMenu(ConditionKind::Noise); }

}  // namespace kv
