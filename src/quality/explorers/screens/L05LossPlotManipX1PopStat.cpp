#include "quality/explorers/screens/L05LossPlotManipX1PopStat.h"

#include <QIcon>

#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "quality/explorers/screens/explorer_screen.h"
#include "quality/number_texts.h"

namespace kv {

namespace {
const char* kHelp =
    "OPTION UTILITY\n"
    "==============\n"
    "This option computes common distribution\n"
    "statistics such as the standard deviation,\n"
    "MSD and S/N from observed performance\n"
    "data, to establish the status of the\n"
    "current or any other condition.\n"
    "\n"
    "HOW TO PROCEED\n"
    "1. Enter or transfer (copy and paste) the\n"
    "   observed data, or click Dummy Data to\n"
    "   see how the option works.\n"
    "2. Select the quality characteristic; for\n"
    "   Nominal Is The Best enter the nominal\n"
    "   value.\n"
    "3. Click Calculate Statistics.\n"
    "\n"
    "OUTPUT\n"
    "- The correction factor and the total sum\n"
    "  of squares are part of the ANOVA\n"
    "  statistics.\n"
    "- The MSD gives the loss from the loss\n"
    "  equation: Loss = K x MSD.\n"
    "- The S/N serves in loss computation and\n"
    "  as a measure of the performance status.";
}  // namespace

void L05LossPlotManipX1PopStat::CreateControls() {
    L04PopStat::CreateControls();
    SetCaption("Population Statistics Computation" + std::string(60, ' ') +
               "Kestrava-4 (L05LossPlotManipX1PopStat)");
    setWindowIcon(QIcon());
    Move(0, 0, 15480, 8040);
    Label2->setText(
        "Enter data one at a time. Double click the next cell to enter data. Click Calculate button to "
        "compute the "
        "statistics.");
    // The note takes the heading's place; the results get a heading of their own.
    Label11->setText(
        "Note:  This option is similar to the POPULATION STATISTICS capability from the Loss/Savings menu.");
    Label11->setWordWrap(true);
    PlaceTwips(Label11, 7200, 7080, 8040, 570);
    Label12 = NewLabel(this, "Label12", "Calculated Results", 7200, 900, 4080, 285);
    Label12->setFont(Label11->font());
    for (QLineEdit* box :
         {txtAverage, txtStDev, txtRange, txtQCbox, txtMSD, txtSNRatio, txtCFtoSS, txtTotalSS}) {
        box->setEnabled(false);
        ShowsFromFirstDigit(box);
    }
    // No diagram is offered here.
    cmdPlotNormal->hide();
    txtHelp = new QPlainTextEdit(kHelp, this);
    txtHelp->setObjectName("txtHelp");
    txtHelp->setReadOnly(true);
    PlaceTwips(txtHelp, 11520, 900, 3720, 6000);

    Command1->disconnect();
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Rows 1 to 20 of the value column (column 1); the edit box takes its cell's new text.
        int row = 1;
        for (double v : kExplorerPopulationSample)
            xgdUserData->SetTextMatrix(row++, 1, QString::fromStdString(PlainText(v)));
        Text1->Reload();
    });
    cmdReturn->disconnect();
    // Back to the explorer: the next screen and the loss screens' refill flag are left as they are.
    connect(cmdReturn, &QPushButton::clicked, this, [this] { Unload(); });
}

}  // namespace kv
