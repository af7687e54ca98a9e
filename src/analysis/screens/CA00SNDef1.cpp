/*
 * Builds a fixed-size, read-only dialog that shows the S/N formulas for the smaller, nominal and
 * bigger characteristics. CreateControls stacks three text boxes and a Return button, and
 * Form_Load adds the icon and centres the window. Nothing is computed here and no shared analysis
 * state is touched. EquationBox is not a member, because CA00SNDef2 builds its own boxes with it.
 */
#include "analysis/screens/CA00SNDef1.h"

#include "core/screens/PictureForm.h"

namespace kv {

// Left edge and width are fixed at 240 and 8760 twips, so callers choose just top and height and
// must keep the boxes from overlapping. The parent owns the box, as usual in Qt. The text is
// decoded as UTF-8.
QPlainTextEdit* EquationBox(QWidget* parent, const char* name, const char* text, double top, double height) {
    auto* box = new QPlainTextEdit(QString::fromUtf8(text), parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    PlaceTwips(box, 240, top, 8760, height);
    return box;
}

void CA00SNDef1::CreateControls() {
    SetCaption("S/N Equations for Different QC's" + std::string(40, ' ') + "Kestrava-4  (CA00SNDef1)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Move(0, 0, 9240, 7080);
    // Must follow Move, because it freezes whatever size the window has at that moment.
    setFixedSize(size());

    txtSmallerSN =
        EquationBox(this, "txtSmallerSN",
                    "QC: Smaller is better\n"
                    "\n"
                    "S/N = - 10 Log (MSD)\n"
                    "\n"
                    "Y = Results, N = Number of results in a trial, and  MSD = Sum of all ( Y^2 ) / N\n"
                    "\n"
                    "Note: This definition for smaller QC is used by most experimenters. The use of "
                    "multiplier\n"
                    "10 is arbitrary, and the negetive sign assures higher S/N for reduced "
                    "MSD/variability.",
                    240, 2160);
    // The first box ends at 240 + 2160 = 2400, which leaves a gap of 120 twips above this one.
    txtNominalSN =
        EquationBox(this, "txtNominalSN",
                    "QC: Nominal is the best\n"
                    "\n"
                    "There are several options for this quality characteristic. The definitions "
                    "(equations) for S/N are described in the next step as you select this option and "
                    "click OK to proceed.",
                    2520, 1440);
    txtBiggerSN =
        EquationBox(this, "txtBiggerSN",
                    "QC: Bigger is better\n"
                    "\n"
                    "S/N = - 10 Log (MSD)\n"
                    "\n"
                    "Y = Results, N = Number of results in a trial, and  MSD = Sum of all (1/Y^2 ) / N\n"
                    "\n"
                    "Note: The MSD is defined such that smaller value of MSD is desired for bigger "
                    "values of\n"
                    "Y.  The use of multiplier 10 is arbitrary, and the negetive sign assures higher S/N "
                    "for reduced MSD/variability.",
                    4080, 2160);
    cmdReturn = new QPushButton("&Return", this);
    cmdReturn->setObjectName("cmdReturn");
    // Return is both the default and the cancel button, so the dialog can be closed from the
    // keyboard either way.
    cmdReturn->setDefault(true);
    PlaceTwips(cmdReturn, 3960, 6420, 1335, 405);
    SetCancelButton(cmdReturn);
    connect(cmdReturn, &QPushButton::clicked, this, [this] { Unload(); });
}

void CA00SNDef1::Form_Load() {
    setWindowIcon(ProgramIcon());
    Center();
}

}  // namespace kv
