/*
 * Builds a simulator window with four fixed equations over one shared set of constants and levels.
 * Each Compute button passes its equation, the kind of value to list and a title label to Compute,
 * which has the listing worked out from the input boxes and puts its lines in the grid. Nothing of
 * a result is kept between clicks except the lines on show.
 */
#include "learning/screens/SimDOE_Additional.h"

#include "core/screens/PictureForm.h"
#include "learning/screens/text_screen_form.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"

namespace kv {

namespace {

const char* const kInstructions =
    "WHAT TO DO?\n\n"
    "1. Change the constants and levels if you wish and click the Compute button of an equation.\n\n"
    "2. Note the maximum value in the list and the combination of levels that gives it.\n\n"
    "3. Note the eight values marked L-8 #. Enter them as the results of an L-8 experiment with seven "
    "two-level factors (Design menu of the main screen) and analyse them for the optimum.\n\n"
    "4. Compare the optimum the analysis predicts with the maximum found here.\n\n"
    "NOTE: for the linear equation the prediction is always exact (100% accuracy).\n\n"
    "PURPOSE\n"
    "To judge, on equations whose every value is known, how well an eight-trial experiment finds the best "
    "combination of seven factors.\n\n"
    "STRATEGY\n"
    "Solve the full factorial of 128 combinations, pick out the eight L-8 rows, analyse them as an "
    "experiment "
    "and compare.";

// Opening texts of the level boxes, one entry per factor from A to G. Level 1 is not always the
// smaller value: A goes from 2 to 3, but B from 0.80 to 0.50. The L-8 simulator has its own tables
// with the same values, so a change here does not reach it.
const std::array<const char*, 7> kLevel1 = {"2 ", " 0.80", "3", "0.08", "0.60", "0.25", "0.075"};
const std::array<const char*, 7> kLevel2 = {"3 ", "0.50", "2", "0.05", "0.70", "0.50", "0.060"};

}  // namespace

void SimDOE_Additional::CreateControls() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    SetCaption("Full-Factorial Simulation Results with Seven 2-level Factors" + std::string(30, ' ') +
               "Kestrava-4 (SimDOE_Additional)");
    Move(0, 0, 14760, 9900);
    Boxes = BuildSimulationBoxes(this, 420, kLevel1, kLevel2);

    // One row of the window: caption, read-only formula and button. The double pointers are
    // addresses of this form's members, through which the loop below stores the controls it makes.
    struct Equation {
        QLabel** label;
        const char* labelName;
        const char* labelText;
        QLineEdit** box;
        const char* boxName;
        const char* boxText;
        QPushButton** button;
        const char* buttonName;
        const char* buttonText;
    };
    const Equation equations[] = {
        {&lblLinear, "lblLinear", "  Linear Equation", &txtLinear, "txtLinear",
         " Y  =  K1*A + K2*B + K3*C + K4*D + K5*E + K6*F + K7*G", &cmdComputeLinear, "cmdComputeLinear",
         "Compute  "},
        {&lblQuad, "lblQuad", "  Quadratic Equation", &txtQuatratic, "txtQuatratic",
         " Y = K1*A^2 + (K2 + K3)*B*C + (K4 + K5)*D*E + K6*F^2 + K7*G^2", &cmdComputeQuad, "cmdComputeQuad",
         "Compute"},
        {&lblPoly, "lblPoly", "  Plynomial Expression", &txtPolynomial, "txtPolynomial",
         " Y =  A ^K1 +  B ^ K2 + (C ^ K3) * (D ^ K4) * (E ^ K5) / (F ^ K6 + G ^ K7)", &cmdComputePoly,
         "cmdComputePoly", "Compute"},
        {&lblLogPolynomial, "lblLogPolynomial", "  S/N Plynomial ", &txtLogPolynomial, "txtLogPolynomial",
         " S/N = 10 * Log-10 (Y-Above Polynomial Expression)", &cmdComputeLog, "cmdComputeLog", "Compute"},
    };
    // The four rows start at 1980, 2400, 2820 and 3240. The last formula box ends at 3240 + 315 =
    // 3555, above Label1 at 3720; a fifth row would start at 3660 and overlap it.
    int y = 1980;
    for (const Equation& e : equations) {
        *e.label = NewLabel(this, e.labelName, e.labelText, 120, y + 30, 2760, 255);
        *e.box = new QLineEdit(e.boxText, this);
        (*e.box)->setObjectName(e.boxName);
        (*e.box)->setReadOnly(true);
        ShowsFromFirstDigit(*e.box);
        PlaceTwips(*e.box, 2940, y, 10260, 315);
        *e.button = NewButton(this, e.buttonName, e.buttonText, 13320, y - 30, 1320, 375);
        y += 420;
    }

    // The row numbers follow from the standard L-8 when the 128 combinations are counted with G
    // changing fastest: level 2 of A, B, C, D, E, F, G adds 64, 32, 16, 8, 4, 2, 1 to row 1. Trial
    // 3 has level 2 in B, C, F and G, so it is row 1 + 32 + 16 + 2 + 1 = 52. The text is fixed and
    // must be changed by hand if the counting order changes.
    Label1 =
        NewLabel(this, "Label1", "L-8 array based conditions:  1,  16,  52,  61,    86,  91,  103,  and  106",
                 120, 3720, 8000, 255);
    lstSolution = NewListingGrid(this, 120, 4020, 10800, 5700);
    txtHelp = NewInstructionBox(this, kInstructions, 11040, 3720, 3600, 5100);
    Command1 = NewButton(this, "Command1", "Background", 11040, 9300, 1740, 420);
    cmdExit = NewButton(this, "cmdExit", "Return", 12900, 9300, 1740, 420);
    SetCancelButton(cmdExit);

    // These connections have to follow the loop, as the button pointers are null until it has run.
    // The lambdas capture this, so the title label is looked up at the click.
    connect(cmdComputeLinear, &QPushButton::clicked, this,
            [this] { Compute(SimEquation::Linear, SimListed::Y, lblLinear); });
    connect(cmdComputeQuad, &QPushButton::clicked, this,
            [this] { Compute(SimEquation::Quadratic, SimListed::Y, lblQuad); });
    connect(cmdComputePoly, &QPushButton::clicked, this,
            [this] { Compute(SimEquation::GeneralPolynomial, SimListed::Y, lblPoly); });
    // The S/N listing is of the cubic and hyperbolic expression, under the polynomial's title.
    connect(cmdComputeLog, &QPushButton::clicked, this,
            [this] { Compute(SimEquation::CubicHyperbolic, SimListed::SNOfY, lblPoly); });
    connect(Command1, &QPushButton::clicked, this, [] { ShowTextScreen("SimDOE_AdlBackground"); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
}

// Takes the title from the label's text at the time of the click and reads the shared boxes
// afresh, so edited constants and levels count from the next Compute on.
void SimDOE_Additional::Compute(SimEquation eq, SimListed listed, const QLabel* title) {
    // Local because this form has no prediction step; the L-8 simulator keeps its layout as a
    // member for that purpose.
    L8Layout layout;
    std::optional<SimListing> listing =
        ComputeListingFromBoxes(Boxes, eq, listed, title->text().toStdString(), layout);
    // With no listing returned, the grid keeps the lines of the previous Compute.
    if (listing) ShowListingLines(lstSolution, listing->Lines);
}

}  // namespace kv
