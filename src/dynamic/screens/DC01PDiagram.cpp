/*
 * Shows a dynamic experiment as a P-diagram, with the system in the middle and signal, noise,
 * control factors, response and customer texts around it. CreateControls builds the controls and
 * the table of double clicks; Form_Load fills them from the shared record. Rec.AnalysisReady
 * decides the mode: at 0 a double click can open an editing screen, otherwise it brings a notice
 * and the analysis buttons are shown. Buttons and double clicks leave by writing the next screen's
 * code to Rec.WhichForm before unloading or hiding the form.
 */
#include "dynamic/screens/DC01PDiagram.h"

#include <QEvent>
#include <QPainter>

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/kept_work.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "dynamic/dynamic_setup.h"
#include "dynamic/screens/dynamic_printing.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/drawing_painter.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

// Ties the form to its screen code, the kind of value Rec.WhichForm carries from screen to screen.
KV_REGISTER_SCREEN(ScreenCode::DC01PDiagram, DC01PDiagram);

namespace {

const char* const kNoticeA =
    "In order to edit this, you must return to the Experiment Configuration screen and select Dynamic "
    "Characteristics from the EDIT pull-down menu.";
const char* const kNoticeB =
    "To edit this, you must return to the Experiment Configuration screen and select Dynamic Characteristics "
    "from the EDIT pull-down menu.";
const char* const kNoticeC =
    "To edit this description, you must return to the Experiment Configuration screen and select Dynamic "
    "Characteristics from the EDIT pull-down menu.";
const char* const kNoticeD =
    "To edit this, you must return to the Experiment Configuration screen and select Factors from the EDIT "
    "pull-down menu.";
const char* const kNoticeE =
    "In order to edit this, you must return to the Experiment Configuration screen and select Factors from "
    "the "
    "EDIT pull-down menu.";
const char* const kNoticeF = "This is not and editable characteristic.";

// The letters come from the entries of doubleClicks_. 'F' has no case of its own and shares the
// default, so an unknown letter gives that text too.
const char* NoticeText(char n) {
    switch (n) {
        case 'A':
            return kNoticeA;
        case 'B':
            return kNoticeB;
        case 'C':
            return kNoticeC;
        case 'D':
            return kNoticeD;
        case 'E':
            return kNoticeE;
        default:
            return kNoticeF;
    }
}

// The diagram's boxes, in twips of the form.
constexpr double kColLeft = 240, kColMid = 4200, kColRight = 8400;
constexpr double kBoxW = 3000, kMidW = 3240;
// The gaps between the rows hold the vertical arrows. The noise panel ends at 240 + 1440 = 1680,
// 600 above the middle row; the system panel ends at 2280 + 1560 = 3840, 720 above the lower one.
constexpr double kRowTop = 240, kRowMid = 2280, kRowLow = 4560;
constexpr double kSideH = 1080, kMidH = 1560;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The title is a separate bold label inside the panel, from 45 to 315 twips down, so whatever is
// placed on the panel has to start below that; the texts start at 360.
QFrame* DC01PDiagram::NewPanel(const char* name, const char* caption, double left, double top, double width,
                               double height) {
    auto* panel = new QFrame(this);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    PlaceTwips(panel, left, top, width, height);
    QLabel* head = NewLabel(panel, "", caption, 60, 45, width - 120, 270);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    head->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return panel;
}

// Starts empty, as Form_Load supplies the text. The position is relative to the parent, which is a
// panel for some labels and the form itself for others.
QLabel* DC01PDiagram::NewTextLabel(QWidget* parent, const char* name, double left, double top, double width,
                                   double height) {
    QLabel* l = NewLabel(parent, name, "", left, top, width, height);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setStyleSheet("color: #00007f;");
    return l;
}

// The order counts here: the form gets its size before it is fixed, the controls exist before the
// double-click table refers to them, and the table is complete before the filters are installed
// from it.
void DC01PDiagram::CreateControls() {
    SetCaption("Robust Designed System (P-Diagram)" + std::string(84, ' ') + "Kestrava-4 (DC01PDiagram)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 11880, 7920);
    // Fixes the size Move has just given; placed before Move it would freeze the earlier one.
    setFixedSize(size());

    SSPanel1 = NewPanel("SSPanel1", "Customer Intent", kColLeft, kRowTop, kBoxW, kSideH);
    IntentLabel = NewTextLabel(SSPanel1, "IntentLabel", 90, 360, kBoxW - 180, kSideH - 420);
    SSPanel2 = NewPanel("SSPanel2", "Symptoms", kColRight, kRowTop, kBoxW, kSideH);
    SymptomLabel = NewTextLabel(SSPanel2, "SymptomLabel", 90, 360, kBoxW - 180, kSideH - 420);

    SSPanel5 = NewPanel("SSPanel5", "Noise Factor", kColMid, kRowTop, kMidW, 1440);
    NoiseLabel = NewTextLabel(SSPanel5, "NoiseLabel", 90, 360, kMidW - 180, 300);
    Combo1 = new QComboBox(SSPanel5);
    Combo1->setObjectName("Combo1");
    PlaceTwips(Combo1, 240, 780, kMidW - 480, 330);

    SSPanel3 = NewPanel("SSPanel3", "Dynamic System", kColMid, kRowMid, kMidW, kMidH);
    Label2 = NewLabel(SSPanel3, "Label2", "Response Equation", 90, 360, kMidW - 180, 270);
    Label2->setAlignment(Qt::AlignHCenter);
    EquationLabel = NewTextLabel(SSPanel3, "EquationLabel", 90, 630, kMidW - 180, 285);
    SystemLabel = NewTextLabel(SSPanel3, "SystemLabel", 90, 1005, kMidW - 180, kMidH - 1080);

    Label5 = NewLabel(this, "Label5", "Signal", kColLeft, kRowMid + 60, kBoxW, 285);
    Label5->setAlignment(Qt::AlignHCenter);
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    SignalLabel = NewTextLabel(this, "SignalLabel", kColLeft, kRowMid + 360, kBoxW, 300);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    PlaceTwips(Combo2, kColLeft + 360, kRowMid + 1020, kBoxW - 720, 330);

    Label7 = NewLabel(this, "Label7", "Response", kColRight, kRowMid + 60, kBoxW, 285);
    Label7->setAlignment(Qt::AlignHCenter);
    Label7->setFont(bold);
    ResponseLabel = NewTextLabel(this, "ResponseLabel", kColRight, kRowMid + 360, kBoxW, 600);

    SSPanel7 = NewPanel("SSPanel7", "Ideal Function", kColLeft, kRowLow, kBoxW, 1800);
    Label12 = NewLabel(SSPanel7, "Label12", "Y", 300, 420, 300, 270);
    Label11 = NewLabel(SSPanel7, "Label11", "Signal (Input)", 1500, 1440, 1400, 270);
    SSPanel4 = NewPanel("SSPanel4", "Control Factors", kColMid, kRowLow, kMidW, 1800);
    ControlList = new QListWidget(SSPanel4);
    ControlList->setObjectName("ControlList");
    PlaceTwips(ControlList, 120, 360, kMidW - 240, 1320);
    SSPanel6 = NewPanel("SSPanel6", "Cust. Perceived Result", kColRight, kRowLow, kBoxW, kSideH);
    PerceivedLabel = NewTextLabel(SSPanel6, "PerceivedLabel", 90, 360, kBoxW - 180, kSideH - 420);

    Label1 = NewLabel(
        this, "Label1",
        "To define or edit any of the dynamic characteristics, double click on the box that contains it.",
        kColLeft, 6540, 11400, 285);
    Label1->setAlignment(Qt::AlignHCenter);

    // Six buttons 1575 wide at steps of 1830 leave 255 between them; the last runs from 9750 to
    // 11325, inside the form's 11880.
    const double y = 6960, w = 1575, gap = 1830;
    // The single "&" marks the shortcut letter, the double one prints as an ampersand.
    CmdAnova = NewButton(this, "CmdAnova", "&Anova && S/N", 600, y, w, 435);
    CmdResponse = NewButton(this, "CmdResponse", "&Response Plot", 600 + gap, y, w, 435);
    CmdPrint = NewButton(this, "CmdPrint", "&Print", 600 + 2 * gap, y, w, 435);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 600 + 3 * gap, y, w, 435);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 600 + 4 * gap, y, w, 435);
    CmdOk = NewButton(this, "CmdOk", "&OK", 600 + 5 * gap, y, w, 435);
    SetCancelButton(CmdCancel);

    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdAnova, &QPushButton::clicked, this, [this] { CmdAnova_Click(); });
    connect(CmdResponse, &QPushButton::clicked, this, [this] { CmdResponse_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    // The two lists only show the levels: a choice puts the heading back.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo1->setCurrentIndex(-1); });
    connect(Combo2, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo2->setCurrentIndex(-1); });

    // Each entry gives the editing screen a double click opens and the letter of the notice shown
    // when it may not. Entries without a screen show their notice in both modes. A label can lead
    // elsewhere than the panel around it: EquationLabel opens the equation screen, SSPanel3 the
    // descriptions.
    doubleClicks_ = {
        {SignalLabel, {ScreenCode::DCSelection, 'B'}},
        {Label5, {ScreenCode::DCSelection, 'B'}},
        {SSPanel5, {ScreenCode::DCSelection, 'A'}},
        {EquationLabel, {ScreenCode::DCEquation, 'A'}},
        {Label2, {ScreenCode::DCEquation, 'A'}},
        {Combo1, {ScreenCode::DCDescriptions, 'A'}},
        {Combo2, {ScreenCode::DCDescriptions, 'A'}},
        {Label7, {ScreenCode::DCDescriptions, 'A'}},
        {SSPanel2, {ScreenCode::DCDescriptions, 'A'}},
        {SSPanel3, {ScreenCode::DCDescriptions, 'A'}},
        {IntentLabel, {ScreenCode::DCDescriptions, 'B'}},
        {NoiseLabel, {ScreenCode::DCDescriptions, 'B'}},
        {PerceivedLabel, {ScreenCode::DCDescriptions, 'B'}},
        {ResponseLabel, {ScreenCode::DCDescriptions, 'B'}},
        {SymptomLabel, {ScreenCode::DCDescriptions, 'B'}},
        {SystemLabel, {ScreenCode::DCDescriptions, 'B'}},
        {SSPanel1, {ScreenCode::DCDescriptions, 'B'}},
        {SSPanel6, {ScreenCode::DCDescriptions, 'C'}},
        {ControlList, {std::nullopt, 'D'}},
        {SSPanel4, {std::nullopt, 'E'}},
        {SSPanel7, {std::nullopt, 'F'}},
    };
    for (auto& [control, action] : doubleClicks_) {
        (void)action;
        // Labels, panels and combo boxes have no double-click signal to connect to, so the form
        // watches their events instead; a control added to the table is picked up here without
        // further code.
        control->installEventFilter(this);
    }
    // Qt delivers a list's mouse events to its viewport, so a filter on the list alone would miss
    // the double clicks. eventFilter turns the viewport back into the list.
    ControlList->viewport()->installEventFilter(this);
    Draw();
}

// Read from the record at each call and not stored, so the mode follows AnalysisReady at once.
bool DC01PDiagram::EditMode() const { return Rec.AnalysisReady == 0; }

// The arrows of the diagram and the sketch of the ideal response line.
void DC01PDiagram::Draw() {
    // Starts from an empty drawing, so drawing again does not pile shapes on the old ones.
    drawing_.Clear();
    drawing_.SetArea(Width(), Height());
    drawing_.SetDrawWidth(2);
    const Rgb arrow{0, 0, 128};
    // Draws the shaft and two short strokes back from its tip. An arrow going right to x = 4170
    // has strokes ending at x = 4020, 75 above and below the shaft. Only level and upright arrows
    // come out right, since anything not level is given the upright head.
    auto arrowTo = [&](double x1, double y1, double x2, double y2) {
        drawing_.Line(x1, y1, x2, y2, arrow);
        const double head = 150;
        if (y1 == y2) {
            const double d = x2 > x1 ? -head : head;
            drawing_.Line(x2, y2, x2 + d, y2 - head / 2, arrow);
            drawing_.Line(x2, y2, x2 + d, y2 + head / 2, arrow);
        } else {
            const double d = y2 > y1 ? -head : head;
            drawing_.Line(x2, y2, x2 - head / 2, y2 + d, arrow);
            drawing_.Line(x2, y2, x2 + head / 2, y2 + d, arrow);
        }
    };
    const double midY = kRowMid + kMidH / 2, midX = kColMid + kMidW / 2;
    arrowTo(kColLeft + kBoxW - 300, midY, kColMid - 30, midY);   // signal into the system
    arrowTo(kColMid + kMidW + 30, midY, kColRight + 300, midY);  // the response out of it
    // The 1440 repeats the height given to SSPanel5 in CreateControls; if that panel changes, the
    // arrow's start must follow.
    arrowTo(midX, kRowTop + 1440 + 30, midX, kRowMid - 30);      // noise onto the system
    // Runs upwards, from 4530 to 3870, so the head's strokes go back down from the tip.
    arrowTo(midX, kRowLow - 30, midX, kRowMid + kMidH + 30);     // control factors onto it
    // The ideal function: a line through the origin of two axes.
    const double ox = kColLeft + 600, oy = kRowLow + 1380;
    drawing_.SetDrawWidth(1);
    drawing_.Line(ox, oy, ox + 2100, oy);
    drawing_.Line(ox, oy, ox, kRowLow + 420);
    drawing_.SetDrawWidth(2);
    drawing_.Line(ox, oy, ox + 1800, kRowLow + 540, Rgb{160, 0, 0});
}

// Replays the shapes Draw recorded; no geometry is worked out while painting.
void DC01PDiagram::Form_Paint(QPainter& p) { PaintDrawing(p, drawing_); }

void DC01PDiagram::Form_Resize() { SyncBackdropState(*this); }

void DC01PDiagram::Form_Load() {
    // The guard lasts to the end of the load, the early return included.
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    const bool edit = EditMode();
    // The hint about double clicks belongs to editing, the two analysis buttons to an analysed
    // experiment, so one or the other is visible.
    Label1->setVisible(edit);
    CmdResponse->setVisible(!edit);
    CmdAnova->setVisible(!edit);

    IntentLabel->setText(Q(Rec.DCIntent));
    SignalLabel->setText(Q(Rec.SignalName));
    NoiseLabel->setText(Q(Rec.NoiseName));
    ResponseLabel->setText(Q(Rec.DCResponse));
    SystemLabel->setText(Q(Rec.DCSystem));
    PerceivedLabel->setText(Q(Rec.DCPerceived));
    SymptomLabel->setText(Q(Rec.DCSymptom));
    const char* equations[] = {"", "Zero Point", "Reference Point", "Linear"};
    // The equation type serves as an index, so the range test has to come before the lookup. Type
    // 0 and types above 3 show an empty text.
    EquationLabel->setText(Rec.DCEquationType <= 3 ? equations[Rec.DCEquationType] : "");

    // The lists are emptied before filling, so loading the form again does not double their items.
    ControlList->clear();
    for (int c = 1; c <= Rec.NumColumns; ++c) ControlList->addItem(Q(" " + Rec.FactorName(c)));
    Combo2->clear();
    for (int i = 1; i <= Rec.NumSignalLevels; ++i)
        Combo2->addItem(
            Q(TrimVar(i) + ": " +
              GeneralNumberText(Rec.SignalValue.InBounds(i) ? Rec.SignalValue(i) : kSignalUnset)));
    Combo2->setPlaceholderText("Signal Levels");
    // With no item chosen the combo box shows its placeholder, which serves as the heading; the
    // activated handlers return to this same state.
    Combo2->setCurrentIndex(-1);
    Combo1->clear();
    for (int j = 1; j <= Rec.NumNoiseLevels; ++j)
        Combo1->addItem(Q(TrimVar(j) + ": " + (Rec.NoiseLevelName.InBounds(j) ? Rec.NoiseLevelName(j) : "")));
    Combo1->setPlaceholderText("Noise Levels");
    Combo1->setCurrentIndex(-1);
    // On a road that erased the dynamic characteristic for a new one, what the screens of the road stored
    // is kept by OK alone: leaving otherwise puts the old one back.
    if (!edit || !HoldsWorkBeforeErase()) {
        // Away from such a road a snapshot from an earlier one no longer describes the record, so
        // it is dropped.
        roadStart_.reset();
        return;
    }
    // Taken on the first load of the road only. Coming back from an editing screen loads the form
    // again, and a new snapshot then would make the entries just stored there look like the
    // starting state.
    if (!roadStart_) roadStart_ = DynamicEntries();
    WatchTypedWork([] { return DynamicEntries(); });
    // The baseline is the start of the road, not the present record, so entries stored by the
    // editing screens count as changes.
    TypedWorkKeptAs(*roadStart_);
}

// Closing the window is leaving it as Cancel does: back to the main screen, nothing changed.
void DC01PDiagram::Form_Unload(int& cancel) {
    (void)cancel;
    // An unload from the form's own code has already chosen the next screen. Without this test a
    // double click that opens an editing screen would have its choice overwritten with the main
    // screen and lose the snapshot.
    if (UnloadReason() != vbFormControlMenu) return;
    roadStart_.reset();
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

bool DC01PDiagram::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        // The viewport is not in the table, so it is looked up under its list.
        QObject* control = watched == ControlList->viewport() ? ControlList : watched;
        if (doubleClicks_.count(control) != 0) {
            DoubleClicked(static_cast<QWidget*>(control));
            // Stops the double click here, so the control does not act on it as well; other events
            // go on to the base form.
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void DC01PDiagram::DoubleClicked(QWidget* control) {
    const auto it = doubleClicks_.find(control);
    if (it == doubleClicks_.end()) return;
    const DoubleClick d = it->second;
    // Both conditions are needed: control factors and the ideal function have no editing screen
    // even in edit mode, and editCode may be read only when it holds a value.
    if (EditMode() && d.editCode) {
        Rec.WhichForm = *d.editCode;
        Unload();
        return;
    }
    MsgBox(NoticeText(d.notice), vbOKOnly | vbInformation, kProgramTitle);
}

// The steps run from harmless to final: undefined levels keep the form open, an analysed
// experiment goes on to the anova without touching its results, and only in edit mode are results
// trimmed and the old work forgotten.
void DC01PDiagram::cmdOk_Click() {
    if (!AllLevelsDefined(Rec)) {
        MsgBox(
            "To proceed, all levels of the signal factor and the noise factor must be defined to some value.",
            vbInformation, kProgramTitle);
        return;
    }
    if (!EditMode()) {
        Rec.WhichForm = ScreenCode::DCAnova;
        Unload();
        return;
    }
    // Results beyond the samples the dynamic characteristic now takes are erased only on the user's word.
    if (const int beyond = SamplesBeyondDynamicCount(Rec); beyond > 0) {
        // With 15 results stored and 12 taken, the question names samples 13 to 15.
        const int n = DynamicSampleCount(Rec);
        const std::string text = "The results hold " + std::to_string(Rec.NumResultsPerTrial) +
                                 " samples per trial; the dynamic characteristic takes " + std::to_string(n) +
                                 ". Samples " + std::to_string(n + 1) + " to " +
                                 std::to_string(Rec.NumResultsPerTrial) +
                                 " of every trial will be erased. Do you wish to continue?";
        // The second button is the default, so pressing Enter answers No. Any answer but Yes
        // returns with the results whole and the form still open.
        if (MsgBox(text, vbYesNo | vbQuestion | vbDefaultButton2, "Results Beyond the Dynamic Samples") !=
            vbYes)
            return;
        TrimResultsToDynamicCount(Rec);
    }
    // After this the characteristic from before the erase can no longer be put back, so it comes
    // after each check that can still return.
    ForgetWorkBeforeErase();
    roadStart_.reset();
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Unload();
}

// A new dynamic characteristic set up from the Design menu is given up with what the menu erased for it
// (results, the outer array, the old characteristic) back as it was, as the main screen loads, on Cancel and
// the close box alike; its own screens all return here.
void DC01PDiagram::cmdCancel_Click() {
    // Unlike OK, this does not call ForgetWorkBeforeErase, so the earlier work is still held when
    // the main screen loads.
    roadStart_.reset();
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Unload();
}

// Flattens the counts, the equation type, the texts and the levels into one list of strings, so
// that two states can be compared. The order is fixed and the counts come first. A field left out
// here cannot show up as a change, so one newly edited on these screens has to be added.
std::vector<std::string> DC01PDiagram::DynamicEntries() {
    std::vector<std::string> held = {std::to_string(Rec.NumSignalLevels),
                                     std::to_string(Rec.NumNoiseLevels),
                                     std::to_string(Rec.NumResultsPerCell),
                                     std::to_string(Rec.DCEquationType),
                                     Rec.SignalName,
                                     Rec.NoiseName,
                                     Rec.DCSymptom,
                                     Rec.DCResponse,
                                     Rec.DCIntent,
                                     Rec.DCPerceived,
                                     Rec.DCSystem};
    // The bounds test is part of the loop condition, so a count larger than its table ends the
    // list early.
    for (int i = 1; i <= Rec.NumSignalLevels && Rec.SignalValue.InBounds(i); ++i)
        held.push_back(GeneralNumberText(Rec.SignalValue(i)));
    for (int j = 1; j <= Rec.NumNoiseLevels && Rec.NoiseLevelName.InBounds(j); ++j)
        held.push_back(Rec.NoiseLevelName(j));
    return held;
}

void DC01PDiagram::CmdAnova_Click() {
    Rec.WhichForm = ScreenCode::DCAnova;
    Unload();
}

void DC01PDiagram::CmdResponse_Click() {
    // With any of these counts at 0 there are no cells to average, so the plot is refused before
    // leaving the form.
    if (Rec.NumSignalLevels == 0 || Rec.NumNoiseLevels == 0 || Rec.NumResultsPerCell == 0) {
        MsgBox(
            "In order to view the response plot, the signal and noise factors must be set.  Click on either "
            "the "
            "SIGNAL boxes or the NOISE FACTOR boxes to proceed with this.",
            vbCritical, "Option Not Valid");
        return;
    }
    Rec.WhichForm = ScreenCode::DCResponsePlot;
    // Hidden, not unloaded, so Form_Unload does not run and the form keeps its contents while the
    // plot is shown.
    Hide();
}

// The printed form of the dynamic characteristic is its signal and noise conditions report.
void DC01PDiagram::CmdPrint_Click() { PrintSignalNoiseConditionsReport(true); }

void DC01PDiagram::CmdHelp_Click() {
    // The help differs by mode because a double click edits in one and only explains in the other.
    ShowScreenHelp(EditMode() ? help::DC01PDiagram : help::DC01PDiagramAnalysed);
}

}  // namespace kv
