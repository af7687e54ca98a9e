/*
 * Runs an entry grid that shows up to five lines of a longer table, each line being a name and its
 * levels. The boxes are only a window on Entries(): text is stored when a box loses focus, before
 * a key moves the cell, on scrolling and on OK, and it is loaded again whenever a line comes into
 * view. shownTop_ remembers which line the boxes currently hold, while the scroll bar tells which
 * one they should show next. OK checks the whole table before handing on, and Cancel goes back to
 * the recorded screen.
 */
#include "design/auto/screens/AutoEntryScreen.h"

#include <QKeyEvent>
#include <algorithm>

#include "core/experiment_record.h"
#include "core/file_text_keys.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/auto_entry.h"
#include "design/auto/screens/DA01autodesign.h"
#include "design/factor_levels.h"
#include "design/screens/design_controls.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"

namespace kv {

namespace {

constexpr int kRows = 5;
constexpr int kTop = 720;
constexpr int kRowStep = 480;
constexpr int kNameLeft = 720;
constexpr int kNameWidth = 2400;
constexpr int kLevelWidth = 1560;
constexpr int kBoxHeight = 345;

void Colour(QLineEdit* box, bool focused) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, focused ? QColor(0, 0, 128) : QColor(255, 255, 255));
    p.setColor(QPalette::Text, focused ? QColor(255, 255, 255) : QColor(0, 0, 0));
    box->setPalette(p);
}

}  // namespace

// Boxes are numbered across, then down: with k = 3, box 7 is row 2, column 1, both counted from 0.
// The other methods recover row and column from that number by division, so the creation order
// must stay.
void AutoEntryScreen::CreateControls() {
    const Layout& s = layout_;
    setWindowIcon(ProgramIcon());
    // The right edge of the last level column. With k = 3 it is 720 + 2400 + 2 * 1620 = 6360,
    // which equals the last box's left edge, 4800, plus its width of 1560.
    const int boxesRight = kNameLeft + kNameWidth + (s.k - 1) * (kLevelWidth + 60);
    const int buttonsLeft = boxesRight + 255 + 300;
    Move(0, 0, buttonsLeft + 1695 + 240, kTop + kRows * kRowStep + 1500);
    setFixedSize(size());

    Headings.clear();
    for (int c = 0; c < s.k; ++c) {
        const int left = c == 0 ? kNameLeft : kNameLeft + kNameWidth + 60 + (c - 1) * (kLevelWidth + 60);
        const QString text = c == 0 ? QString("Factors") : QString("Level %1").arg(c);
        QLabel* h = NewLabel(this, "Heading", text, left, kTop - 360, c == 0 ? kNameWidth : kLevelWidth, 300);
        h->setAlignment(Qt::AlignCenter);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        Headings.push_back(h);
    }
    // Boxes first, row by row and name first, so that Tab follows them in index order before the buttons.
    Text1.clear();
    for (int b = 0; b < kRows * s.k; ++b) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Text1_%1").arg(b));
        const int r = b / s.k, c = b % s.k;
        const int left = c == 0 ? kNameLeft : kNameLeft + kNameWidth + 60 + (c - 1) * (kLevelWidth + 60);
        PlaceTwips(box, left, kTop + r * kRowStep, c == 0 ? kNameWidth : kLevelWidth, kBoxHeight);
        box->installEventFilter(this);
        Colour(box, false);
        // The limit depends on the column and on whether noise factors are entered. The lambdas
        // below copy it because they outlive this pass of the loop.
        const size_t limit = AutoEntryLimit(c, s.noise);
        box->setMaxLength(static_cast<int>(limit));
        KeepInsertionsToKeyRule(
            box, BoxHolds::Text(),
            [limit](const TextAroundKey& text, int key) {
                // Control codes are turned away first, then the same test applies as for typed
                // keys in eventFilter.
                return key >= 32 && key != 127 && AutoEntryKeyAccepted(text, key, limit);
            },
            [limit](const TextAroundKey& text, int key) {
                return QString::fromStdString(KeyRefusedText(key, FactorKeyRefusal(text, key, limit)));
            });
        ShowTextAsKeptOnLeaving(box, FileKeptText);
        Text1.push_back(box);
    }
    LineLabels.clear();
    for (int r = 0; r < kRows; ++r)
        LineLabels.push_back(NewLabel(this, s.lineLabelName, "", 120, kTop + r * kRowStep + 30, 540, 300));

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    // Tab passes over the bar and stays with the boxes and buttons.
    VScroll1->setFocusPolicy(Qt::ClickFocus);
    PlaceTwips(VScroll1, boxesRight + 60, kTop, 255, kRows * kRowStep - 135);

    Footnote = NewLabel(this, "Footnote", s.footnote, kNameLeft, kTop + kRows * kRowStep + 120,
                        boxesRight - kNameLeft, 480);
    Footnote->setWordWrap(true);
    CodeLabel = NewLabel(this, "CodeLabel", s.codeLabel, kNameLeft, kTop + kRows * kRowStep + 660, 1200, 300);
    CodeLabel->setVisible(*s.codeLabel != '\0');

    int top = 240;
    // Each call places one button and moves top down for the next, so the order of the calls is
    // the order on screen.
    auto button = [this, buttonsLeft, &top](const char* name, const char* caption) {
        QPushButton* b = NewDesignButton(this, name, caption);
        PlaceTwips(b, buttonsLeft, top, 1695, 405);
        top += 480;
        return b;
    };
    CmdOK = button("CmdOK", s.okCaption);
    CmdOK->setDefault(true);
    CmdCancel = button("CmdCancel", "&Cancel");
    // Escape is no key here: the boxes refuse it as they refuse a comma, and it presses no button.
    SetNoEscapeButton();
    CmdHelp = button("CmdHelp", "&Help");
    top += 120;
    CmdTest = button("CmdTest", "&Default Text");
    CmdResetCell = button("CmdResetCell", "Reset C&ell");
    CmdResLine = button("CmdResLine", "Reset &Line");
    CmdResAll = button("CmdResAll", "Reset &All");

    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int) { vscroll1_Change(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdTest, &QPushButton::clicked, this, [this] { CmdTest_Click(); });
    connect(CmdResetCell, &QPushButton::clicked, this, [this] { CmdResetCell_Click(); });
    connect(CmdResLine, &QPushButton::clicked, this, [this] { CmdResLine_Click(); });
    connect(CmdResAll, &QPushButton::clicked, this, [this] { CmdResAll_Click(); });
}

void AutoEntryScreen::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    ButtonsPressed = 0;
    CurrentBox = 0;
    // HandOnFrom leaves this screen's own code in AutoPrevForm. A layout that does not record
    // every load keeps the way back it already has, so a return from a later screen does not make
    // Cancel point here.
    if (layout_.recordEveryLoad || layout_.backCode() == ScreenCode::C00MainScreen)
        layout_.backCode() = Auto.AutoPrevForm;
    const int n = Count();
    // Signals are held back because vscroll1_Change would store the text of a focused box, left
    // from the last showing, into the entries.
    VScroll1->blockSignals(true);
    VScroll1->setValue(0);
    if (n < 6) {
        VScroll1->hide();
    } else {
        VScroll1->setRange(0, n - 5);
        VScroll1->setPageStep(5);
        VScroll1->show();
    }
    VScroll1->blockSignals(false);
    shownTop_ = 0;
    const int rows = std::min(n, kRows);
    for (int r = 0; r < kRows; ++r) LineLabels[r]->setVisible(r < rows);
    // Boxes beyond the last line are hidden, since they have no entry behind them.
    for (int b = 0; b < static_cast<int>(Text1.size()); ++b) Text1[b]->setVisible(b / K() < rows);
    ShowLines();
    SetCaption(layout_.caption);
}

// The last row in use, counted from 0: 3 lines give 2, and 8 lines give 4.
int AutoEntryScreen::LastRow() const { return Count() > kRows ? kRows - 1 : Count() - 1; }

std::string& AutoEntryScreen::Element(int box, int top) const {
    return Entries()(top + box / K(), box % K());
}

// An entry is kept as the experiment file will give it back.
void AutoEntryScreen::StoreBox(int box) {
    Element(box, shownTop_) = FileKeptText(Text1[box]->text().toStdString());
}

void AutoEntryScreen::LoadBox(int box) {
    Text1[box]->setText(QString::fromStdString(Element(box, VScroll1->value())));
}

// The line numbers and every box, from the line the scroll bar shows first.
void AutoEntryScreen::ShowLines() {
    const int top = VScroll1->value();
    for (int r = 0; r < kRows; ++r) LineLabels[r]->setText(QString("%1:").arg(top + r + 1));
    const int rows = std::min(Count(), kRows);
    for (int b = 0; b < rows * K(); ++b) LoadBox(b);
    // Set last, once the boxes hold the new lines. From here StoreBox writes to them.
    shownTop_ = top;
}

void AutoEntryScreen::vscroll1_Change() {
    // A box being typed in keeps its text for the line it showed.
    for (int b = 0; b < static_cast<int>(Text1.size()); ++b)
        if (Text1[b]->hasFocus()) StoreBox(b);
    ShowLines();
}

void AutoEntryScreen::Focus(int box) {
    Text1[box]->setFocus();
    // Without a window system the focus may not move: the box is then made current by hand.
    if (!Text1[box]->hasFocus()) Text1_GotFocus(box);
}

void AutoEntryScreen::Text1_GotFocus(int box) {
    Colour(Text1[box], true);
    // Reloading replaces whatever the box shows, so callers that move the cell store its text
    // beforehand.
    LoadBox(box);
    CurrentBox = static_cast<int16_t>(box);
}

void AutoEntryScreen::Text1_LostFocus(int box) {
    Colour(Text1[box], false);
    StoreBox(box);
}

// Gives -1 for an object that is not one of the entry boxes.
int AutoEntryScreen::BoxOf(QObject* o) const {
    const auto it = std::find(Text1.begin(), Text1.end(), o);
    return it == Text1.end() ? -1 : static_cast<int>(it - Text1.begin());
}

// Page Down and Page Up move by one line within the same column, scrolling at the edge of the
// grid. End and Home move one cell right and left and wrap within the row. The four keys are
// consumed even when there is nowhere to go.
bool AutoEntryScreen::Text1_KeyDown(int box, int key) {
    const int k = K(), row = box / k, kind = box % k;
    switch (key) {
        case Qt::Key_PageDown:
            if (row < LastRow()) {
                StoreBox(box);
                Focus(box + k);
            } else if (VScroll1->isVisible() && VScroll1->value() < VScroll1->maximum()) {
                StoreBox(box);
                VScroll1->setValue(VScroll1->value() + 1);
                // The focus did not move but the box now shows another line, so it is loaded and
                // made current again.
                Text1_GotFocus(box);
            }
            return true;
        case Qt::Key_PageUp:
            if (row > 0) {
                StoreBox(box);
                Focus(box - k);
            } else if (VScroll1->value() > 0) {
                StoreBox(box);
                VScroll1->setValue(VScroll1->value() - 1);
                Text1_GotFocus(box);
            }
            return true;
        case Qt::Key_End:
            StoreBox(box);
            // With k = 3, End on box 5 goes to box 3, the name of the same row, and Home on box 3
            // goes back to 5.
            Focus(kind == k - 1 ? box - (k - 1) : box + 1);
            return true;
        case Qt::Key_Home:
            StoreBox(box);
            Focus(kind == 0 ? box + k - 1 : box - 1);
            return true;
        default:
            return false;
    }
}

bool AutoEntryScreen::eventFilter(QObject* watched, QEvent* e) {
    const int box = BoxOf(watched);
    if (box < 0) return Form::eventFilter(watched, e);
    switch (e->type()) {
        case QEvent::FocusIn:
            Text1_GotFocus(box);
            break;
        case QEvent::FocusOut:
            // Once the form is no longer loaded, a late loss of focus must not write into the
            // entries.
            if (IsLoaded()) Text1_LostFocus(box);
            break;
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            // Movement keys come first, so the typing rules below do not see them.
            if (Text1_KeyDown(box, ke->key())) return true;
            if (ke->key() == Qt::Key_Escape) {
                ShowRefusedKey(Text1[box], 27, {});
                return true;
            }
            const int key = KeyAsciiOf(ke);
            // Enter belongs to the default button; keys that type nothing to the box.
            if (key == 0 || key == 13) return false;
            // A key typed over a selection replaces it.
            const TextAroundKey around = TextAroundTypedKey(Text1[box]);
            // Returning true keeps a refused key from the box, while false lets the box handle an
            // accepted one.
            if (!AutoEntryKeyAccepted(around, key, AutoEntryLimit(box % K(), layout_.noise))) {
                ShowRefusedKey(Text1[box], key, {});
                return true;
            }
            return false;
        }
        default:
            break;
    }
    return Form::eventFilter(watched, e);
}

void AutoEntryScreen::CmdTest_Click() {
    // The defaults go into the table, including lines out of view, and ShowLines then brings them
    // to the boxes.
    FillDefaultEntries(Entries(), Count(), K(), layout_.letterOffset());
    ShowLines();
}

void AutoEntryScreen::CmdResetCell_Click() {
    // CurrentBox still names the last cell after the focus has gone to the button. Box and entry
    // are both cleared, as a text left in either would come back at the next load or store.
    Text1[CurrentBox]->clear();
    Element(CurrentBox, VScroll1->value()).clear();
}

void AutoEntryScreen::CmdResLine_Click() {
    // Moves back to the name box of the line: with k = 3, box 7 becomes 6 and boxes 6 to 8 are
    // cleared. A Reset Cell right after this acts on the name.
    CurrentBox = static_cast<int16_t>(CurrentBox - CurrentBox % K());
    for (int b = CurrentBox; b < CurrentBox + K(); ++b) {
        Text1[b]->clear();
        Element(b, VScroll1->value()).clear();
    }
}

void AutoEntryScreen::CmdResAll_Click() {
    for (QLineEdit* box : Text1) box->clear();
    // This clears the lines scrolled out of view as well.
    Entries().Fill(std::string());
}

void AutoEntryScreen::cmdOk_Click() {
    // OK chosen by Enter leaves the focus in a box: its text counts as shown.
    for (int b = 0; b < static_cast<int>(Text1.size()); ++b)
        if (Text1[b]->hasFocus()) StoreBox(b);
    // The whole table is checked, not just the visible rows. An incomplete one leaves the screen
    // open with its entries.
    if (!AutoEntriesComplete(Entries(), Count(), K())) {
        MsgBox(kEntriesIncompleteMessage);
        return;
    }
    HandOn();
    // Set before unloading, so that Form_Unload does not take this for the close box and run
    // Cancel over the screen just chosen.
    ButtonsPressed = -1;
    Hide();
    Unload();
}

// The stored entries are left in place. Only the next screen changes, to the one recorded by
// Form_Load.
void AutoEntryScreen::cmdCancel_Click() {
    ButtonsPressed = -1;
    Hide();
    Unload();
    Rec.WhichForm = layout_.backCode();
}

void AutoEntryScreen::CmdHelp_Click() { ShowScreenHelp(layout_.helpContext); }

// Leaves for the given screen, or without one lets FinishControlFactors choose it. AutoPrevForm is
// set first because the next entry screen of this kind may record it as its way back.
void AutoEntryScreen::HandOnFrom(ScreenCode ownCode, std::optional<ScreenCode> next) {
    Auto.AutoPrevForm = ownCode;
    if (next) {
        Rec.WhichForm = *next;
        return;
    }
    bool closeStart = false;
    Rec.WhichForm = FinishControlFactors(Rec, Auto, ownCode, closeStart);
    // Done last, after the next screen has been settled.
    if (closeStart) CloseAutoDesignStart();
}

void AutoEntryScreen::Form_Resize() { SyncBackdropState(*this); }

// The close box is Cancel, each time the screen is shown.
void AutoEntryScreen::Form_Unload(int& cancel) {
    (void)cancel;
    // Cancel unloads in its turn, but it sets ButtonsPressed first, so a second pass through here
    // does nothing.
    if (ButtonsPressed == 0 && UnloadReason() != vbFormCode) cmdCancel_Click();
}

}  // namespace kv
