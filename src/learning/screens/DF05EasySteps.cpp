/*
 * Runs the calculator for the eight prescribed tests and a modal page, DF05Steps, that describes
 * the method. CreateControls builds the window and wires the buttons; Form_Load then reads the L-8
 * layout, writes the tests out as text and fills the grid with the example results. Calculate
 * collects the grid cells as text, passes them to CalculateEasySteps with the layout and the
 * bigger-or-smaller choice, and shows either the refusal or the totals and the condition. The
 * layout and its problem text are kept from loading, so Form_Load has to run before a calculation.
 */
#include "learning/screens/DF05EasySteps.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <array>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "learning/easy_steps.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"

namespace kv {

namespace {

const char* const kInstructions =
    "1. Click Five Easy Steps and read how the method works.\n\n"
    "2. Carry out the eight tests shown below, in random order, and enter their results one at a time in "
    "the column 'Test Results'. Double-click the next cell to enter its result.\n\n"
    "3. Click the Calculate button: the factor effects are computed and the most desirable condition is "
    "shown.\n\n"
    "The results of an example project are already entered; try it out first.\n\n"
    "OPTIMUM CONDITION:\n"
    "The optimum design follows from the effects of the factor levels and from whether a bigger or a smaller "
    "result is wanted.";

const char* const kHelpText =
    "FIVE EASY STEPS: With this technique four, five or six factors, each at two levels, are studied in an "
    "experiment laid out on an L-8 orthogonal array. Because the factors always sit on the same columns, the "
    "eight trial conditions can be written down in advance in terms of the factors (A, B, C ...) and their "
    "levels (a1, a2, b1 ...). The factor effects (A1 = R1 + R2 + R3 + R4 and so on, which you need not "
    "calculate yourself) then follow from the results R1, R2, R3 ... of the eight tests. So you can apply "
    "designed experiments to many simple design optimisation and problem-solving projects without knowing "
    "the details of the method.";
const char* const kHelpSteps =
    "Define the levels of your factors, carry out the eight tests strictly as described, enter their "
    "results, "
    "choose whether a bigger or a smaller result is desirable and click Calculate. The program calculates "
    "the "
    "factor effects and reports the most desirable design condition. [More on the method: Help > How to get "
    "started.]";

// Takes the place of a computed condition after Reset Data and after a click on either option.
// Form_Load opens with its own, slightly different wording.
const char* const kClickForCondition = "  Click Calculate for desirable condition  ";

}  // namespace

void DF05EasySteps::CreateControls() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    SetCaption("Five Easy Steps to Solving Production Problems" + std::string(66, ' ') +
               "Kestrava-4 (DF05EasySteps)");
    // Positions are in twips, 1440 to the inch. The right-hand controls end at 8160 + 3000 =
    // 11160, which leaves the same margin of 240 as on the left, so a change of width has to be
    // carried through to them.
    Move(0, 0, 11400, 7560);

    Label4 =
        NewLabel(this, "Label4",
                 "It is possible to benefit from the power of DOE without actually mastering the technique. "
                 "Click Five Easy Steps and Help buttons to review produre details.",
                 240, 120, 10920, 480);
    Label4->setWordWrap(true);
    Text2 = new QPlainTextEdit(kInstructions, this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    PlaceTwips(Text2, 240, 660, 7680, 2520);
    cmd5Steps = NewButton(this, "cmd5Steps", "Five Easy Steps", 8160, 660, 3000, 420);
    cmdHelp = NewButton(this, "cmdHelp", "&Help", 8160, 1200, 3000, 420);

    Label1 = NewLabel(this, "Label1", " Eight Tests prescribed by Five Easy Steps:", 240, 3300, 5400, 255);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    // The test lines are plain text set out in columns; a fixed-pitch font keeps a1, b1 and the
    // rest under one another.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Text1->setFont(fixed);
    PlaceTwips(Text1, 240, 3600, 5400, 2520);

    xgdUserResult = new PasteGrid(this);
    xgdUserResult->setObjectName("xgdUserResult");
    // Grid row t holds the result of test t + 1. The loops in ExampleResults and
    // cmdReCalculate_Click count to 8 on their own and rely on this row count.
    xgdUserResult->SetRows(8);
    xgdUserResult->SetCols(1);
    xgdUserResult->setHorizontalHeaderItem(0, new QTableWidgetItem("Test Results"));
    xgdUserResult->horizontalHeader()->setStretchLastSection(true);
    PlaceTwips(xgdUserResult, 5880, 3300, 2040, 2820);

    optBigger = NewOption(this, "optBigger", " Bigger Result Desired", 8160, 3300, 3000, 300);
    optSmaller = NewOption(this, "optSmaller", " Smaller Result Desired", 8160, 3660, 3000, 300);

    Label3 = NewLabel(this, "Label3", ">>", 240, 6300, 2520, 300);
    lblOptCond = NewLabel(this, "lblOptCond", "", 2760, 6300, 8400, 300);
    QFont bold = lblOptCond->font();
    bold.setBold(true);
    lblOptCond->setFont(bold);
    Label3->setFont(bold);

    cmdReCalculate =
        NewButton(this, "cmdReCalculate", "&Calculate:     Factor Effects and Desirable Condition", 240, 6840,
                  4440, 420);
    Command1 = NewButton(this, "Command1", "&Example Results", 4800, 6840, 1680, 420);
    cmdRest = NewButton(this, "cmdRest", "&Reset Data", 6600, 6840, 1440, 420);
    cmdPrint = NewButton(this, "cmdPrint", "&Print", 8160, 6840, 1380, 420);
    cmdPrint->setEnabled(false);
    cmdReturn = NewButton(this, "cmdReturn", "&Return", 9780, 6840, 1380, 420);

    connect(cmd5Steps, &QPushButton::clicked, this, [] { Forms::Get<DF05Steps>().Show(vbModal); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(cmdReCalculate, &QPushButton::clicked, this, [this] { cmdReCalculate_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ExampleResults(); });
    connect(cmdRest, &QPushButton::clicked, this, [this] { cmdRest_Click(); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
    // A condition on show was worked out for the choice made at the time, so a click on either
    // option replaces it with the prompt. Qt emits clicked for the user's clicks and not for
    // setChecked, so the default set in Form_Load does not come through here.
    for (QRadioButton* o : {optBigger, optSmaller})
        connect(o, &QRadioButton::clicked, this, [this] { lblOptCond->setText(kClickForCondition); });
    KeysBackAfterButtons(this, [this]() -> QWidget* { return xgdUserResult; });
}

// Fills what CreateControls built; the grid, the options and the labels must exist by now.
void DF05EasySteps::Form_Load() {
    optBigger->setChecked(true);
    Label3->setText(">>");
    lblOptCond->setText("  Click Calculate for most desirable condition");
    // The answer is kept as well as shown: an empty text lets Calculate go ahead, any other text
    // takes the place of the test list in Text1 and is repeated when Calculate is clicked.
    layoutProblem_ = ReadInstalledL8Layout(layout_);
    Text1->setPlainText(
        QString::fromStdString(layoutProblem_.empty() ? EasyStepsLayoutText(layout_) : layoutProblem_));
    ExampleResults();
    Center();
    // What is typed first goes into the first test's result.
    xgdUserResult->setCurrentCell(0, 0);
    xgdUserResult->setFocus();
}

// The close box leaves for the main screen as Return does: with the calculator's own code still set, the
// navigation loop would only bring the calculator back.
void DF05EasySteps::Form_Unload(int& cancel) {
    (void)cancel;
    // An unload called from code carries another reason, so a screen code chosen before Unload()
    // is not overwritten here.
    if (UnloadReason() == vbFormControlMenu) Rec.WhichForm = ScreenCode::C00MainScreen;
}

// Overwrites whatever the eight cells hold; it serves both the opening of the screen and the
// Example Results button. With these numbers A1 = 8 + 12 + 10 + 11 = 41 and A2 = 15 + 13 + 9 + 14
// = 51, so a2 is the level for a bigger result and a1 the one for a smaller.
void DF05EasySteps::ExampleResults() {
    for (int t = 0; t < 8; ++t) {
        // SetTargetCell takes the column first, the reverse of Qt's setCurrentCell(row, column)
        // used elsewhere in this class: the result of test 3 is target cell (0, 2) but current
        // cell (2, 0).
        xgdUserResult->SetTargetCell(0, t);
        xgdUserResult->SetValue(QString::number(kEasyStepsExample[static_cast<size_t>(t)]));
    }
}

// Works in a fixed order: close the open editor, make sure there is a layout, read the cells,
// calculate, and only then touch the labels.
void DF05EasySteps::cmdReCalculate_Click() {
    // A result still being typed counts: moving the current cell hands the open editor's text to the grid.
    xgdUserResult->setCurrentCell(1, 0);
    // Two moves are needed because setting the cell that is already current changes nothing. From
    // test 1 the first call leaves it and this one returns; from test 2 the first call does
    // nothing and this one makes the move.
    xgdUserResult->setCurrentCell(0, 0);
    // Without a layout there is nothing to say which results belong to which level, so the cells
    // are not even read.
    if (!layoutProblem_.empty()) {
        MsgBox(layoutProblem_, vbOKOnly | vbExclamation, "Cannot Calculate");
        return;
    }
    // Index 0 is test 1. The cells travel as raw text, since checking that each one is a number is
    // left to CalculateEasySteps.
    std::array<std::string, 8> cells;
    for (int t = 0; t < 8; ++t) {
        xgdUserResult->SetTargetCell(0, t);
        cells[static_cast<size_t>(t)] = xgdUserResult->Value().toStdString();
    }
    // Asking optSmaller alone is enough: radio buttons under one parent exclude each other, and
    // Form_Load has checked optBigger, so not smaller means bigger.
    const EasyStepsOutcome out = CalculateEasySteps(cells, optSmaller->isChecked(), layout_);
    // After a refusal the totals and the condition line are not filled, so the method has to leave
    // before using them.
    if (!out.Problem.empty()) {
        MsgBox(out.Problem, vbOKOnly | vbExclamation, out.ProblemCaption);
        return;
    }
    // The box is modal: the condition line changes after the user has dismissed the totals.
    MsgBox(out.TotalsMessage, vbOKOnly | vbExclamation);
    lblOptCond->setText(QString::fromStdString(out.ConditionLine));
    Label3->setText("Most Desirable Condition: ");
}

// Goes by the grid's own row count rather than 8. The bigger-or-smaller choice is kept, and a
// Calculate straight afterwards is refused because an empty cell is not a number.
void DF05EasySteps::cmdRest_Click() {
    for (int t = 0; t < xgdUserResult->Rows(); ++t) {
        xgdUserResult->SetTargetCell(0, t);
        xgdUserResult->SetValue("");
    }
    lblOptCond->setText(kClickForCondition);
    Label3->setText(">>");
}

void DF05EasySteps::CmdHelp_Click() {
    // The first piece is made a std::string because two C string pointers cannot be added; the 46
    // blanks set the steps apart from the description.
    MsgBox(std::string(kHelpText) + std::string(46, ' ') + kHelpSteps, vbOKOnly);
}

void DF05EasySteps::cmdReturn_Click() {
    // Set before Unload(), because Form_Unload supplies the main screen's code just for the close
    // box and leaves this way out to its caller.
    Rec.WhichForm = ScreenCode::C00MainScreen;
    LossInputKeep = 0;  // the loss screens open on their defaults after a visit here
    Unload();
}

// Builds the description page: an introduction, five bold step lines and a Return button.
void DF05Steps::CreateControls() {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    SetCaption("Five Easy Steps - Description" + std::string(92, ' ') + "Kestrava-4 (DF05Steps)");
    Move(0, 0, 10200, 6000);
    Text2 = new QPlainTextEdit(
        "This method studies six factors, each at two levels. All you have to do is describe the factors and "
        "their levels, and carry out the experiments as they are described.\n\n"
        "A, B, C and so on stand for the factors (alphabetic description); a1 and a2 are the two levels of "
        "factor A (alphanumeric description), b1 and b2 those of B, and so on.\n\n"
        "Review the steps below and click Return to proceed.",
        this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    PlaceTwips(Text2, 240, 180, 9720, 1920);
    const char* steps[] = {
        "Step 1:  Describe factors (A, B, C, etc) and their levels (a1,a2,b1, etc)",
        "Step 2:  Carry out the eight tests as described and note results (R1, R2, R3, etc.)",
        "Step 3:  Enter results of eight tests. (Enter average when multiple samples are tested in each "
        "condition)",
        "Step 4:  Check desirability of result and Click Calculate. Note the desirable condition.",
        "Step 5:  Confirm solution by running a few samples/tests in the desirable condition. [More on the "
        "method: Help > How to get started.]"};
    // Holds the addresses of the member pointers, so the loop can fill Label1 to Label5 by index.
    // Both arrays must keep five entries in the same order, as the loop's bound is a plain 5.
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    // The lines start at 2280, 2880, 3480, 4080 and 4680; the last ends at 4680 + 540 = 5220, just
    // above the button at 5400. A sixth would run into it.
    for (int i = 0; i < 5; ++i) {
        *labels[i] = NewLabel(this, QString("Label%1").arg(i + 1).toUtf8().constData(), steps[i], 240,
                              2280 + 600 * i, 9720, 540);
        (*labels[i])->setWordWrap(true);
        QFont f = (*labels[i])->font();
        f.setBold(true);
        (*labels[i])->setFont(f);
    }
    cmdReturn = NewButton(this, "cmdReturn", "&Return", 8580, 5400, 1380, 420);
    connect(cmdReturn, &QPushButton::clicked, this, [this] {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        LossInputKeep = 0;
        Unload();
    });
}

// Ties the calculator to its screen code. DF05Steps has no such entry here, since the Five Easy
// Steps button opens it directly through Forms::Get.
KV_REGISTER_SCREEN(ScreenCode::DF05EasySteps, DF05EasySteps);

}  // namespace kv
