/*
 * Lays out the parts of a diagram window at positions worked out from the shared window size.
 * NewDiagramChart also sizes the window, and the chart it returns is what NewDiagramButtons needs
 * for its Print handler, so the chart comes first. The button handlers run later, on the screen
 * and chart they were given.
 */
#include "quality/screens/diagram_screen_parts.h"

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/graph_print_screen.h"
#include "core/screens/shared_state.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/form.h"

namespace kv {

ChartControl* NewDiagramChart(Form* screen) {
    screen->setWindowIcon(ProgramIcon());
    screen->Move(0, 0, kDiagramWidth, kDiagramHeight);
    auto* chart = new ChartControl(screen);
    chart->setObjectName("Pesgraph1");
    // The chart is 8400 - 900 - 780 = 6720 high and ends at 7620, which leaves 120 above the
    // buttons at 7740.
    PlaceTwips(chart, 120, kDiagramChartTop, kDiagramWidth - 240, kDiagramHeight - kDiagramChartTop - 780);
    return chart;
}

QLineEdit* NewDiagramBox(Form* screen, const char* name, const QString& text, double left, double top,
                         double width) {
    auto* box = new QLineEdit(text, screen);
    box->setObjectName(name);
    box->setReadOnly(true);
    ShowsFromFirstDigit(box);
    PlaceTwips(box, left, top, width, 345);
    return box;
}

void NewDiagramButtons(Form* screen, ChartControl* chart, QPushButton** print, const char* printName,
                       const QString& printText, QPushButton** ret, const char* returnName,
                       const QString& returnText) {
    const double top = kDiagramHeight - 660;
    *print = NewButton(screen, printName, printText, kDiagramWidth - 3480, top, 1560, 480);
    *ret = NewButton(screen, returnName, returnText, kDiagramWidth - 1800, top, 1560, 480);
    screen->SetCancelButton(*ret);
    // The lambda holds plain pointers: the chart is the screen's child and must live as long as it
    // does. With the screen as context, the connection ends when the screen is destroyed.
    QObject::connect(*print, &QPushButton::clicked, screen,
                     [screen, chart] { PrintDiagramScreen(*screen, *chart); });
    QObject::connect(*ret, &QPushButton::clicked, screen, [screen] {
        // Shown by its code rather than over its opener, it hands back to the main screen.
        if (!screen->IsModalShowing()) Rec.WhichForm = ScreenCode::C00MainScreen;
        screen->Unload();
    });
}

}  // namespace kv
