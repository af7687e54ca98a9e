/*
 * Shows the conditions of an experiment one at a time in a grid and prints or saves them. Loading
 * draws a random run order into the record and shows condition 1; from then on
 * Rec.RandomOrderCount is the number of the condition on display. The label, both printouts and
 * the saved file all use that one drawn order. Kind() decides throughout whether trial or noise
 * conditions are meant. Saving first runs the note dialog, which answers through Rec.WhichForm.
 */
#include "design/screens/CC01TrialCondition.h"

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/file_commands.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/condition_reports.h"
#include "design/screens/CC02NoteCond.h"
#include "design/screens/condition_files.h"
#include "design/screens/design_controls.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::CC01TrialCondition, CC01TrialCondition);

namespace {

// The description column is a little wider than the 1550 twips its heading would need on the original's font.
constexpr int kWidths[] = {3000, 1800, 1000};
constexpr int kGridLeft = 240, kGridTop = 960;
// Load_Condition sizes the grid at 300 twips per row, which leaves 15 spare for each row of this
// height.
constexpr int kRowHeight = 285;
constexpr int kMostRowsShown = 15;  // heading row included; more rows scroll

int GridWidth() { return kWidths[0] + kWidths[1] + kWidths[2]; }

}  // namespace

void CC01TrialCondition::CreateControls() {
    SetCaption("Descriptions of Trial Conditions" + std::string(81, ' ') + "Kestrava-4 (CC01TrialCondition)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 9600, 6000);
    setFixedSize(size());

    TrialNumLabel = new QLabel(this);
    TrialNumLabel->setObjectName("TrialNumLabel");
    QFont bold = TrialNumLabel->font();
    bold.setBold(true);
    TrialNumLabel->setFont(bold);
    PlaceTwips(TrialNumLabel, kGridLeft, 420, 6000, 375);

    Condition = new DisplayGrid(this);
    Condition->setObjectName("Condition");
    // VScroll1 does the scrolling instead, through vscroll1_Change.
    Condition->SetScrollBarsEnabled(false);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");

    const double x = 6720, w = 2640;
    CmdNext = NewDesignButton(this, "CmdNext", "&Next Cond.");
    CmdCurrent = NewDesignButton(this, "CmdCurrent", "Print &Current");
    CmdAll = NewDesignButton(this, "CmdAll", "Print &All");
    cmdSaveTrials = NewDesignButton(this, "cmdSaveTrials", "&Save All Trial Conditions");
    CmdReturn = NewDesignButton(this, "CmdReturn", "&Return");
    CmdHelp = NewDesignButton(this, "CmdHelp", "&Help");
    QPushButton* buttons[] = {CmdNext, CmdCurrent, CmdAll, cmdSaveTrials, CmdReturn, CmdHelp};
    // The buttons stand 600 twips apart, from 960 for CmdNext down to 3960 for CmdHelp.
    for (int i = 0; i < 6; ++i) PlaceTwips(buttons[i], x, kGridTop + 600 * i, w, 435);
    SetCancelButton(CmdReturn);

    connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
    connect(CmdCurrent, &QPushButton::clicked, this, [this] { CmdCurrent_Click(); });
    connect(CmdAll, &QPushButton::clicked, this, [this] { CmdAll_Click(); });
    connect(cmdSaveTrials, &QPushButton::clicked, this, [this] { cmdSaveTrials_Click(); });
    connect(CmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { vscroll1_Change(); });
}

// The order must be drawn before the first condition is loaded, because the label built there
// looks up the condition's position in it.
void CC01TrialCondition::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    if (Kind() == ConditionKind::Noise)
        SetCaption("Descriptions of Noise Conditions" + std::string(30, ' ') + "Kestrava-4");
    Center();

    Condition->SetCols(3);
    Condition->SetFixedRows(0);
    for (int c = 0; c < 3; ++c) Condition->SetColWidth(c, kWidths[c]);

    find_random(SourceOf(Rec, Kind()).conditions);
    // Set after the draw, which is handed this same counter. From here on it holds the number of
    // the condition shown.
    Rec.RandomOrderCount = 1;
    Load_Condition(1);

    // Written once, after Load_Condition has given the grid its rows. Later loads fill rows from 1
    // on and leave these headings alone.
    Condition->SetTextMatrix(0, 0, " Factors");
    Condition->SetTextMatrix(0, 1, "Level Description");
    Condition->SetTextMatrix(0, 2, "Level #");
}

void CC01TrialCondition::Form_Resize() { SyncBackdropState(*this); }

void CC01TrialCondition::Form_Unload(int& cancel) {
    (void)cancel;
    // cmdReturn_Click just unloads the form and relies on this to reset WhichForm.
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

// The order goes into the record rather than the form, and it is drawn only on loading, so
// stepping through the conditions does not change it.
void CC01TrialCondition::find_random(int n) { DrawRunOrder(Rec.RandomOrder, Rec.RandomOrderCount, n); }

// Fills the grid with the items of condition n, sizes it to fit and rewrites the label. It does
// not touch Rec.RandomOrderCount, so a caller has to keep that equal to n, or CmdCurrent_Click
// would print the table under another condition's number.
void CC01TrialCondition::Load_Condition(int n) {
    const std::vector<ConditionRec> items = ConditionItems(SourceOf(Rec, Kind()), n);
    const int k = static_cast<int>(items.size());
    Condition->SetRows(k + 1);
    // Set after the row count, so that the heading row exists when it is fixed.
    Condition->SetFixedRows(1);
    for (int r = 0; r <= k; ++r) Condition->SetRowHeight(r, kRowHeight);
    for (int i = 1; i <= k; ++i) {
        const ConditionRec& item = items[static_cast<size_t>(i - 1)];
        Condition->SetTextMatrix(i, 0, QString::fromStdString(" " + item.FactorName));
        Condition->SetTextMatrix(i, 1, QString::fromStdString(item.LevelDesc));
        Condition->SetTextMatrix(i, 2, QString::fromStdString(item.LevelNumber));
    }
    const int gridWidth = GridWidth() + 45;
    // The heading counts as a row: 14 items make 15 rows and still fit, 4500 twips high. With 20
    // items there are 21 rows and the scroll maximum is 6; at that end rows 7 to 20 show below the
    // heading.
    if (k + 1 <= kMostRowsShown) {
        Condition->MoveTwips(kGridLeft, kGridTop, gridWidth, (k + 1) * 300);
        VScroll1->hide();
    } else {
        Condition->MoveTwips(kGridLeft, kGridTop, gridWidth, kMostRowsShown * 300);
        PlaceTwips(VScroll1, kGridLeft + GridWidth() + 100, kGridTop, 255, kMostRowsShown * 300);
        VScroll1->setMaximum(k + 1 - kMostRowsShown);
        VScroll1->setValue(0);
        VScroll1->show();
    }
    Condition->SetColAlignment(2, 2);
    Condition->SetFixedAlignment(2, 2);

    // A condition with no place in the drawn order is shown with run number 0 instead of reading
    // outside the table.
    const std::string run = std::to_string(Rec.RandomOrder.InBounds(n) ? Rec.RandomOrder(n) : 0);
    if (Kind() == ConditionKind::Trial)
        TrialNumLabel->setText(QString::fromStdString("Trial Condition " + std::to_string(n) +
                                                      "   (Random order for running this Trial is " + run +
                                                      ")"));
    else
        TrialNumLabel->setText(QString::fromStdString(" Noise Condition " + std::to_string(n) +
                                                      "  (Randomly selected order # " + run + ")"));
}

// Scroll position 0 stands for grid row 1, as row 0 is the fixed heading.
void CC01TrialCondition::vscroll1_Change() { Condition->SetTopRow(VScroll1->value() + 1); }

// Goes round: with 8 conditions, 8 is followed by 1. The >= also brings a counter beyond the last
// condition back to 1.
void CC01TrialCondition::CmdNext_Click() {
    const int n = SourceOf(Rec, Kind()).conditions;
    Rec.RandomOrderCount = static_cast<int16_t>(Rec.RandomOrderCount >= n ? 1 : Rec.RandomOrderCount + 1);
    Load_Condition(Rec.RandomOrderCount);
}

void CC01TrialCondition::CmdCurrent_Click() {
    HourglassGuard hourglass(*this);
    // The table as shown, the blank before each factor name included.
    const int k = ItemCount();
    // Without items the table is replaced by an empty one, since bounds of 1 to 0 would describe
    // no row and the previous table must not stay behind.
    if (k > 0) {
        Rec.ConditionTable.ReDim(1, k, 1, 1);
        for (int i = 1; i <= k; ++i)
            Rec.ConditionTable(i, 1) = {Condition->TextMatrix(i, 0).toStdString(),
                                        Condition->TextMatrix(i, 1).toStdString(),
                                        Condition->TextMatrix(i, 2).toStdString()};
    } else {
        Rec.ConditionTable = Table2<ConditionRec>();
    }
    const int n = Rec.RandomOrderCount;
    const int run = Rec.RandomOrder.InBounds(n) ? Rec.RandomOrder(n) : 0;
    const std::string title = ConditionTitle(Kind());
    // The callback captures locals by reference, so it has to run before this method returns.
    PrintOnProgramPrinter(title, [&](Surface& p) { PrintTrialCondition(p, Rec, App, title, n, k, run); });
}

void CC01TrialCondition::CmdAll_Click() {
    HourglassGuard hourglass(*this);
    const ConditionSource source = SourceOf(Rec, Kind());
    // Built from the source and not from the grid, which holds just the condition on display.
    const int items = BuildConditionTable(Rec, source);
    const std::string title = ConditionTitle(Kind());
    PrintOnProgramPrinter(title, [&](Surface& p) {
        PrintConditionList(p, Rec, App, title, source.conditions, items, Rec.RandomOrder);
    });
}

// WhichForm carries the dialog's answer: it is set to this screen's code first, and finding the
// main screen's code after the modal dialog means Cancel. Without the assignment in front, a main
// screen code left from before would look like a cancelled note.
void CC01TrialCondition::cmdSaveTrials_Click() {
    Rec.WhichForm = ScreenCode::CC01TrialCondition;
    Forms::Get<CC02NoteCond>().Show(vbModal);
    if (Rec.WhichForm == ScreenCode::C00MainScreen) return;  // the note was cancelled

    const bool trial = Kind() == ConditionKind::Trial;
    // Choosing no file skips the writing but still reaches the reset of WhichForm below. The
    // hourglass starts only after the choice, so it does not cover the file dialog.
    if (const auto path = ChooseFileToSave(trial ? ".TRL" : ".OUT")) {
        HourglassGuard hourglass(*this);
        if (trial)
            WriteTrialConditions(Rec, *path, Rec.RandomOrder, ConditionNote);
        else
            WriteNoiseConditions(Rec, *path, Rec.RandomOrder, ConditionNote);
    }
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

void CC01TrialCondition::cmdReturn_Click() { Unload(); }

void CC01TrialCondition::CmdHelp_Click() {
    ShowScreenHelp(Kind() == ConditionKind::Trial ? help::CC01TrialCondition : help::CC01NoiseCondition);
}

}  // namespace kv
