#include "core/screens/graph_print_screen.h"

#include <QWidget>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/graph_printing.h"
#include "core/print_setup.h"
#include "core/report_frame.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/U01PrintSetup.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"

namespace kv {

namespace {

// The chart printed alone with the settings, the hourglass meanwhile; a printer failure is said and the
// document ended. Only the chart's drawing request changes.
bool PrintChartAlone(Form& screen, ChartControl& chart, const GraphPrintSettings& settings, bool pageFrame) {
    HourglassGuard hourglass(screen);
    chart.Set(kChartDrawRequest, kChartBeforePrint);
    const ChartModel model = chart.Model();
    bool printed = true;
    PrintOnProgramPrinter(GraphDocumentName(model), [&](Surface& printer) {
        try {
            PrintGraph(printer, model, settings,
                       pageFrame
                           ? std::function<void(Surface&)>([](Surface& p) { PrintPageFrame(p, Rec, App); })
                           : std::function<void(Surface&)>());
        } catch (const VbError& e) {
            printed = false;
            try {
                printer.EndDoc();
            } catch (const VbError&) {
            }
            MsgBox("The graph could not be printed: " + e.Description(), vbOKOnly | vbExclamation, "Print");
        }
    });
    return printed;
}

}  // namespace

bool PrintGraphScreen(Form& screen, ChartControl& chart, const GraphPrintOptions& o) {
    using Initials = GraphPrintOptions::Initials;
    if (o.AskPrint && !ConfirmPrint()) return false;
    if (o.AskInitials == Initials::BeforeSetup) AskForInitialsIfWanted();
    Forms::Get<U01PrintSetup>().Show(vbModal);
    if (GraphPrint.PrintSetupAccepted == 0) return false;
    if (o.AskInitials == Initials::AfterSetup) AskForInitialsIfWanted();

    const bool printed = PrintChartAlone(screen, chart, GraphPrint, o.PageFrame);
    chart.raise();
    for (QWidget* w : o.ControlsToFront)
        if (w) w->raise();
    return printed;
}

GraphPrintSettings DiagramPrintSettings() {
    GraphPrintSettings s;
    s.GraphPrintOrientation = 1;
    s.GraphPrintWidth = 9.5;
    s.GraphPrintHeight = 6.5;
    return s;
}

bool PrintDiagramScreen(Form& screen, ChartControl& chart) {
    return PrintChartAlone(screen, chart, DiagramPrintSettings(), false);
}

}  // namespace kv
