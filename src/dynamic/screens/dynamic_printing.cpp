#include "dynamic/screens/dynamic_printing.h"

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/shared_state.h"
#include "dynamic/dynamic_conditions.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"

namespace kv {

void PrintSignalNoiseConditionsReport(bool confirm) {
    if (!PrepareToPrint(App, confirm, AskForInitialsIfWanted)) return;
    HourglassGuard hourglass;
    PrintOnProgramPrinter("Signal and Noise Conditions",
                          [](Surface& p) { PrintSignalNoiseConditions(p, Rec, App); });
}

}  // namespace kv
