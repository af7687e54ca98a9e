#pragma once
// The Print button of every graph screen: the "Print?" question where the screen asks it, the graph print
// setup, the initials where wanted, then the chart printed alone in the chosen rectangle (with the page frame
// on the screens that want it), and the screen left as it was. Only the chart's drawing request changes: it
// stays 2 until the screen next draws its data.
#include <vector>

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

}  // namespace kv
