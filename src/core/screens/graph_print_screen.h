#pragma once
// The Print button of every graph screen: the "Print?" question where the screen asks it, the graph print
// setup, the initials where wanted, then the chart printed alone in the chosen rectangle (with the page frame
// on the screens that want it), and the screen left as it was. Only the chart's drawing request changes: it
// stays 2 until the screen next draws its data.
#include <vector>

#include "core/print_setup.h"

class QWidget;

namespace kv {

class Form;
class ChartControl;

struct GraphPrintOptions {
    enum class Initials { Never, AfterSetup, BeforeSetup };
    bool AskPrint = true;
    Initials AskInitials = Initials::AfterSetup;
    bool PageFrame = false;
    std::vector<QWidget*> ControlsToFront;  // the screen's buttons, raised above the chart afterwards
};

// Answers true when the graph was sent to the printer.
bool PrintGraphScreen(Form& screen, ChartControl& chart, const GraphPrintOptions& options);

// The print action of the distribution and loss diagrams (the x-y charts): the diagram alone at once, with
// no question and no setup, landscape and centred at 9.5 by 6.5 inches (cut to the printable area), without
// a page frame. Answers true when it was sent to the printer.
bool PrintDiagramScreen(Form& screen, ChartControl& chart);
GraphPrintSettings DiagramPrintSettings();

}  // namespace kv
