/*
 * Lets the user solve one of five equations for the full factorial and then set the L-8 prediction
 * against it. The option buttons decide the equation, which Selected reads back whenever it is
 * needed. Compute shows the listing and keeps its L-8 values, its maximum and the layout in
 * members; CmdOptimum_Click works from those members and not from the boxes. The Find DOE Optimum
 * button is therefore hidden until a Compute has succeeded, and again once its answer has been
 * added.
 */
#include "learning/screens/SimDOE_L8Array.h"

#include "core/screens/PictureForm.h"
#include "learning/screens/SimDOE_Additional.h"
#include "learning/screens/text_screen_form.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"

namespace kv {

namespace {

const char* const kInstructions =
    "WHAT TO DO?\n\n"
    "1. Choose the type of equation, edit the constants K1..K7 and the two levels of the factors A..G if you "
    "wish, then click Compute.\n\n"
    "2. Find the highest value in the list and note the combination of levels that gives it (see Maximum and "
    "Minimum Conditions at the end of the list).\n\n"
    "3. The eight rows marked L-8 # are the trials an L-8 experiment would run. Click Find DOE Optimum: the "
    "optimum condition and the performance predicted from those eight results are added at the end of the "
    "list.\n\n"
    "4. Compare the predicted optimum with the true maximum; the difference is shown as the error in "
    "percent.\n\n"
    "NOTE: for the linear equation the prediction is always exact (100% accuracy), since the effects of the "
    "factors simply add up.\n\n"
    "PURPOSE\n"
    "To see how closely the optimum predicted from only eight trials of an L-8 experiment matches the best "
    "of "
    "all 128 possible combinations.\n\n"
    "STRATEGY\n"
    "Solve an equation whose answer is known for every combination, then analyse only the eight L-8 rows as "
    "an experiment would, and judge the prediction against the full picture.\n\n"
    "The constants may be changed freely; they serve as coefficients or exponents as the equation shows.\n\n"
    "The 128 rows are all combinations of the two levels of the seven variables.";

// Kept as text because they go into edit boxes; the entries run from A to G and pair up with
// kLevel2 by index, so factor C starts with 3.0 as level 1 and 2.0 as level 2.
const std::array<const char*, 7> kLevel1 = {"2.0", " 0.80", "3.0", "0.08", "0.60", "0.25", "0.075"};
const std::array<const char*, 7> kLevel2 = {"3.0", "0.50", "2.0", "0.05", "0.70", "0.50", "0.060"};

}  // namespace

void SimDOE_L8Array::CreateControls() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    SetCaption("Verification of L-8 Array Experiments with  Full-Factorial Simulation Results" +
               std::string(31, ' ') + "Kestrava-4 (SimDOE_L8Array)");
    Move(0, 0, 14760, 9900);

    Label2 =
        NewLabel(this, "Label2",
                 "K1,K2,.. are Constant/exponents and  A,B,.. are variables as defined (input boxes) below..",
                 120, 120, 8000, 255);
    // Starts 300 lower than in SimDOE_Additional to leave room for Label2 above the boxes.
    Boxes = BuildSimulationBoxes(this, 720, kLevel1, kLevel2);

    frameTrigFunc = new QGroupBox(" Type of Simulation Equation", this);
    frameTrigFunc->setObjectName("frameTrigFunc");
    PlaceTwips(frameTrigFunc, 10200, 60, 4440, 1980);
    const char* captions[] = {"General Polynomial Eqns.", "Linear Equation", "Quadratic Equation",
                              "Cubic & Hyperbolic", "Higher Order Polynomial"};
    // The order must match the captions and the tests in Selected, which know the equations by
    // option number. The fifth option starts at 300 + 330 * 4 = 1620 and ends at 1920, just inside
    // the frame's height of 1980.
    QRadioButton** options[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
    for (int i = 0; i < 5; ++i) {
        auto* o = NewOption(frameTrigFunc, QString("Option%1").arg(i + 1), captions[i], 180, 300 + 330 * i,
                            3780, 300);
        *options[i] = o;
        // A change of choice emits toggled twice, once for the button going off and once for the
        // one going on; the test on the flag lets the second alone write the formula.
        // txtPolynomial is created further down, so no option may be checked before then.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) txtPolynomial->setText(SimEquationText(Selected()));
        });
    }

    lblPoly = NewLabel(this, "lblPoly", "  Polynomial => System Simulation", 120, 2340, 2760, 255);
    txtPolynomial = new QLineEdit(this);
    txtPolynomial->setObjectName("txtPolynomial");
    txtPolynomial->setReadOnly(true);
    ShowsFromFirstDigit(txtPolynomial);
    PlaceTwips(txtPolynomial, 2940, 2310, 10260, 315);
    cmdComputePoly = NewButton(this, "cmdComputePoly", "Compute", 13320, 2280, 1320, 375);

    lblLogPolynomial = NewLabel(this, "lblLogPolynomial", "  S/N of above Results  =>", 120, 2760, 2760, 255);
    txtLogPolynomial = new QLineEdit(" S/N = 10 * Log-10 (Y-Above Polynomial Expression)", this);
    txtLogPolynomial->setObjectName("txtLogPolynomial");
    txtLogPolynomial->setReadOnly(true);
    ShowsFromFirstDigit(txtLogPolynomial);
    PlaceTwips(txtLogPolynomial, 2940, 2730, 10260, 315);
    cmdComputeLog = NewButton(this, "cmdComputeLog", "Compute", 13320, 2700, 1320, 375);

    // Trial 5 of the standard L-8 has level 2 in A, C, E and G, which gives row 1 + 64 + 16 + 4 +
    // 1 = 86 when G changes fastest.
    Label1 = NewLabel(
        this, "Label1",
        "EIGHT L-8 array based conditions:  1,  16,  52,  61,    86,  91,  103,  and  106 (shown below)", 120,
        3240, 8000, 255);
    lstSolution = NewListingGrid(this, 120, 3540, 10800, 6180);
    txtHelp = NewInstructionBox(this, kInstructions, 11040, 3240, 3600, 4680);

    cmdOptimum = NewButton(this, "cmdOptimum", "Find DOE Optimum", 11040, 8040, 3600, 420);
    // Hidden at first, since there are no L-8 values to predict from before a Compute.
    cmdOptimum->setVisible(false);
    Command1 = NewButton(this, "Command1", "Background", 11040, 8580, 1740, 420);
    cmdExit = NewButton(this, "cmdExit", "Return", 12900, 8580, 1740, 420);
    Command12 = NewButton(this, "Command12", "Addl.-Seven 2-Level Full Factorial Simulations", 11040, 9300,
                          3600, 420);
    SetCancelButton(cmdExit);

    connect(cmdComputePoly, &QPushButton::clicked, this, [this] { Compute(SimListed::Y); });
    // Passes SNOfRoundedY where SimDOE_Additional passes SNOfY, so the two screens do not ask for
    // the same S/N listing.
    connect(cmdComputeLog, &QPushButton::clicked, this, [this] { Compute(SimListed::SNOfRoundedY); });
    connect(cmdOptimum, &QPushButton::clicked, this, [this] { CmdOptimum_Click(); });
    connect(Command1, &QPushButton::clicked, this, [] { ShowTextScreen("SimDOE_L8Background"); });
    connect(Command12, &QPushButton::clicked, this, [] { Forms::Get<SimDOE_Additional>().Show(vbModal); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
}

// Clears what an earlier Compute kept and goes back to the first equation.
void SimDOE_L8Array::Form_Load() {
    L8Value = {};
    ListMax = 0;
    Option1->setChecked(true);
    // Written directly because setChecked emits no toggled signal when Option1 is already checked,
    // and the formula box would then not be filled by the handler.
    txtPolynomial->setText(SimEquationText(SimEquation::GeneralPolynomial));
    Center();
}

SimEquation SimDOE_L8Array::Selected() const {
    if (Option2->isChecked()) return SimEquation::Linear;
    if (Option3->isChecked()) return SimEquation::Quadratic;
    if (Option4->isChecked()) return SimEquation::CubicHyperbolic;
    if (Option5->isChecked()) return SimEquation::HigherOrder;
    // Option1 is not tested: it is the answer when none of the other four is checked, which also
    // covers the time before any choice is made.
    return SimEquation::GeneralPolynomial;
}

// Serves both Compute buttons, which differ in the kind of value listed; the equation is the one
// selected at the click.
void SimDOE_L8Array::Compute(SimListed listed) {
    std::optional<SimListing> listing =
        ComputeListingFromBoxes(Boxes, Selected(), listed, lblPoly->text().toStdString(), layout_);
    // Leaving here keeps the old lines together with the L8Value and ListMax that belong to them.
    if (!listing) return;
    ShowListingLines(lstSolution, listing->Lines);
    // Kept from the same listing that is now on show, so the prediction added later compares like
    // with like even if the user has since edited a box or picked another equation.
    L8Value = listing->L8Value;
    ListMax = listing->ListMax;
    cmdOptimum->setVisible(true);
}

// Needs a successful Compute beforehand, which the button's visibility ensures.
void SimDOE_L8Array::CmdOptimum_Click() {
    const L8Prediction p = PredictL8Optimum(L8Value, ListMax, layout_);
    AppendListingLines(lstSolution, p.Lines);
    // The prediction goes below the listing's existing lines, so without the scroll it could stay
    // out of view behind the message.
    ScrollListingToEnd(lstSolution);
    MsgBox(p.Message, vbOKOnly);
    // Keeps a second click from adding the same lines again; the next successful Compute brings
    // the button back.
    cmdOptimum->setVisible(false);
}

}  // namespace kv
