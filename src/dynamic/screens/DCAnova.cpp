/*
 * Shows the analysis of variance of a dynamic experiment as one row per trial, and lets the user
 * choose which quantity goes on to the further analysis. Loading resets the shared Dyn state,
 * fills the grid and description boxes from Rec, then computes the table with a default
 * definition; ACCEPT computes it again with the chosen one. Both go through SetUpDCAnova, which
 * refreshes the grid, equation and quantity name and records in refusal_ why the result may not be
 * used. OK hands the values on only while refusal_ is empty. Moving to another screen means
 * setting Rec.WhichForm first and unloading afterwards.
 */
#include "dynamic/screens/DCAnova.h"

#include <QButtonGroup>
#include <QFont>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "analysis/analysis_state.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/report_frame.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/shell_utilities.h"
#include "dynamic/dynamic_analysis.h"
#include "dynamic/dynamic_anova_report.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DCAnova, DCAnova);

namespace {

// Layout in twips.
constexpr int kLeft = 120;
constexpr int kGridTop = 1200;
constexpr int kColTwips = 1005;
// A row of 300 twips with its grid line: the heading and eight trials fill the full grid exactly, so no
// ninth trial shows cut at its foot.
constexpr int kRowTwips = 315;
// Eight columns of 1005 twips take 8040, which leaves 150 twips of the width over.
constexpr int kGridWidth = 8190;
constexpr int kFullGridHeight = 2865;  // the heading row and 8 trials
constexpr int kVisibleTrials = 8;
constexpr int kScrollBreadth = 255;
// The fields below the grid hang from its full height, 1200 + 2865 + 180 = 4245, so they keep
// their place when few trials make the grid shorter.
constexpr int kInfoTop = kGridTop + kFullGridHeight + 180;
// The guidance column starts right of the grid and its scroll bar: 120 + 8190 + 60 + 255 + 180 =
// 8805 twips.
constexpr int kGuideLeft = kLeft + kGridWidth + 60 + kScrollBreadth + 180;
constexpr int kGuideWidth = 4560;
constexpr int kButtonHeight = 405;

// The order is fixed by PlaceValuesInGrid, which fills columns 1 to 7 by position. The last column
// holds whichever quantity was computed, and TextSNBeta above it names that quantity.
constexpr const char* kHeadings[8] = {"Trial #", "Beta",        "St",  "Sb",
                                      "Se",      "Ve(Sigma^2)", "Eta", "S/N or Beta"};
// The text refers to the S/N - Beta - Sigma, ACCEPT and OK buttons and to the column headings by
// name, so a change to those captions or to kHeadings has to be made here too.
std::string GuidanceText() {
    return "OPTIONS AND ACTIVITIES\n"
           "\n"
           "1. Check that the right-most column holds the S/N (or Beta or Sigma) you mean to analyse.\n"
           "\n"
           "2. Use the S/N - Beta - Sigma button to choose another definition, then click ACCEPT. The bottom "
           "option, (Beta / Sigma)^2, is the common default.\n"
           "\n"
           "3. Check the response description, and that the slope and the intercept of the calculated "
           "response line make sense.\n"
           "\n"
           "4. Check the signal and noise descriptions and their levels.\n"
           "\n"
           "5. Click OK to proceed with the analysis of the values in the right-most column.\n"
           "\n"
           "NOTATIONS\n"
           "Beta = Slope of the ideal response line\n"
           "St = Total variation of the results\n"
           "Sb = Variation caused by the linear effect\n"
           "Se = St - Sb, the error variation\n"
           "Ve = Se / fe, the error variance\n"
           "Eta = (Sb - Ve) / (r Ve)\n"
           "S/N = 10 log10 Eta\n"
           "\n"
           "REFERENCES\n"
           "Taguchi, G., System of Experimental Design, UNIPUB / Kraus International, 1987.\n"
           "Phadke, M. S., Quality Engineering Using Robust Design, Prentice Hall, 1989.\n";
}

}  // namespace

// This is the option last picked, which can differ from Dyn.ComputedDefinition: a pick takes
// effect on the table only once ACCEPT is clicked.
int DCAnova::SNOption() const { return Dyn.SNOption; }

void DCAnova::CreateControls() {
    SetCaption("ANOVA for Dynamic Systems" + std::string(90, ' ') + "Kestrava-4 (DCAnova)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());
    // The height is provisional. The last Move of the fixed layout sets it again once the position
    // of the button row is known.
    Move(0, 0, kGuideLeft + kGuideWidth + 120, 7800);

    Label1 = NewLabel(this, "Label1", "Calculated Response Eqn. (trial#1):", kLeft, 120, 3000, 285);
    EquTypeLabel = NewLabel(this, "EquTypeLabel", "", kLeft + 3060, 120, 3600, 285);
    EquLabel = NewLabel(this, "EquLabel", "", kLeft, 450, kGridWidth, 315);
    QFont bold = EquLabel->font();
    bold.setBold(true);
    EquTypeLabel->setFont(bold);
    EquLabel->setFont(bold);

    TextSNBeta = new QLineEdit("Sel. QC-DC", this);
    TextSNBeta->setObjectName("TextSNBeta");
    TextSNBeta->setReadOnly(true);
    ShowsFromFirstDigit(TextSNBeta);
    TextSNBeta->setAlignment(Qt::AlignCenter);
    TextSNBeta->setFocusPolicy(Qt::NoFocus);
    // The right edge falls on that of the grid (kLeft + kGridWidth), so the box stands over the
    // last column, whose quantity it names.
    PlaceTwips(TextSNBeta, kLeft + kGridWidth - kColTwips - 180, 840, kColTwips + 180, 315);

    DCAnovaGrid = NewGrid(this, "DCAnovaGrid", 1, 1);
    DCAnovaGrid->SetCols(8);
    DCAnovaGrid->SetRows(1);
    DCAnovaGrid->SetHighLight(false);
    // Without eliding, a number too wide for its column is not replaced by dots.
    DCAnovaGrid->table()->setTextElideMode(Qt::ElideNone);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");

    Label4 = NewLabel(this, "Label4", "Number of trials:", kLeft, kInfoTop, 1500, 285);
    NeLabel = NewLabel(this, "NeLabel", "", kLeft + 1560, kInfoTop, 900, 285);
    Label6 = NewLabel(this, "Label6", "Samples per trial:", kLeft + 2700, kInfoTop, 1560, 285);
    NrcLabel = NewLabel(this, "NrcLabel", "", kLeft + 4320, kInfoTop, 900, 285);
    Label8 = NewLabel(this, "Label8", "Signal:", kLeft, kInfoTop + 400, 900, 285);
    SignalLabel = NewLabel(this, "SignalLabel", "", kLeft + 960, kInfoTop + 400, 3600, 285);
    Label5 = NewLabel(this, "Label5", "Levels", kLeft + 4680, kInfoTop + 400, 660, 285);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    PlaceTwips(Combo1, kLeft + 5400, kInfoTop + 370, 2790, 330);
    Label9 = NewLabel(this, "Label9", "Noise:", kLeft, kInfoTop + 800, 900, 285);
    NoiseLabel = NewLabel(this, "NoiseLabel", "", kLeft + 960, kInfoTop + 800, 3600, 285);
    Label7 = NewLabel(this, "Label7", "Levels", kLeft + 4680, kInfoTop + 800, 660, 285);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    PlaceTwips(Combo2, kLeft + 5400, kInfoTop + 770, 2790, 330);

    const int descTop = kInfoTop + 1320;
    // Each entry carries the addresses of the two members it fills, so one loop builds all the
    // pairs. The order here is the order on the screen, top to bottom.
    const struct {
        const char* labelName;
        const char* caption;
        const char* textName;
        QLabel** label;
        QLabel** text;
    } descriptions[] = {
        {"Label12", "Symptom:", "SymptomLabel", &Label12, &SymptomLabel},
        {"Label13", "Response:", "ResponseLabel", &Label13, &ResponseLabel},
        {"Label2", "Customer Intent:", "IntentLabel", &Label2, &IntentLabel},
        {"Label3", "Customer Perceived Results:", "ResultLabel", &Label3, &ResultLabel},
        {"Label14", "System:", "SystemLabel", &Label14, &SystemLabel},
    };
    int y = descTop;
    for (const auto& d : descriptions) {
        *d.label = NewLabel(this, d.labelName, d.caption, kLeft, y, 2400, 285);
        *d.text = NewLabel(this, d.textName, "", kLeft + 2460, y, kGridWidth - 2460, 285);
        (*d.text)->setFrameShape(QFrame::StyledPanel);
        // Five rows of 345 twips take y from 5565 to 7290. The guidance box, the button row and
        // the option panel are all placed from this final y, so another description moves them
        // down by itself.
        y += 345;
    }

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    Text2->setPlainText(QString::fromStdString(GuidanceText()));
    PlaceTwips(Text2, kGuideLeft, 120, kGuideWidth, y - 120);

    const int buttonsTop = y + 240;
    CmdEquation =
        NewButton(this, "CmdEquation", "S/N - Beta - Sigma ", kLeft, buttonsTop, 2040, kButtonHeight);
    CmdOk = NewButton(this, "CmdOk", "&Ok", kGuideLeft, buttonsTop, 1020, kButtonHeight);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", kGuideLeft + 1140, buttonsTop, 1020, kButtonHeight);
    CmdPrint = NewButton(this, "CmdPrint", "&Print", kGuideLeft + 2280, buttonsTop, 1020, kButtonHeight);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", kGuideLeft + 3420, buttonsTop, 1020, kButtonHeight);
    // With the buttons at 7290 + 240 = 7530, the form becomes 7530 + 405 + 180 = 8115 twips high.
    Move(0, 0, kGuideLeft + kGuideWidth + 120, buttonsTop + kButtonHeight + 180);

    // The choice of the analysis value lies over the counts and descriptions while it is open.
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    PlaceTwips(Picture1, kLeft, kInfoTop - 60, kGridWidth, y - kInfoTop + 120);
    Label15 =
        NewLabel(Picture1, "Label15", "Select S/N, Beta, or Sigma for Analyses Purposes", 120, 90, 7000, 285);
    Label15->setFont(bold);
    auto* group = new QButtonGroup(Picture1);
    int oy = 420;
    // The loop number is the button's index, its id in the group and the definition passed to
    // Option_Click, so the three must stay equal. Option[0] is not set here.
    for (int k = 1; k <= 6; ++k) {
        Option[k] = NewOption(Picture1, QString("Option%1").arg(k), DCOptionCaption(k), 240, oy, 6300, 285);
        group->addButton(Option[k], k);
        // The clicked signal comes from the user's click and not from setChecked, so checking a
        // button in code leaves Dyn.SNOption alone.
        connect(Option[k], &QRadioButton::clicked, this, [this, k] { Option_Click(k); });
        // The first option gets a wider step, 420 to 990, to make room for Label10, which lies
        // beneath it from 705 to 960. The others follow every 315 twips.
        oy += k == 1 ? 570 : 315;
        if (k == 1) {
            Label10 = NewLabel(Picture1, "Label10", "where k = slope of Log ( Beta ) vs. Log ( Sigma ) plot",
                               540, 420 + 285, 6000, 255);
        }
    }
    Label16 = NewLabel(Picture1, "Label16",
                       "Note: Sevral expressions of S/N are available for analysis. Be sure to click ACCEPT "
                       "button after selecting the desired option.",
                       120, oy + 60, 6600, 480);
    Label16->setWordWrap(true);
    CmdAccept = NewButton(Picture1, "CmdAccept", "&Accept", kGridWidth - 1260, 420, 1020, kButtonHeight);

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { vscroll1_Change(); });
    // The grid can also scroll by itself, and the bar then follows it. Moving the bar runs
    // vscroll1_Change, which sets the grid's top row in turn; the comparison ends that exchange
    // once both agree.
    connect(DCAnovaGrid, &DisplayGrid::Scroll, this, [this] {
        if (DCAnovaGrid->TopRow() > 1 && VScroll1->value() != DCAnovaGrid->TopRow())
            VScroll1->setValue(DCAnovaGrid->TopRow());
    });
    for (QComboBox* c : {Combo1, Combo2}) {
        // Picking an item only shows it: the box goes back to its count at once.
        connect(c, &QComboBox::activated, this,
                [this, c] { ResetCombo(c, c == Combo1 ? Rec.NumSignalLevels : Rec.NumNoiseLevels); });
    }
    connect(CmdEquation, &QPushButton::clicked, this, [this] { CmdEquation_Click(); });
    connect(CmdAccept, &QPushButton::clicked, this, [this] { CmdAccept_Click(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    SetCancelButton(CmdCancel);
}

void DCAnova::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    // Every load starts afresh: the table holds only what this screen computes.
    Dyn = DynamicState();
    // This only marks the button, without running Option_Click. The computation at the end of the
    // load gets the same definition as an argument.
    Option[kDCSNBetaOverSigma]->setChecked(true);
    TextSNBeta->setText("S/N - DC");
    Picture1->hide();

    // The grid: a heading row and one row per trial, eight trials in view and the scroll bar for more.
    const int trials = std::max<int>(Rec.NumTrials, 0);
    // Row 0 is the heading, so trial t stands in row t and the grid needs one row more than there
    // are trials.
    DCAnovaGrid->SetRows(trials + 1);
    for (int c = 0; c < 8; ++c) {
        DCAnovaGrid->SetColWidth(c, kColTwips);
        DCAnovaGrid->SetColAlignment(c, 2);
        DCAnovaGrid->SetFixedAlignment(c, 2);
        DCAnovaGrid->SetTextMatrix(0, c, kHeadings[c]);
    }
    for (int t = 0; t <= trials; ++t) DCAnovaGrid->SetRowHeight(t, kRowTwips);
    for (int t = 1; t <= trials; ++t) DCAnovaGrid->SetTextMatrix(t, 0, QString::number(t));
    // A shorter table shrinks the grid to its rows: 4 trials give 5 * 315 + 15 = 1590 twips. From
    // 8 trials on the height stays at the full 2865.
    const int height = trials >= kVisibleTrials ? kFullGridHeight : (trials + 1) * 315 + 15;
    DCAnovaGrid->MoveTwips(kLeft, kGridTop, kGridWidth, height);
    PlaceTwips(VScroll1, kLeft + kGridWidth + 60, kGridTop, kScrollBreadth, height);
    VScroll1->setVisible(trials > kVisibleTrials);
    // The top value puts the last trial in the last visible row. With 12 trials it is 12 - 7 = 5,
    // and rows 5 to 12 are in view.
    VScroll1->setRange(0, std::max(0, trials - (kVisibleTrials - 1)));
    // A page is one trial less than the view, so the last trial of one page is the first of the
    // next.
    VScroll1->setPageStep(kVisibleTrials - 1);
    VScroll1->setValue(0);

    NeLabel->setText(QString::fromStdString(TrimVar(Rec.NumTrials)));
    NrcLabel->setText(QString::fromStdString(TrimVar(DynamicSampleCount(Rec))));
    SignalLabel->setText(QString::fromStdString(Rec.SignalName));
    NoiseLabel->setText(QString::fromStdString(Rec.NoiseName));
    // Emptying the box first matters on a repeated load: the levels are appended, and ResetCombo
    // recognises only the text for the current count, so an older count would stay in the list.
    Combo1->clear();
    // A level outside the bounds of the value array still gets an empty item, so the list keeps
    // one item per level.
    for (int h = 1; h <= Rec.NumSignalLevels; ++h)
        Combo1->addItem(Rec.SignalValue.InBounds(h) ? QString::fromStdString(TrimVar(Rec.SignalValue(h)))
                                                    : "");
    Combo2->clear();
    for (int j = 1; j <= Rec.NumNoiseLevels; ++j)
        Combo2->addItem(Rec.NoiseLevelName.InBounds(j) ? QString::fromStdString(Rec.NoiseLevelName(j)) : "");
    // These calls must follow the filling of the boxes, because the count has to be the last item.
    ResetCombo(Combo1, Rec.NumSignalLevels);
    ResetCombo(Combo2, Rec.NumNoiseLevels);
    SymptomLabel->setText(QString::fromStdString(Rec.DCSymptom));
    ResponseLabel->setText(QString::fromStdString(Rec.DCResponse));
    IntentLabel->setText(QString::fromStdString(Rec.DCIntent));
    ResultLabel->setText(QString::fromStdString(Rec.DCPerceived));
    SystemLabel->setText(QString::fromStdString(Rec.DCSystem));

    hourglass.Release();
    noticeWhenUp_.clear();
    // While this is set, Tell stores its message instead of opening a box. Form_Activate shows it
    // later.
    loading_ = true;
    SetUpDCAnova(kDCSNBetaOverSigma);
    loading_ = false;
}

void DCAnova::Form_Activate() {
    SetScreenMousePointer(vbDefault);
    SetMousePointer(vbDefault);
    // The load's notice comes over the table it speaks of, once.
    if (!noticeWhenUp_.empty()) {
        // The text is taken out before the box opens, so if the form is activated again when the
        // box closes, there is nothing left to show.
        const std::string text = std::exchange(noticeWhenUp_, std::string());
        MsgBox(text, noticeStyle_, "Dynamic Analysis");
    }
}

// There is room for one stored message only, and a later one replaces it. That is enough because
// each path through SetUpDCAnova calls Tell at most once.
void DCAnova::Tell(const std::string& text, int style) {
    if (loading_) {
        noticeWhenUp_ = text;
        noticeStyle_ = style;
    } else {
        MsgBox(text, style, "Dynamic Analysis");
    }
}

void DCAnova::Form_Resize() { SyncBackdropState(*this); }

// OK and Cancel set Rec.WhichForm before they unload, so the test fails for them and their target
// stands. Only a close that chose no other screen is sent to the main screen.
void DCAnova::Form_Unload(int& cancel) {
    (void)cancel;
    // Closed by its window: back to the main screen, as Cancel does, so the loop does not show it again.
    if (Rec.WhichForm == ScreenCode::DCAnova) Rec.WhichForm = ScreenCode::C00MainScreen;
}

// --- The computation and the table

bool DCAnova::SetUpDCAnova(int definition) {
    // The kv:: prefix is needed to reach the free function, since the bare name would find this
    // method. The result goes into Dyn; the returned object says how it went.
    const DynamicAnalysis a = kv::SetUpDCAnova(Rec, Dyn, definition);
    if (!a.ok) {
        // Nothing was computed: the table stays as it was, and so do the values it would hand on.
        refusal_ = a.message;
        // Zero means that no table has been computed since the load, so there is no equation to
        // show. After an earlier success the labels stay, as they still belong to the table in
        // view.
        if (Dyn.ComputedDefinition == 0) {
            EquTypeLabel->clear();
            EquLabel->clear();
        }
        Tell(a.message, vbOKOnly | vbExclamation);
        return false;
    }
    // Kept after a successful run as well: trials without a value leave their message here, which
    // makes OK refuse, while an empty message lifts an earlier refusal.
    refusal_ = a.message;
    PlaceValuesInGrid();
    ShowEquation();
    ShowQuantityName();
    // One box: the trials without a value hold the analysis back; the floored ones are said beside them.
    const std::string floored = FlooredDCMessage(a.floored);
    if (!a.undefinedTrials.empty())
        Tell(floored.empty() ? a.message : a.message + "\n\n" + floored, vbOKOnly | vbExclamation);
    else if (!floored.empty())
        Tell(floored, vbOKOnly | vbInformation);
    // True only if each trial has a value; a table with gaps is shown but reported as false.
    return a.undefinedTrials.empty();
}

void DCAnova::PlaceValuesInGrid() {
    // The smaller of the two counts is used, so neither the table nor the grid is overrun if they
    // differ in length. The heading row is not counted.
    const int rows = std::min<int>(static_cast<int>(Dyn.DCAnovaTable.size()), DCAnovaGrid->Rows() - 1);
    for (int t = 1; t <= rows; ++t) {
        const DCTrialResult& r = Dyn.DCAnovaTable[static_cast<size_t>(t - 1)];
        // The order must match headings 1 to 7, and the flags below must match the values. Only
        // Eta and the chosen value can be undefined; their flag lets DCCellText tell an undefined
        // cell from a number.
        const double values[7] = {r.Beta, r.St, r.Sb, r.Se, r.Ve, r.Eta, r.Value};
        const bool defined[7] = {true, true, true, true, true, r.EtaDefined, r.ValueDefined};
        // The plain trial number written at load is replaced, because DCTrialText builds the first
        // cell from the trial's result too.
        DCAnovaGrid->SetTextMatrix(t, 0, QString::fromStdString(DCTrialText(static_cast<size_t>(t), r)));
        for (int c = 1; c <= 7; ++c)
            DCAnovaGrid->SetTextMatrix(t, c,
                                       QString::fromStdString(DCCellText(values[c - 1], defined[c - 1])));
    }
}

void DCAnova::ShowEquation() {
    EquTypeLabel->setText(QString::fromStdString(DCEquationTypeText(Rec.DCEquationType)));
    EquLabel->setText(QString::fromStdString(DCEquationText(Rec.DCEquationType, Dyn)));
}

// The quantity the last column holds, by what was computed.
void DCAnova::ShowQuantityName() {
    TextSNBeta->setText(QString::fromStdString(DCQuantityName(Dyn.ComputedDefinition)));
}

// Makes the count the last and the selected item. With 3 levels the levels are items 0 to 2 and
// the count is item 3; after the user picks item 1, the count is found at 3 and simply selected
// again.
void DCAnova::ResetCombo(QComboBox* combo, int16_t count) {
    const QString text = "# of Levels = " + QString::number(count);
    int index = combo->findText(text);
    // The count is the box's last item, so that picking a level shows the level and then the count again.
    if (index < 0 || index != combo->count() - 1) {
        // A match that is not at the end is removed before the count is appended, so the text
        // found does not stay behind higher in the list.
        if (index >= 0) combo->removeItem(index);
        combo->addItem(text);
        index = combo->count() - 1;
    }
    // Selecting in code does not emit activated, so the handler that calls this method is not
    // started again.
    combo->setCurrentIndex(index);
}

void DCAnova::vscroll1_Change() {
    // Values 0 and 1 both show trial 1 first.
    const int first = std::max(VScroll1->value(), 1);
    // With the heading row alone there is no trial row to bring to the top.
    if (DCAnovaGrid->Rows() > 1) DCAnovaGrid->SetTopRow(first);
}

// --- The choice of the value

void DCAnova::Option_Click(int definition) { Dyn.SNOption = static_cast<int16_t>(definition); }

// Opens the panel without touching the table. It is raised because it has to cover the fields that
// share its place on the form.
void DCAnova::CmdEquation_Click() {
    Picture1->show();
    Picture1->raise();
}

void DCAnova::CmdAccept_Click() {
    HourglassGuard hourglass(*this);
    Picture1->hide();
    // The hourglass is given back before the computation, since SetUpDCAnova may open a message
    // box that waits for the user.
    hourglass.Release();
    SetUpDCAnova(Dyn.SNOption);
    repaint();
}

// --- Moving on

void DCAnova::cmdOk_Click() {
    // A set-up refused since the table was computed leaves the table standing but not to be handed on.
    if (!refusal_.empty()) {
        MsgBox(refusal_, vbOKOnly | vbExclamation, "Dynamic Analysis");
        return;
    }
    // The values can still be turned down here. In that case the message is shown and the screen
    // stays open with Rec.WhichForm unchanged.
    const DynamicHandOn h = HandDynamicValuesOn(Rec, Ana, Dyn);
    if (!h.ok) {
        MsgBox(h.message, vbOKOnly | vbExclamation, "Dynamic Analysis");
        return;
    }
    // Must be set before Unload, because Form_Unload would otherwise still find this screen's code
    // and lead to the main screen.
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    Unload();
}

void DCAnova::cmdCancel_Click() {
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Unload();
}

void DCAnova::CmdPrint_Click() {
    // Printing asks only whether a table exists. Unlike OK, it stays possible after a later choice
    // was refused, and then prints the values of the last successful computation.
    if (Dyn.ComputedDefinition == 0) {
        MsgBox(refusal_, vbOKOnly | vbExclamation, "Dynamic Analysis");
        return;
    }
    // A false result ends the printing quietly. The hourglass comes only afterwards, as this step
    // is given the callback that asks the user for initials.
    if (!PrepareToPrint(App, true, [] { AskForInitialsIfWanted(); })) return;
    HourglassGuard hourglass(*this);
    PrintOnProgramPrinter("Dynamic ANOVA", [](Surface& p) { PrintDynamicAnova(p, Rec, App, Dyn); });
}

void DCAnova::CmdHelp_Click() {
    Rec.HelpContext = help::DCAnova;
    ShowHelp(HelpFilePath(kScreenHelpFile), kHelpTopic, Rec.HelpContext);
}

}  // namespace kv
