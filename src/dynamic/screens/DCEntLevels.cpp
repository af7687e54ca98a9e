/*
 * Takes the description and the levels of a signal factor and a noise factor, each with a grid
 * whose current level is covered by an edit box. Form_Load fills the grids from Rec and opens the
 * editors; a move to another cell runs Grid_RowColChange, which writes the editor back before
 * placing it anew. EditField remembers the box in use for Insert and the two resets. While
 * Rec.GridUpdating is nonzero, Grid_RowColChange ignores cell changes. cmdOk_Click checks the
 * levels, stores them in Rec and goes on to DCEquation; Cancel and the close box return to
 * DC01PDiagram.
 */
#include "dynamic/screens/DCEntLevels.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "core/experiment_record.h"
#include "core/file_text_keys.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "dynamic/dynamic_setup.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/typed_numbers.h"
#include "platform/qt/busy_guard.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DCEntLevels, DCEntLevels);

namespace {

constexpr int kSignalColumnWidth = 1005, kNoiseColumnWidth = 1700;
// A grid with more levels than this gets its scroll bar. LayOut also tells the two grids apart by
// these counts, so they must stay different.
constexpr int kSignalColumnsShown = 6, kNoiseColumnsShown = 4;
constexpr int kEditorHeight = 315, kHeaderHeight = 285;
// A grid is 285 + 315 + 30 + 30 = 660 twips high and its bar 255, so the signal block ends at 1080
// + 660 + 255 = 1995, just above the noise heading at 2040. A changed height or top needs this sum
// done again.
constexpr int kGridLeft = 240, kSignalGridTop = 1080, kNoiseGridTop = 2940;

std::string S(const QString& q) { return q.toStdString(); }

// The note of a refused key, made from the rule's reason.
template <typename Reason>
RefusalNote NoteOf(Reason why) {
    return [why](const TextAroundKey& t, int key) {
        return QString::fromStdString(KeyRefusedText(key, why(t, key)));
    };
}

QLineEdit* NewNameBox(QWidget* parent, const char* name, double top) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    PlaceTwips(box, 2400, top, 4200, kEditorHeight);
    KeepInsertionsToPlacedKeyRule(box, BoxHolds::Text(), DescriptionKeyAccepted,
                                  NoteOf(DescriptionKeyRefusal));
    ShowTextAsKeptOnLeaving(box, FileKeptText);
    return box;
}

void Notice(const std::string& text) { MsgBox(text, vbOKOnly, "Notice"); }

}  // namespace

// Bundles the parts of one factor so that the same code serves both. The pointers are copied as
// they stand, so the call must come after CreateControls has made the controls.
DCEntLevels::GridParts DCEntLevels::Signal() const {
    return {SignalGrid, SignalText, SignalScroll, kSignalColumnWidth, kSignalColumnsShown};
}
DCEntLevels::GridParts DCEntLevels::Noise() const {
    return {NoiseGrid, NoiseText, NoiseScroll, kNoiseColumnWidth, kNoiseColumnsShown};
}

void DCEntLevels::CreateControls() {
    SetCaption("DC Factor Descriptions And Levels" + std::string(86, ' ') + "Kestrava-4 (DCEntLevels)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 9840, 4440);
    setFixedSize(size());

    QFont bold = font();
    bold.setBold(true);
    Label1 = NewLabel(this, "Label1", "Signal Factor", kGridLeft, 180, 1800, 255);
    Label1->setFont(bold);
    Label2 = NewLabel(this, "Label2", "Description", kGridLeft, 450, 1800, 285);
    SignalDescText = NewNameBox(this, "SignalDescText", 420);
    Label3 = NewLabel(this, "Label3", "Levels (numeric values only)", kGridLeft, 810, 4000, 255);
    SignalGrid = NewGrid(this, "SignalGrid", 1, 0);
    SignalGrid->SetScrollBarsEnabled(false);
    SignalScroll = new QScrollBar(Qt::Horizontal, this);
    SignalScroll->setObjectName("SignalScroll");

    Label4 = NewLabel(this, "Label4", "Noise Factor", kGridLeft, 2040, 1800, 255);
    Label4->setFont(bold);
    Label5 = NewLabel(this, "Label5", "Description", kGridLeft, 2310, 1800, 285);
    NoiseDescText = NewNameBox(this, "NoiseDescText", 2280);
    Label6 =
        NewLabel(this, "Label6", "Levels (alphanumeric/numeric descriptions)", kGridLeft, 2670, 4000, 255);
    NoiseGrid = NewGrid(this, "NoiseGrid", 1, 0);
    NoiseGrid->SetScrollBarsEnabled(false);
    NoiseScroll = new QScrollBar(Qt::Horizontal, this);
    NoiseScroll->setObjectName("NoiseScroll");

    // The cell editors are built after the grids so that they lie above them.
    SignalText =
        NewGridEditBox(this, BoxHolds::NumberNamed([this] { return SignalLevelName(SignalText->Col() + 1); }),
                       SignalValueKeyAccepted, NoteOf(SignalValueKeyRefusal));
    SignalText->setObjectName("SignalText");
    SignalText->setFrame(true);
    NoiseText =
        NewPlacedGridEditBox(this, BoxHolds::Text(), NoiseLevelKeyAccepted, NoteOf(NoiseLevelKeyRefusal));
    NoiseText->setObjectName("NoiseText");
    NoiseText->KeepTextAsFileDoes(FileKeptText);
    NoiseText->setFrame(true);
    for (QWidget* w : {static_cast<QWidget*>(SignalDescText), static_cast<QWidget*>(NoiseDescText)})
        w->installEventFilter(this);

    const double x = 8280, w = 1335;
    CmdInsert = NewButton(this, "CmdInsert", "&Insert", x, 180, w, 435);
    CmdResCell = NewButton(this, "CmdResCell", "Reset &Cell", x, 720, w, 435);
    CmdResAll = NewButton(this, "CmdResAll", "Reset &All", x, 1260, w, 435);
    CmdOk = NewButton(this, "CmdOk", "&OK", x, 2280, w, 435);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", x, 2820, w, 435);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", x, 3360, w, 435);
    SetCancelButton(CmdCancel);

    connect(SignalGrid, &DisplayGrid::RowColChange, this, [this] { Grid_RowColChange(Signal()); });
    connect(NoiseGrid, &DisplayGrid::RowColChange, this, [this] { Grid_RowColChange(Noise()); });
    // The grid takes no focus, and a click on the cell that is already current changes no cell, so
    // the keys are handed to the editor here.
    connect(SignalGrid, &DisplayGrid::MouseUp, this, [this] { SignalText->setFocus(); });
    connect(NoiseGrid, &DisplayGrid::MouseUp, this, [this] { NoiseText->setFocus(); });
    connect(SignalScroll, &QScrollBar::valueChanged, this, [this] { Scroll_Change(Signal()); });
    connect(NoiseScroll, &QScrollBar::valueChanged, this, [this] { Scroll_Change(Noise()); });
    connect(CmdInsert, &QPushButton::clicked, this, [this] { CmdInsert_Click(); });
    connect(CmdResCell, &QPushButton::clicked, this, [this] { CmdResCell_Click(); });
    connect(CmdResAll, &QPushButton::clicked, this, [this] { CmdResAll_Click(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    // The grids never take typing: their cell editors do. Tab goes through the four boxes in the order they
    // are read, a level's editor first on along its grid's levels.
    for (DisplayGrid* g : {SignalGrid, NoiseGrid}) g->setFocusPolicy(Qt::NoFocus);
    setTabOrder(SignalDescText, SignalText);
    setTabOrder(SignalText, NoiseDescText);
    setTabOrder(NoiseDescText, NoiseText);
    setTabOrder(NoiseText, CmdInsert);
    // Answers the box EditField names, numbered in tab order: 1 signal description, 2 signal
    // level, 3 noise description, 4 noise level. At 0 no box is in use and the answer is null.
    KeysBackAfterButtons(this, [this]() -> QWidget* {
        QWidget* boxes[] = {nullptr, SignalDescText, SignalText, NoiseDescText, NoiseText};
        return EditField >= 1 && EditField <= 4 ? boxes[EditField] : nullptr;
    });
}

// Shapes a grid for its number of levels: row 0 holds the fixed headings, row 1 the levels. One
// column is kept even when the count is 0, so that the editor has a column 0 to open on.
void DCEntLevels::LayOut(const GridParts& g, int left, int top, int levels) {
    g.grid->SetCols(std::max(1, levels));
    g.grid->SetRows(2);
    g.grid->SetFixedRows(1);
    g.grid->SetRowHeight(0, kHeaderHeight);
    g.grid->SetRowHeight(1, kEditorHeight + 30);
    for (int c = 0; c < g.grid->Cols(); ++c) {
        g.grid->SetColWidth(c, g.columnWidth);
        g.grid->SetFixedAlignment(c, 2);
        g.grid->SetColAlignment(c, 0);
        g.grid->SetTextMatrix(0, c, "Level " + QString::number(c + 1));
    }
    const int shown = std::min(levels, g.columnsShown);
    const int width = shown * (g.columnWidth + 15) + (g.columnsShown == kSignalColumnsShown ? 30 : 15);
    const int height = kHeaderHeight + kEditorHeight + 30 + 30;
    g.grid->MoveTwips(left, top, width, height);
    // Setting the range can change the bar's value; unblocked, that would run Scroll_Change in the
    // middle of the layout.
    const QSignalBlocker quiet(g.bar);
    if (levels > g.columnsShown) {
        PlaceTwips(g.bar, left, top + height, width, 255);
        // The bar's value is the leftmost column. With 8 signal levels it runs from 0 to 2, and at
        // 2 the columns 2 to 7 fill the six places.
        g.bar->setRange(0, levels - g.columnsShown);
        g.bar->setSingleStep(1);
        g.bar->setPageStep(1);
        g.bar->show();
    } else {
        g.bar->setRange(0, 0);
        g.bar->hide();
    }
}

// Does not save what the editor held: Grid_RowColChange writes that back before it calls here.
void DCEntLevels::MoveEditor(const GridParts& g, int column) {
    BusyGuard busy(Rec.GridUpdating);
    g.box->OpenOn(g.grid, 1, column, g.columnWidth + 30, kEditorHeight);
}

void DCEntLevels::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    // With the guard up, the row and column changes below do not get past the first line of
    // Grid_RowColChange, which would otherwise write back an editor not yet opened on a cell.
    BusyGuard busy(Rec.GridUpdating);
    EditField = 0;
    LayOut(Signal(), kGridLeft, kSignalGridTop, Rec.NumSignalLevels);
    LayOut(Noise(), kGridLeft, kNoiseGridTop, Rec.NumNoiseLevels);

    // The record is read here and written only by OK, so that Cancel leaves it as it was.
    const bool keep = Rec.DCKeepPrevious == -1;
    const std::vector<std::string> signal = SignalCellsToShow(Rec, keep, Rec.PrevNumSignalLevels);
    const std::vector<std::string> noise = NoiseCellsToShow(Rec, keep, Rec.PrevNumNoiseLevels);
    for (size_t i = 0; i < signal.size(); ++i)
        SignalGrid->SetTextMatrix(1, static_cast<int>(i), QString::fromStdString(signal[i]));
    for (size_t j = 0; j < noise.size(); ++j)
        NoiseGrid->SetTextMatrix(1, static_cast<int>(j), QString::fromStdString(noise[j]));
    SignalDescText->setText(keep ? QString::fromStdString(Rec.SignalName) : QString());
    NoiseDescText->setText(keep ? QString::fromStdString(Rec.NoiseName) : QString());

    // The cells are filled by now. As the guard silences Grid_RowColChange, the editors have to be
    // placed directly on the first level of each grid.
    for (const GridParts& g : {Signal(), Noise()}) {
        g.grid->SetRow(1);
        g.grid->SetCol(0);
        MoveEditor(g, 0);
    }
    // The screen opens with the signal description in hand.
    SignalDescText->setFocus();
    // The descriptions and levels reach the experiment by OK alone.
    WatchTypedWork([this] {
        // A signal level is the number OK reads.
        std::vector<std::string> held =
            GridEntries(*SignalGrid, *SignalText, [](int row, int, const std::string& text) {
                return row >= 1 ? HeldNumber(WholeNumber(text), text) : text;
            });
        const std::vector<std::string> noiseHeld = GridEntries(*NoiseGrid, *NoiseText);
        held.insert(held.end(), noiseHeld.begin(), noiseHeld.end());
        held.push_back(SignalDescText->text().toStdString());
        held.push_back(NoiseDescText->text().toStdString());
        return held;
    });
}

void DCEntLevels::Form_Unload(int& cancel) {
    (void)cancel;
    if (UnloadReason() == vbFormControlMenu) Rec.WhichForm = ScreenCode::DC01PDiagram;
}

bool DCEntLevels::eventFilter(QObject* watched, QEvent* e) {
    // Tab in a level's editor goes on to the next level of its grid (Shift+Tab back), and past the last one
    // on to the next box.
    if (e->type() == QEvent::KeyPress && (watched == SignalText || watched == NoiseText)) {
        const auto* ke = static_cast<QKeyEvent*>(e);
        const bool tab = ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
        // Tab with Ctrl or Alt is left to the base class. Going back may arrive as Backtab or as
        // Tab with Shift, so both are tested.
        if (tab && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const GridParts g = watched == SignalText ? Signal() : Noise();
            const bool back = ke->key() == Qt::Key_Backtab || (ke->modifiers() & Qt::ShiftModifier);
            const int col = g.grid->Col() + (back ? -1 : 1);
            if (col >= 0 && col < g.grid->Cols()) {
                // Brings the target column into view before it becomes current. Going on from
                // column 5 to 6 of 8 signal levels, with column 0 leftmost, the new left column is
                // 6 - 5 = 1, so 6 shows at the right edge. Going back, the target itself becomes
                // leftmost.
                if (col < g.grid->LeftCol() || col >= g.grid->LeftCol() + g.columnsShown) {
                    const QSignalBlocker quiet(g.bar);
                    g.grid->SetLeftCol(
                        std::clamp(col - (back ? 0 : g.columnsShown - 1), 0, g.bar->maximum()));
                }
                // The column change runs Grid_RowColChange, which writes the typed text back,
                // moves the editor and sets the bar. Returning true keeps Tab from moving the
                // focus as well; past either end of the grid the key goes on to the base class
                // instead.
                g.grid->SetCol(col);
                return true;
            }
        }
    }
    // The box typed in is the box being edited, whether or not the window had the focus to give.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::KeyPress) {
        if (watched == SignalDescText) EditField = 1;
        if (watched == SignalText) EditField = 2;
        if (watched == NoiseDescText) EditField = 3;
        if (watched == NoiseText) EditField = 4;
    }
    return Form::eventFilter(watched, e);
}

void DCEntLevels::Grid_RowColChange(const GridParts& g) {
    // Leaves at once when the code itself is changing the grid. The guard raised next also stops
    // SetRow below from running this method a second time.
    if (Rec.GridUpdating != 0) return;
    BusyGuard busy(Rec.GridUpdating);
    // What was typed goes into the cell it was typed for, before the editor moves on.
    g.box->WriteBack();
    if (g.grid->Row() != 1) g.grid->SetRow(1);
    MoveEditor(g, g.grid->Col());
    {
        // Unblocked, setting the bar would run Scroll_Change, which makes the leftmost column
        // current and so would pull the grid away from the cell just chosen.
        const QSignalBlocker quiet(g.bar);
        g.bar->setValue(g.grid->LeftCol());
    }
    g.box->setFocus();
    EditField = g.grid == SignalGrid ? 2 : 4;
}

// After a scroll the leftmost column becomes the current level. SetCol moves the editor by way of
// Grid_RowColChange; if that column is current already, there is no change to react to, so the
// editor is moved directly.
void DCEntLevels::Scroll_Change(const GridParts& g) {
    g.grid->SetLeftCol(g.bar->value());
    if (g.grid->Col() != g.bar->value())
        g.grid->SetCol(g.bar->value());
    else
        MoveEditor(g, g.grid->Col());
}

// Reads the cells, not the editors, so a level still being typed is missed unless WriteBack has
// run first, as in cmdOk_Click.
std::vector<std::string> DCEntLevels::CellTexts(const DisplayGrid* g) {
    std::vector<std::string> texts;
    for (int c = 0; c < g->Cols(); ++c) texts.push_back(S(g->TextMatrix(1, c)));
    return texts;
}

// Opens an empty cell at the editor's column by shifting the levels from there one place to the
// right. The last cell must be empty, since the shift overwrites it, and for the same reason
// nothing can be inserted at the last cell itself.
void DCEntLevels::CmdInsert_Click() {
    if (EditField == 1 || EditField == 3) {
        Notice("This feature is only valid for the levels.");
        (EditField == 1 ? SignalDescText : NoiseDescText)->setFocus();
        return;
    }
    if (EditField != 2 && EditField != 4) {
        Notice("This Feature is valid only in the levels.");
        return;
    }
    const GridParts g = EditField == 2 ? Signal() : Noise();
    BusyGuard busy(Rec.GridUpdating);
    g.box->WriteBack();
    const int n = g.grid->Cols(), col = g.box->Col();
    if (col == n - 1) {
        Notice("Your already at the last cell. Impossible to insert here.");
    } else if (!g.grid->TextMatrix(1, n - 1).isEmpty()) {
        Notice(
            "There are no open cells at the end of this grid. Free up at least one cell to proceed with "
            "insertion.");
    } else {
        // The editor is emptied too, or its next write-back would put the old text into the freed
        // cell. With 10, 20, 30 and an empty cell, and the editor on 20, the result is 10, empty,
        // 20, 30. Working from right to left moves each text before its cell is overwritten.
        g.box->clear();
        for (int i = n - 2; i >= col; --i) {
            g.grid->SetTextMatrix(1, i + 1, g.grid->TextMatrix(1, i));
            g.grid->SetTextMatrix(1, i, QString());
        }
    }
    g.box->setFocus();
}

// Works on whichever of the four boxes EditField names. For a level it empties the editor, and the
// next write-back carries that into the cell.
void DCEntLevels::CmdResCell_Click() {
    QLineEdit* boxes[] = {nullptr, SignalDescText, SignalText, NoiseDescText, NoiseText};
    if (EditField < 1 || EditField > 4) {
        Notice("Yo u must be editing one of the descriptions or levels to use this feature.");
        return;
    }
    boxes[EditField]->clear();
    boxes[EditField]->setFocus();
}

void DCEntLevels::CmdResAll_Click() {
    if (EditField != 2 && EditField != 4) {
        Notice("This feature is valid only for the level descriptions.");
        if (EditField == 1) SignalDescText->setFocus();
        if (EditField == 3) NoiseDescText->setFocus();
        return;
    }
    const GridParts g = EditField == 2 ? Signal() : Noise();
    BusyGuard busy(Rec.GridUpdating);
    for (int c = 0; c < g.grid->Cols(); ++c) g.grid->SetTextMatrix(1, c, QString());
    // Left filled, the editor would write its level back into the cleared grid.
    g.box->clear();
    g.box->setFocus();
}

// Stores nothing until the checks have passed. A refusal sets EditField to 0, so Insert and both
// resets answer with a notice until a box is entered or typed in again.
void DCEntLevels::cmdOk_Click() {
    BusyGuard busy(Rec.GridUpdating);
    SignalText->WriteBack();
    NoiseText->WriteBack();
    const std::vector<std::string> noise = CellTexts(NoiseGrid);
    LevelsOutcome levels = CheckLevels(CellTexts(SignalGrid), noise);
    if (levels.Check == LevelsCheck::EmptyCell) {
        Notice("Every level must be set to something.  Please recheck, then try again.");
        EditField = 0;
        return;
    }
    if (levels.Check == LevelsCheck::NotANumber) {
        Notice(levels.Refusal);
        EditField = 0;
        return;
    }
    if (levels.Check == LevelsCheck::Descending) {
        // No keeps the user here with the levels as typed; the stored levels stay as they were.
        if (MsgBox("The signal levels must be in ascending order. Do you wish to automatically arrange them "
                   "now?",
                   vbYesNo | vbQuestion, kProgramTitle) != vbYes) {
            EditField = 0;
            return;
        }
        // Only the values about to be stored are sorted: the cells are not rewritten, and the
        // noise levels keep the order in which they were typed.
        SortSignalValues(levels.Values);
    }
    StoreLevels(Rec, levels.Values, noise, FileKeptText(S(SignalDescText->text())),
                FileKeptText(S(NoiseDescText->text())));
    Rec.EditMode = "EDIT";
    EditField = 0;
    Unload();
    Rec.WhichForm = ScreenCode::DCEquation;
}

// Drops what was typed: of the record, only the next screen is set here.
void DCEntLevels::cmdCancel_Click() {
    EditField = 0;
    Unload();
    Rec.WhichForm = ScreenCode::DC01PDiagram;
}

void DCEntLevels::CmdHelp_Click() {
    EditField = 0;
    ShowScreenHelp(help::DCEntLevels);
}

}  // namespace kv
