/*
 * Runs the main screen, which shows the experiment in Rec through three scrolled windows of
 * labels, review lists and menus. The labels hold no data of their own: each scroll handler reads
 * the bars and asks the record again for the text of each visible cell. CreateControls makes the
 * frame and the first label of each array, and Form_Load adds the others, then opens the last used
 * file or redraws the record in memory through Placement. An opened file passes through
 * ShowOpened, which empties the display before filling it. The free functions at the end let other
 * code reach the screen, and some still update the record when it is not loaded.
 */
#include "core/screens/C00MainScreen.h"

#include <QVBoxLayout>
#include <optional>

#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/main_display.h"
#include "core/menu_enabling.h"
#include "core/recent_files.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/file_commands.h"
#include "core/screens/kept_work.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

// The navigation loop reaches the screen by this code, which is also what Form_Unload compares
// Rec.WhichForm with.
KV_REGISTER_SCREEN(ScreenCode::C00MainScreen, C00MainScreen);

namespace {

constexpr const char* kFormModule = "C00MainScreen";
constexpr const char* kPlacementModule = "MiscellaneousSubroutines";
constexpr const char* kMenuModule = "FileMenuSubroutines";

// Geometry in twips. A character cell is 120 twips wide and a line 240 twips high; the inner cells stand four
// characters apart, the result and outer cells ten.
constexpr int kLine = 240;
constexpr int kInnerPitch = 480;
constexpr int kResultPitch = 1200;
constexpr int kNoiseHeadPitch = 250;
constexpr int kBarThickness = 255;
constexpr int kMargin = 120;
constexpr int kComboTop = 840, kComboHeight = 315;
// Inner window: trial headings, then seven columns; results window: its scroll bar, room for the noise
// headings of the outer window above it, then four columns. Both have the same top and height so that their
// trial rows line up.
constexpr int kInnerCellsLeft = kInnerPitch;
constexpr int kInnerWidth = kInnerCellsLeft + kInnerCols * kInnerPitch + 60;
constexpr int kResultCellsLeft = kBarThickness + kInnerPitch;
constexpr int kResultWidth = kResultCellsLeft + kResultCols * kResultPitch + 60;
constexpr int kCellsTop = 3 * kLine;  // caption, scroll bar, headings
constexpr int kWindowHeight = kCellsTop + kInnerRows * kLine + 60;
// With seven inner columns the inner window is 480 + 7 * 480 + 60 = 3900 twips wide, so the
// right-hand windows start at 120 + 3900 + 120 = 4140. With four result columns they are 735 + 4 *
// 1200 + 60 = 5595 wide.
constexpr int kRightLeft = kMargin + kInnerWidth + kMargin;
constexpr int kWindowsTop = 3000;
constexpr int kOuterHeight = kLine + kOuterRows * kLine + 60;
constexpr int kStripsTop = 1260;
constexpr int kClientWidth = kRightLeft + kResultWidth + kMargin + 2400 + kMargin;
constexpr int kNoteTop = kWindowsTop + kWindowHeight + kMargin;
constexpr int kClientHeight = kNoteTop + 900 + kMargin;
constexpr int kStripFirstColumn = 230, kStripColumn = 1165;

constexpr const char* kCaption =
    "Experiment Configuration (Main Screen)                    Kestrava-4 (4.71)";
constexpr const char* kResTypeNote =
    "The results shown at left represent Overall Evaluation Criteria (OEC) for the test sample performance. "
    "Select OEC from EDIT menu to review original observations. ";
constexpr const char* kFixedNote =
    "Kestrava-4 starts with PISTON.KVW example experiment.  Since this experiment is alreday designed and "
    "has "
    "results, you may proceed with ANALYSIS and check the capabilitis available for analyzing results. To "
    "design "
    "your own experiment click on Design Menu and select the desired option. For best viewing, set screen "
    "resolution to 1024x768 or higher.";
constexpr const char* kDisplayOnly =
    "Selection of Factors not required. This list is for display only. To modify, select 'EDIT' from the "
    "menu.";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Positions are twips relative to the parent, which also owns the label. The elements of a label
// array share one object name; CreateWindowLabels gives them an Index property to tell them apart.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                  double width, double height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(align);
    PlaceTwips(l, left, top, width, height);
    return l;
}

QFrame* MakePanel(QWidget* parent, const char* name, double left, double top, double width, double height,
                  bool framed) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    if (framed) f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PlaceTwips(f, left, top, width, height);
    return f;
}

// A bar starts with the range 0 to 0, so it cannot move until ApplyLimit gives it a maximum. Both
// steps are 1, so that an arrow or a page click moves the window by a single row or column.
QScrollBar* MakeBar(QWidget* parent, const char* name, Qt::Orientation o, double left, double top,
                    double width, double height) {
    auto* b = new QScrollBar(o, parent);
    b->setObjectName(name);
    b->setRange(0, 0);
    b->setSingleStep(1);
    b->setPageStep(1);
    PlaceTwips(b, left, top, width, height);
    return b;
}

// A disabled bar keeps its old maximum. Placement sets the bars to 0 first, so a window whose bar
// ends up disabled is still drawn from its first row or column.
void ApplyLimit(QScrollBar* bar, const ScrollLimit& limit) {
    bar->setEnabled(limit.enabled);
    if (limit.enabled) bar->setMaximum(limit.max);
}

// A form can be found without being loaded, so both are tested. The free functions at the end of
// the file take null to mean that there is no display to update.
C00MainScreen* LoadedMainScreen() {
    C00MainScreen* m = Forms::Find<C00MainScreen>();
    return m && m->IsLoaded() ? m : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- controls

QAction* C00MainScreen::Menu(const std::string& name) const {
    // Gives null for an unknown name. SetInvalidMenuDim tests for that, but Form_Load and
    // ShowOpened use the result directly, so the names they pass must stay in items_ when menus
    // are renamed.
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QAction* C00MainScreen::MnuFile_File(int index) const {
    return index >= 0 && index < 4 ? fileEntries_[index] : nullptr;
}

// Builds everything that does not depend on the experiment. Each label array gets just its element
// 0 here; CreateWindowLabels appends the others during the load.
void C00MainScreen::CreateControls() {
    SetCaption(kCaption);
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName("MenuBar");
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout keeps the menu bar above client_, so the positions inside client_ need no
    // allowance for the bar's height.
    layout->setMenuBar(MenuBar);
    layout->addWidget(client_);
    BuildMenus();

    QWidget* c = client_;
    Label12 = MakeLabel(c, "Label12", "-", 0, kMargin, kMargin, 285, Qt::AlignCenter);
    Label12->hide();
    Label17 = MakeLabel(c, "Label17", "Expt. File:", kMargin, kMargin, 1000, 285);
    Label18 = MakeLabel(c, "Label18", "", kMargin + 1020, kMargin, 6000, 285);
    QFont bold = Label18->font();
    bold.setBold(true);
    Label18->setFont(bold);
    Label2 = MakeLabel(c, "Label2", "Kestrava-4", kRightLeft + kResultWidth + kMargin, 60, 2400, 540,
                       Qt::AlignCenter);
    QFont title = Label2->font();
    title.setPointSize(title.pointSize() * 2);
    title.setBold(true);
    title.setItalic(true);
    Label2->setFont(title);

    Label13 = MakeLabel(c, "Label13", "Review Control Factors", kMargin, 600, kInnerWidth, kLine);
    Combo1 = new QComboBox(c);
    Combo1->setObjectName("Combo1");
    PlaceTwips(Combo1, kMargin, kComboTop, kInnerWidth, kComboHeight);
    // The noise and dynamic lists share the width of the results window with one margin between
    // them: (5595 - 120) / 2 gives 2737 twips each, rounded down.
    constexpr int kHalf = (kResultWidth - kMargin) / 2;
    Label14 = MakeLabel(c, "Label14", "Review Noise Factors", kRightLeft, 600, kHalf, kLine);
    Combo2 = new QComboBox(c);
    Combo2->setObjectName("Combo2");
    PlaceTwips(Combo2, kRightLeft, kComboTop, kHalf, kComboHeight);
    // The dynamic block stands beside the noise block so that an experiment with both shows both lists.
    Label19 =
        MakeLabel(c, "Label19", "Review Dynamic Factors", kRightLeft + kHalf + kMargin, 600, kHalf, kLine);
    Combo3 = new QComboBox(c);
    Combo3->setObjectName("Combo3");
    PlaceTwips(Combo3, kRightLeft + kHalf + kMargin, kComboTop, kHalf, kComboHeight);
    // The activated signal comes only from a choice by the user, so filling the lists in Placement
    // does not bring up the notice.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });

    // Inner-array window.
    Picture1 = MakePanel(c, "Picture1", kMargin, kWindowsTop, kInnerWidth, kWindowHeight, true);
    Label9 = MakeLabel(Picture1, "Label9", "Inner Array", kInnerCellsLeft, 0, kInnerCols * kInnerPitch, kLine,
                       Qt::AlignCenter);
    HScroll1 = MakeBar(Picture1, "HScroll1", Qt::Horizontal, kInnerCellsLeft, kLine, kInnerCols * kInnerPitch,
                       kLine);
    Frame1 =
        MakePanel(Picture1, "Frame1", kInnerCellsLeft, 2 * kLine, kInnerCols * kInnerPitch, kLine, false);
    Frame2 = MakePanel(Picture1, "Frame2", 0, kCellsTop, kInnerCellsLeft, kInnerRows * kLine, false);
    Label7 = {MakeLabel(Frame1, "Label7", "1", 0, 0, kInnerPitch, kLine, Qt::AlignCenter)};
    Label3 = {MakeLabel(Frame2, "Label3", "1", 0, 0, kInnerCellsLeft, kLine, Qt::AlignCenter)};
    Label1 = {MakeLabel(Picture1, "Label1", kEmptyInnerCell, kInnerCellsLeft, kCellsTop, kInnerPitch, kLine,
                        Qt::AlignCenter)};

    // Results window.
    Picture2 = MakePanel(c, "Picture2", kRightLeft, kWindowsTop, kResultWidth, kWindowHeight, true);
    Label11 = MakeLabel(Picture2, "Label11", "Results", kResultCellsLeft, 0, kResultCols * kResultPitch,
                        kLine, Qt::AlignCenter);
    HScroll2 = MakeBar(Picture2, "HScroll2", Qt::Horizontal, kResultCellsLeft, kLine,
                       kResultCols * kResultPitch, kLine);
    VScroll2 = MakeBar(Picture2, "VScroll2", Qt::Vertical, 0, kCellsTop, kBarThickness, kInnerRows * kLine);
    Frame3 =
        MakePanel(Picture2, "Frame3", kResultCellsLeft, 2 * kLine, kResultCols * kResultPitch, kLine, false);
    Label6 = {MakeLabel(Frame3, "Label6", "1", 0, 0, kResultPitch, kLine, Qt::AlignCenter)};
    Label8 = {MakeLabel(Picture2, "Label8", kEmptyResultCell, kResultCellsLeft, kCellsTop, kResultPitch,
                        kLine, Qt::AlignCenter)};

    // Outer-array window, directly above the results: its runs stand over the result columns.
    Picture3 = MakePanel(c, "Picture3", kRightLeft, kWindowsTop - 60 - kOuterHeight, kResultWidth,
                         kOuterHeight, true);
    Label10 = MakeLabel(Picture3, "Label10", "Outer Array", kResultCellsLeft, 0, kResultCols * kResultPitch,
                        kLine, Qt::AlignCenter);
    VScroll1 = MakeBar(Picture3, "VScroll1", Qt::Vertical, 0, kLine, kBarThickness, kOuterRows * kLine);
    // The top end is the largest value: moving the thumb up brings higher noise factors into the upward rows.
    VScroll1->setInvertedAppearance(true);
    VScroll1->setInvertedControls(true);
    Picture4 =
        MakePanel(Picture3, "Picture4", kBarThickness, kLine, kInnerPitch, kOuterRows * kLine + 30, false);
    Label5 = {MakeLabel(Picture4, "Label5", "1", 0, (kOuterRows - 1) * kNoiseHeadPitch, kInnerPitch, kLine,
                        Qt::AlignCenter)};
    // Element 0 is outer row 1, which stands on the lowest line. The rows above it are added
    // upwards in CreateWindowLabels, and the headings in Picture4 count the same way.
    Label4 = {MakeLabel(Picture3, "Label4", kEmptyOuterCell, kResultCellsLeft,
                        kLine + (kOuterRows - 1) * kLine, kResultPitch, kLine, Qt::AlignCenter)};

    // Dynamic-characteristic strips, in the outer array's place.
    constexpr int kStripLeft = kResultCellsLeft - kStripFirstColumn - 15;
    // The strips start at 735 - 230 - 15 = 490 twips, so that behind their 230-twip heading column
    // the first data column begins over the first result column.
    constexpr int kStripWidth = kResultWidth - kStripLeft - 60;
    Picture5 =
        MakePanel(c, "Picture5", kRightLeft, kStripsTop, kResultWidth, kWindowsTop - 60 - kStripsTop, true);
    Label16 = MakeLabel(Picture5, "Label16", "Dynamic Characteristics", kResultCellsLeft, 0,
                        kResultCols * kResultPitch, kLine, Qt::AlignCenter);
    // The strips have no scroll bars because HScroll2 moves them together with the results.
    // Picture5 owns the grids, so hiding it hides all three.
    auto strip = [&](const char* name, int rows, int top) {
        auto* g = new DisplayGrid(Picture5);
        g->setObjectName(name);
        g->SetScrollBarsEnabled(false);
        g->SetRows(rows);
        g->SetFixedRows(0);
        g->SetCols(2);
        g->MoveTwips(kStripLeft, top, kStripWidth, rows * kLine + 30);
        return g;
    };
    constexpr int kGap = 30;
    // Each strip is placed from the real top and height of the one above. Before any rounding to
    // pixels the tops are 270, 270 + 510 + 30 = 810 and 1350 twips.
    SignalGrid = strip("SignalGrid", 2, kLine + kGap);
    NoiseGrid = strip("NoiseGrid", 2, SignalGrid->TopTwips() + SignalGrid->HeightTwips() + kGap);
    ReplicateGrid = strip("ReplicateGrid", 1, NoiseGrid->TopTwips() + NoiseGrid->HeightTwips() + kGap);
    Picture5->hide();
    // Picture5 covers the place of the outer-array window, so it has to lie in front of Picture3
    // when both are visible.
    Picture5->raise();

    lblResType = MakeLabel(c, "lblResType", kResTypeNote, kRightLeft + kResultWidth + kMargin, kWindowsTop,
                           2400, kWindowHeight, Qt::AlignLeft | Qt::AlignTop);
    lblResType->setWordWrap(true);
    Label15 = MakeLabel(c, "Label15", kFixedNote, kMargin, kNoteTop, kRightLeft + kResultWidth - kMargin, 900,
                        Qt::AlignLeft | Qt::AlignTop);
    Label15->setWordWrap(true);

    // Connected after all the controls exist, since the handlers write to labels and grids in
    // several windows. The signal comes with each change of value, by the user or by setValue, but
    // not when setValue repeats the value already held.
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { hscroll1_Change(); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { vscroll1_Change(); });
    adjustSize();
}

// The other elements of the window label arrays, each placed by its window's pitch.
void C00MainScreen::CreateWindowLabels() {
    // Starts at 1 because CreateControls made element 0; each array must hold just that one
    // element when this runs. Cells are numbered row by row: with seven columns, i = 9 is the
    // second row and third column, at left 480 + 2 * 480 = 1440 and top 720 + 240 = 960 twips. The
    // Draw methods use the same numbering, so the two must change together.
    for (int i = 1; i < kInnerRows * kInnerCols; ++i)
        Label1.push_back(
            MakeLabel(Picture1, "Label1", kEmptyInnerCell, kInnerCellsLeft + (i % kInnerCols) * kInnerPitch,
                      kCellsTop + (i / kInnerCols) * kLine, kInnerPitch, kLine, Qt::AlignCenter));
    for (int i = 1; i < kResultRows * kResultCols; ++i)
        Label8.push_back(MakeLabel(
            Picture2, "Label8", kEmptyResultCell, kResultCellsLeft + (i % kResultCols) * kResultPitch,
            kCellsTop + (i / kResultCols) * kLine, kResultPitch, kLine, Qt::AlignCenter));
    // Outer row 1 is the bottom row.
    for (int i = 1; i < kOuterRows * kOuterCols; ++i)
        Label4.push_back(MakeLabel(
            Picture3, "Label4", kEmptyOuterCell, kResultCellsLeft + (i % kOuterCols) * kResultPitch,
            kLine + (kOuterRows - 1 - i / kOuterCols) * kLine, kResultPitch, kLine, Qt::AlignCenter));
    for (int i = 1; i < kInnerCols; ++i)
        Label7.push_back(MakeLabel(Frame1, "Label7", QString::number(i + 1), i * kInnerPitch, 0, kInnerPitch,
                                   kLine, Qt::AlignCenter));
    for (int i = 1; i < kInnerRows; ++i)
        Label3.push_back(MakeLabel(Frame2, "Label3", QString::number(i + 1), 0, i * kLine, kInnerCellsLeft,
                                   kLine, Qt::AlignCenter));
    // Noise headings rise from the bottom like the outer cells, so the heading for factor 2 stands
    // above that for factor 1.
    for (int i = 1; i < kOuterRows; ++i)
        Label5.push_back(MakeLabel(Picture4, "Label5", QString::number(i + 1), 0,
                                   (kOuterRows - 1 - i) * kNoiseHeadPitch, kInnerPitch, kLine,
                                   Qt::AlignCenter));
    for (int i = 1; i < kResultCols; ++i)
        Label6.push_back(MakeLabel(Frame3, "Label6", QString::number(i + 1), i * kResultPitch, 0,
                                   kResultPitch, kLine, Qt::AlignCenter));
    for (auto* v : {&Label1, &Label8, &Label4, &Label7, &Label3, &Label5, &Label6})
        for (size_t i = 0; i < v->size(); ++i) (*v)[i]->setProperty("Index", static_cast<int>(i));
}

// ---------------------------------------------------------------- load and unload

void C00MainScreen::Form_Load() {
    // Every step goes through Trapped by itself instead of the load being one body. A value that a
    // later step needs, such as opened, must therefore live outside the steps.
    auto step = [](const std::function<void()>& body) {
        Trapped("C00MainScreen - Form_Load", kFormModule, body);
    };
    // Whatever screen came before is done with. A screen that accepted the work an item began has forgotten
    // what that item erased; anything still kept was left without accepting, by whatever way (Cancel, the
    // close box, Escape, a screen further on), and comes back before anything is shown.
    step([] { PutBackWorkBeforeErase(); });
    step([] { Rec.StdDevAnalysis = 0; });
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    step([this] { lblResType->hide(); });
    step([this] { setWindowIcon(ProgramIcon()); });
    step([this] { Menu("MnuOptions_Math")->setChecked(App.MathRounding == -1); });
    step([this] {
        for (QAction* a : fileEntries_) a->setVisible(false);
    });
    // The opening step below fills these labels through Placement, so the whole arrays have to
    // exist before it.
    step([this] { CreateWindowLabels(); });
    step([this] {
        for (QScrollBar* b : {VScroll1, VScroll2, HScroll1, HScroll2}) b->setValue(0);
    });
    // The file read at start-up, whose values kept other than as written are told once the screen is ready.
    std::optional<OpenOutcome> opened;
    step([this, &opened] {
        if (Rec.OpenLastUsedFile == -1) {
            Label12->setStyleSheet("color: black;");
            Label12->show();
            // The recent-file list comes from the INI file; the opener takes the file at its top.
            GetNamesFromFile(Rec);
            // Drops unusable names first, because OpenExperiment takes the entry at the top of the
            // list.
            CheckForValidNames();
            const OpenOutcome read = OpenExperiment();
            ShowOpened(read);
            if (!read) TellNotOpened(read, false);
            opened = read;
            // The flag is cleared whether or not the file could be read, so that later loads of
            // the screen take the other branch and show the record in memory instead of reading
            // the file again.
            Rec.OpenLastUsedFile = 0;
        } else {
            // A screen that saved a file of another kind (the conditions' text files) may have left that
            // file's name here; the experiment's own name comes back with the main screen, for the label and
            // the footers of later reports.
            if (!Rec.CurrentFilePath.empty()) Rec.CurrentFileName = FileNameOf(Rec.CurrentFilePath);
            Placement();
        }
    });
    step([] { Rec.LoadStandardArray = 0; });
    step([this] {
        UpdateLastUsedFiles(Rec);
        CheckForValidNames();
    });
    step([this] { Center(); });
    // The hourglass goes before the next steps, which may put up messages that wait for the user.
    step([&hourglass] { hourglass.Release(); });
    step([&opened] {
        if (opened) TellNotKept(*opened);
    });
    step([] {
        // The warnings come after the placement, so that the user sees the experiment behind them.
        // An empty list shows nothing.
        for (const SizeWarning& w : MainScreenSizeWarnings(Rec))
            MsgBox(w.text, vbCritical | vbOKOnly, w.caption);
    });
    step([this] {
        if (Rec.OECActive == -1) lblResType->show();
    });
}

void C00MainScreen::Form_Unload(int& cancel) {
    // A menu handing control to another screen has set the next code: let the screen go without a word.
    if (Rec.WhichForm != ScreenCode::C00MainScreen) return;
    // With the code still at the main screen, the close came from the user and not from a menu.
    // The recent-file names are saved before End() because the program stops there. Any answer but
    // Yes sets cancel to 1, which keeps the screen loaded.
    if (MsgBox(kQuitQuestion, vbYesNo | vbQuestion, "Quit?") == vbYes) {
        SaveNamesToFile(Rec);
        End();
        return;
    }
    cancel = 1;
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

void C00MainScreen::Form_Resize() { SyncBackdropState(*this); }

// ---------------------------------------------------------------- filling and emptying

void C00MainScreen::Placement() {
    // Shows the record from its first rows and columns. The bars return to 0 before their limits
    // are set, and ClearEmptyParts runs before anything is drawn, so that the cells are read from
    // the record it has tidied.
    Trapped("Placement", kPlacementModule, [this] {
        ExperimentRecord& r = Rec;
        for (QScrollBar* b : {VScroll1, VScroll2, HScroll1, HScroll2}) b->setValue(0);
        const MainScrollLimits limits = MainScreenScrollLimits(r);
        ApplyLimit(VScroll2, limits.VScroll2);
        ApplyLimit(HScroll1, limits.HScroll1);
        VScroll2->setMinimum(0);
        ApplyLimit(VScroll1, limits.VScroll1);
        ApplyLimit(HScroll2, limits.HScroll2);
        ClearEmptyParts(r);
        // The handlers are called directly because a bar that already stood at 0 sends no signal,
        // and its window would keep the text of the previous experiment.
        VScroll2_Change();
        hscroll1_Change();
        vscroll1_Change();
        HScroll2_Change();

        Combo1->clear();
        Combo2->clear();
        Combo3->clear();
        for (const std::string& s : ControlFactorList(r)) Combo1->addItem(Q(s));
        for (const std::string& s : NoiseFactorList(r)) Combo2->addItem(Q(s));
        for (const std::string& s : DynamicFactorList(r)) Combo3->addItem(Q(s));

        // Only hides the outer array and its list, and only when both counts are 0. ClearDisplay
        // shows them again before another experiment is placed.
        if (r.NumOuterTrials == 0 && r.NumOuterColumns == 0) {
            Picture3->hide();
            Combo2->hide();
            Label14->hide();
        }
        Combo3->setVisible(r.NumSignalLevels > 0);
        Label19->setVisible(r.NumSignalLevels > 0);
        Picture5->hide();
        // The list of dynamic factors appears from one signal level on, the strips only from two.
        // With one level the list is visible and the outer array's place is not covered.
        if (r.NumSignalLevels >= 2) {
            Picture5->show();
            FillStrips();
        }
        SetExperimentKind(r);
        Label18->setText(Q(UpperCase(r.CurrentFileName)));
        // The menus are set last, when the record has been tidied and the kind of experiment is
        // settled.
        SetInvalidMenuDim();
    });
}

void C00MainScreen::FillStrips() {
    // There is one strip column for each element of cols, after a fixed heading column 0. Four
    // elements give five grid columns, and grid column k shows cols[k - 1].
    const std::vector<StripColumn> cols = DynamicStripColumns(Rec);
    const int d = static_cast<int>(cols.size());
    for (DisplayGrid* g : {SignalGrid, NoiseGrid, ReplicateGrid}) {
        g->Clear();
        g->SetCols(d + 1);
        g->SetFixedCols(1);
        g->SetColWidth(0, kStripFirstColumn);
        for (int k = 1; k <= d; ++k) g->SetColWidth(k, kStripColumn);
    }
    for (int k = 1; k <= d; ++k) {
        const StripColumn& s = cols[k - 1];
        SignalGrid->SetTextMatrix(0, k, Q(s.signalHead));
        SignalGrid->SetTextMatrix(1, k, Q(s.signalValue));
        NoiseGrid->SetTextMatrix(0, k, Q(s.noiseHead));
        NoiseGrid->SetTextMatrix(1, k, Q(s.noiseName));
        ReplicateGrid->SetTextMatrix(0, k, Q(s.replicateHead));
    }
    // Brings the strips to the position of the results. HScroll2_Change passes over the strips
    // while Picture5 is hidden, so Placement shows it before calling this method.
    HScroll2_Change();
}

void C00MainScreen::reset_form() {
    // Empties the display and forgets the path, but leaves the experiment data in Rec alone. With
    // the path empty, Form_Load no longer derives CurrentFileName from it.
    ClearDisplay();
    Trapped("reset_form", kPlacementModule, [] { Rec.CurrentFilePath.clear(); });
}

void C00MainScreen::ShowOpened(const OpenOutcome& outcome) {
    // Kept means that the experiment in memory was not replaced, so the display and its analysis
    // still belong to it and stay as they are.
    if (outcome.experiment == OpenOutcome::Experiment::Kept) return;
    ClearAnalysisOfPreviousExperiment();
    // Must come before Placement, which hides unused parts but does not show again the ones that
    // an earlier experiment had hidden.
    ClearDisplay();
    Label12->setVisible(outcome.lastUsedNotice);
    if (outcome.headsRecentList) CheckForValidNames();
    Label18->setText(Q(UpperCase(Rec.CurrentFileName)));
    Placement();
    // Set after Placement, whose own menu pass would overwrite them. One result per trial allows
    // the standard analysis but not the S/N one, which needs at least two. DimUnavailableItems
    // follows so that it has the last word.
    Menu("mnuAnl_Stand")->setEnabled(Rec.NumResultsPerTrial > 0);
    Menu("MnuAnl_SN")->setEnabled(Rec.NumResultsPerTrial > 1);
    DimUnavailableItems();
}

void C00MainScreen::ClearDisplay() {
    Trapped("reset_form", kPlacementModule, [this] {
        Picture3->show();
        Combo2->show();
        Label14->show();
        // Has to run before the texts are reset: moving a bar back to 0 calls its handler, which
        // fills the cells from the record again. The loops below then wipe what it drew.
        for (QScrollBar* b : {VScroll1, VScroll2, HScroll1, HScroll2}) {
            b->setEnabled(true);
            b->setValue(0);
        }
        for (QLabel* l : Label1) l->setText(kEmptyInnerCell);
        for (QLabel* l : Label8) l->setText(kEmptyResultCell);
        for (QLabel* l : Label4) l->setText(kEmptyOuterCell);
        for (auto* v : {&Label3, &Label5, &Label6, &Label7})
            for (size_t i = 0; i < v->size(); ++i) (*v)[i]->setText(QString::number(i + 1));
        Combo1->clear();
        Combo2->clear();
    });
}

// ---------------------------------------------------------------- scrolling

void C00MainScreen::DrawInner() {
    // Turns the label's index into a window row and column counted from 1: with seven columns, i =
    // 9 gives row 2, column 3. The bar values go along as offsets, so InnerCellText finds the
    // trial and column to show.
    const int v2 = VScroll2->value(), h1 = HScroll1->value();
    for (size_t i = 0; i < Label1.size(); ++i) {
        const int row = static_cast<int>(i) / kInnerCols + 1, col = static_cast<int>(i) % kInnerCols + 1;
        Label1[i]->setText(Q(InnerCellText(Rec, row, col, v2, h1)));
    }
}

void C00MainScreen::DrawResults() {
    const int v2 = VScroll2->value(), h2 = HScroll2->value();
    for (size_t i = 0; i < Label8.size(); ++i) {
        const int row = static_cast<int>(i) / kResultCols + 1, col = static_cast<int>(i) % kResultCols + 1;
        Label8[i]->setText(Q(ResultCellText(Rec, row, col, v2, h2)));
    }
}

void C00MainScreen::DrawOuter() {
    // Shares HScroll2 with DrawResults, which keeps each outer run above the result column it
    // belongs to. Row 1 is the bottom line of the window.
    const int v1 = VScroll1->value(), h2 = HScroll2->value();
    for (size_t i = 0; i < Label4.size(); ++i) {
        const int row = static_cast<int>(i) / kOuterCols + 1, col = static_cast<int>(i) % kOuterCols + 1;
        Label4[i]->setText(Q(OuterCellText(Rec, row, col, v1, h2)));
    }
}

void C00MainScreen::VScroll2_Change() {
    // One vertical bar serves both the inner array and the results, so both are redrawn and a
    // trial stays on one line across the two windows. At value 5 the first heading reads 6.
    for (size_t i = 0; i < Label3.size(); ++i) Label3[i]->setText(QString::number(VScroll2->value() + i + 1));
    DrawInner();
    DrawResults();
}

void C00MainScreen::hscroll1_Change() {
    for (size_t i = 0; i < Label7.size(); ++i) Label7[i]->setText(QString::number(HScroll1->value() + i + 1));
    DrawInner();
}

void C00MainScreen::HScroll2_Change() {
    // Moves the outer runs, the results and the strips together. Grid column 0 is the fixed
    // heading, so a bar value of 2 makes data column 3 the leftmost one.
    const int h2 = HScroll2->value();
    for (size_t i = 0; i < Label6.size(); ++i) Label6[i]->setText(QString::number(h2 + i + 1));
    DrawOuter();
    DrawResults();
    // The strips move with the result columns. Past their last column they show none, rather than a column
    // that belongs to another result.
    if (!Picture5->isHidden())
        for (DisplayGrid* g : {SignalGrid, NoiseGrid, ReplicateGrid}) g->SetLeftCol(h2 + 1);
}

void C00MainScreen::vscroll1_Change() {
    // Heading 0 is the bottom one, so at value 1 the lowest line shows noise factor 2 and the
    // numbers grow upwards.
    for (size_t i = 0; i < Label5.size(); ++i) Label5[i]->setText(QString::number(VScroll1->value() + i + 1));
    DrawOuter();
}

// ---------------------------------------------------------------- review lists

void C00MainScreen::Combo1_Click() { MsgBox(kDisplayOnly, vbOKOnly, "Notice"); }
void C00MainScreen::Combo2_Click() { MsgBox(kDisplayOnly, vbOKOnly, "Notice"); }

// ---------------------------------------------------------------- menus

void C00MainScreen::SetInvalidMenuDim() {
    Trapped("SetInvalidMenuDim", kMenuModule, [this] {
        // The kv:: is needed because the member of the same name hides the function that works out
        // the states. Names without a menu item are passed over, and DimUnavailableItems runs
        // after the loop so that its changes are not overwritten.
        for (const auto& [name, enabled] : kv::SetInvalidMenuDim(Rec))
            if (QAction* a = Menu(name)) a->setEnabled(enabled);
        DimUnavailableItems();
    });
}

void C00MainScreen::CheckForValidNames() {
    // Compacting the list gives the number of names left, and these fill the first entries without
    // gaps, which is what PlaceInMenu relies on.
    const int count = CompactLastUsedFiles(Rec);
    Trapped("CheckForValidNames", kMenuModule, [&] {
        if (count > 0)
            PlaceInMenu(count);
        else
            RemoveNamesFromMenu();
    });
}

void C00MainScreen::PlaceInMenu(int count) {
    Trapped("PlaceInMenu", kMenuModule, [&] {
        MnuFile_FileSep()->setVisible(true);
        // With a count of 2, entries 0 and 1 are filled and shown while 2 and 3 are hidden. A
        // hidden entry keeps its old text and data until it is filled again.
        for (int i = 0; i < 4; ++i) {
            QAction* a = fileEntries_[i];
            if (i < count) {
                // A path's own ampersands are doubled so that they show; the path itself rides along as data.
                a->setText(Q(RecentFileCaption(i, "")) + Q(Rec.LastUsedFiles(i)).replace("&", "&&"));
                a->setData(Q(Rec.LastUsedFiles(i)));
            }
            a->setVisible(i < count);
        }
    });
}

void C00MainScreen::RemoveNamesFromMenu() {
    // Hides the separator along with the entries, so that no stray line is left in the File menu.
    // PlaceInMenu shows it again.
    Trapped("RemoveNamesFromMenu", kMenuModule, [this] {
        MnuFile_FileSep()->setVisible(false);
        for (QAction* a : fileEntries_) a->setVisible(false);
    });
}

// ---------------------------------------------------------------- module routines

void Placement() {
    // For callers that do not know whether the main screen is loaded. Without it, only the two
    // steps that change the record are done; the drawing follows when the screen next loads and
    // calls its own Placement.
    if (C00MainScreen* m = LoadedMainScreen()) {
        m->Placement();
        return;
    }
    Trapped("Placement", kPlacementModule, [] {
        ClearEmptyParts(Rec);
        SetExperimentKind(Rec);
    });
}

void reset_form() {
    // Without a loaded screen there are no labels to empty, but the path must still be forgotten.
    if (C00MainScreen* m = LoadedMainScreen())
        m->reset_form();
    else
        Rec.CurrentFilePath.clear();
}

void FollowMenuExit(MenuExit exit) {
    // Does nothing when the main screen is not loaded, so the exit is then dropped and not kept
    // for later.
    if (C00MainScreen* m = LoadedMainScreen()) m->Follow(exit);
}

void SetInvalidMenuDim() {
    if (C00MainScreen* m = LoadedMainScreen()) m->SetInvalidMenuDim();
}

void CheckForValidNames() {
    // The list in the record is compacted either way; only the menu entries depend on the screen
    // being loaded.
    if (C00MainScreen* m = LoadedMainScreen())
        m->CheckForValidNames();
    else
        CompactLastUsedFiles(Rec);
}

}  // namespace kv
