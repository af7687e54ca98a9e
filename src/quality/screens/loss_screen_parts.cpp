/*
 * Builds the rows, notes and buttons of the loss screens and carries typed values into the shared
 * Loss record. While a box is edited, one key rule decides what may be typed; AcceptLossInput
 * later reads the finished texts and replaces Loss only when every box and the caller's own test
 * pass. Leaving by button goes through LeaveFor, which puts the next screen's code in
 * Rec.WhichForm before unloading. Form_Unload supplies the main screen's code when ClosedByButton
 * is still 0.
 */
#include "quality/screens/loss_screen_parts.h"

#include <QEvent>
#include <QKeyEvent>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"
#include "quality/loss.h"
#include "quality/number_texts.h"

namespace kv {
namespace {

// The loss key rule on typed keys: a refused key is dropped with a beep (Enter and the copy, cut and paste
// keys included, as the rule has it).
class LossKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // True swallows the key before the box sees it; false lets the box handle it as usual. The
    // cast holds because NewLossBox installs this filter on line edits only. The rule is asked
    // with the text as it stands before the key is applied.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* box = static_cast<QLineEdit*>(watched);
        const int key = KeyAsciiOf(static_cast<QKeyEvent*>(e));
        if (key == 0 || key == 27) return false;  // keys that type nothing; Escape is the screen's
        if (LossKeyAccepted(box->text().toStdString(), key)) return false;
        ShowRefusedKey(box, key, LossKeyRefusal(box->text().toStdString(), key));
        return true;
    }
};

QLineEdit* NewLossBox(Form* screen, const char* name, const QString& caption, const QString& text,
                      double left, double top) {
    auto* box = new QLineEdit(text, screen);
    box->setObjectName(name);
    PlaceTwips(box, left, top - 30, 1500, 345);
    // The box owns its filter, which is deleted with it.
    box->installEventFilter(new LossKeyFilter(box));
    // The filter sees key presses only, so the same rule and refusal wording are handed on here
    // for text that arrives another way. Trimming keeps blanks around the caption out of the name.
    KeepInsertionsToKeyRule(box, BoxHolds::Number(caption.trimmed().toStdString()), LossKeyAccepted,
                            [](const TextAroundKey& t, int key) {
                                return QString::fromStdString(KeyRefusedText(key, LossKeyRefusal(t, key)));
                            });
    return box;
}

QLabel* NewLossCaption(Form* screen, const char* name, const QString& text, double top, QLabel** equals,
                       const std::string& equalsName) {
    QLabel* caption = NewLabel(screen, name, text, kLossCaptionLeft, top, kLossCaptionWidth, kLossRowHeight);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    *equals = NewLabel(screen, equalsName.c_str(), "=", kLossEqualsLeft, top, 240, kLossRowHeight);
    return caption;
}

// Indexed("Label8", 1) gives "Label8_1", so each label of a numbered group has its own object
// name.
std::string Indexed(const char* name, int i) { return std::string(name) + "_" + std::to_string(i); }

}  // namespace

// The -1 tells Form_Unload that the next screen is already chosen. With ClosedByButton left at 0,
// it would overwrite the code set here with the main screen's, so both are set before Unload.
void LossForm::LeaveFor(ScreenCode code) {
    ClosedByButton = -1;
    Rec.WhichForm = code;
    Unload();
}

// A 0 means that the closing did not come through LeaveFor, as with the window's close box; the
// main screen then follows.
void LossForm::Form_Unload(int&) {
    if (ClosedByButton == 0) Rec.WhichForm = ScreenCode::C00MainScreen;
}

void LossForm::Form_Resize() { SyncBackdropState(*this); }

const char* const kLossEstimateNotes =
    "Notes:\n"
    "1. The inputs must be real production data and real experimental results, not arbitrary S/N values.\n\n"
    "2. The loss after the experiment is expected to be lower than the loss before it.\n\n"
    "3. Every production process has some loss; the difference between the loss before and after the "
    "experiment is the savings per part.\n\n"
    "4. The monthly savings rest on the monthly production volume.\n\n"
    "5. Without a production volume, the savings can be expressed as a share of the loss before the "
    "experiment, commonly in cents of saving for every dollar of loss.\n";

// Row i stands at top + i * step: with top 1000 and step 400, the third row is at 1800. The
// caller's equals array is filled from index 0 and needs an entry for each row. A row's text
// serves both as its caption and as the name its box is refused under.
void AddLossInputRows(Form* screen, double top, double step, std::initializer_list<LossInputRow> rows,
                      QLabel** equals, const char* equalsName) {
    int i = 0;
    for (const LossInputRow& r : rows) {
        const double y = top + i * step;
        *r.caption = NewLossCaption(screen, r.captionName, r.text, y, &equals[i], Indexed(equalsName, i));
        *r.box = NewLossBox(screen, r.boxName, r.text, r.defaultText, kLossValueLeft, y);
        ++i;
    }
}

// firstEquals shifts the array slot and the name suffix but not the position, so several calls can
// share one equals array. With firstEquals 2, the first row still stands at top, while its sign
// goes to equals[2] with the suffix _2.
void AddLossValueRows(Form* screen, double top, double step, std::initializer_list<LossValueRow> rows,
                      QLabel** equals, const char* equalsName, int firstEquals) {
    int i = 0;
    for (const LossValueRow& r : rows) {
        const double y = top + i * step;
        const int e = firstEquals + i;
        *r.caption = NewLossCaption(screen, r.captionName, r.text, y, &equals[e], Indexed(equalsName, e));
        QLabel* value =
            NewLabel(screen, r.valueName, QString(), kLossValueLeft, y - 15, 2400, kLossRowHeight + 30);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setStyleSheet("background: white;");
        *r.value = value;
        ++i;
    }
}

// The two heights are independent: the buttons go down the right side from buttonsTop, the texts
// down the left from below. The notes start at below + 1200 and end at below + 2940, so the window
// must reach past that.
void LossInputForm::AddFooter(double buttonsTop, double below, const char* formula, const char* notes,
                              int32_t helpContext) {
    lblThree =
        NewLabel(this, "lblThree",
                 "Since the S/N ratio is a direct product of ANOVA, it is conveniently used for calculation "
                 "of loss.  However, MSD must be used to calculate S/N.  If you have MSD values, compute "
                 "S/N by using the following:",
                 360, below, 7800, 720);
    lblThree->setWordWrap(true);
    lblFour = NewLabel(this, "lblFour", formula, 1800, below + 780, 5000, 285);
    Text1 = NewLossNotes(this, "Text1", notes, 360, below + 1200, 7800, 1740);
    cmdOK = NewButton(this, "cmdOK", "&OK", 8520, buttonsTop, 1560, 480);
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel", 8520, buttonsTop + 600, 1560, 480);
    cmdHelp = NewButton(this, "cmdHelp", "&Help", 8520, buttonsTop + 1200, 1560, 480);
    cmdOK->setDefault(true);
    SetCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [helpContext] { ShowScreenHelp(helpContext); });
}

// Nothing is written to Loss here, so the figures last accepted stand.
void LossInputForm::cmdCancel_Click() {
    LossInputKeep = 0;
    LeaveFor(ScreenCode::C00MainScreen);
}

// The buttons are 480 high and 600 apart, which leaves 120 between them. The notes are placed by
// notesTop alone.
void LossEstimateForm::AddOkCancelHelp(double top, double notesTop, int32_t helpContext) {
    Text1 = NewLossNotes(this, "Text1", kLossEstimateNotes, 360, notesTop, 8400, 2040);
    cmdOK = NewLossButton(this, "cmdOK", "&OK", top);
    cmdCancel = NewLossButton(this, "cmdCancel", "&Cancel", top + 600);
    cmdHelp = NewLossButton(this, "cmdHelp", "&Help", top + 1200);
    SetCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [helpContext] { ShowScreenHelp(helpContext); });
}

void LossEstimateForm::cmdOk_Click() {
    LossInputKeep = 0;
    LeaveFor(ScreenCode::C00MainScreen);
}

// Lays out two blocks, each a bold heading with one value row 360 below it. With top 1000 the
// headings stand at 1000 and 1840, and bottom is 2740, where the caller can go on. The rows use
// equals[firstEquals] and the entry after it. The percentage labels are created only when percents
// is true, so check that before using them.
LossBeforeAfter AddLossBeforeAfter(Form* screen, double top, QLabel** equals, int firstEquals,
                                   const char* afterCaption, const char* afterValueName, bool percents) {
    LossBeforeAfter b;
    auto heading = [&](const char* name, const char* text, double y) {
        QLabel* l = NewLabel(screen, name, text, 360, y, 2400, 300);
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        return l;
    };
    b.Label9 = heading("Label9", "BEFORE EXPERIMENT:", top);
    if (percents) b.pctBefore = NewLabel(screen, "lblbeforeexp", QString(), 2880, top, 4800, 300);
    // The step is 0 because each call adds a single row.
    AddLossValueRows(screen, top + 360, 0,
                     {{&b.Label10, "Label10", "Loss/Unit of product at current design ($) ", &b.lossBefore,
                       "lblLossCurrent"}},
                     equals, "Label8", firstEquals);
    top += 840;
    b.Label11 = heading("Label11", "AFTER EXPERIMENT:", top);
    if (percents) b.pctAfter = NewLabel(screen, "lblAfterExper", QString(), 2880, top, 4800, 300);
    AddLossValueRows(screen, top + 360, 0,
                     {{&b.Label12, "Label12", afterCaption, &b.lossAfter, afterValueName}}, equals, "Label8",
                     firstEquals + 1);
    b.bottom = top + 900;
    return b;
}

QPushButton* NewLossButton(Form* screen, const char* name, const char* text, double top) {
    return NewButton(screen, name, text, 9240, top, 1800, 480);
}

QPlainTextEdit* NewLossNotes(Form* screen, const char* name, const QString& text, double left, double top,
                             double width, double height) {
    auto* notes = new QPlainTextEdit(text, screen);
    notes->setObjectName(name);
    notes->setReadOnly(true);
    PlaceTwips(notes, left, top, width, height);
    return notes;
}

// Boxes are read in order, stopping at the first refused one, which takes the focus. captions must
// be at least as long as boxes; takes may be shorter, and boxes beyond its end get a default
// SmallestTaken. store receives the values in box order, and problem returns an empty string to
// accept.
bool AcceptLossInput(
    const std::vector<QLineEdit*>& boxes, const std::vector<QLabel*>& captions,
    std::span<const SmallestTaken> takes,
    const std::function<void(LossRecord&, const std::vector<double>&)>& store,
    const std::function<std::string(const LossRecord&, const std::vector<std::string>&)>& problem) {
    std::vector<double> values;
    std::vector<std::string> texts;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Figure v = TypedNumber(captions[i]->text().toStdString(), boxes[i]->text().toStdString(),
                                     i < takes.size() ? takes[i] : SmallestTaken{});
        if (v.refused) {
            MsgBox(v.message, vbOKOnly | vbExclamation, "Invalid");
            boxes[i]->setFocus();
            return false;
        }
        values.push_back(v.value);
        texts.push_back(boxes[i]->text().toStdString());
    }
    // The values go into a copy, so a refusal leaves Loss as it was, and fields that store does
    // not write keep their present values.
    LossRecord entered = Loss;
    store(entered, values);
    const std::string refusal = problem(entered, texts);
    if (!refusal.empty()) {
        // This refusal concerns the record as a whole, so no single box takes the focus.
        MsgBox(refusal, vbOKOnly | vbExclamation, "Invalid");
        return false;
    }
    Loss = entered;
    return true;
}

// LossCaption("Loss", 3, "X") gives "Loss   Kestrava-4 (X)". blanks must not be negative: the cast
// to size_t would turn it into an enormous length.
std::string LossCaption(const std::string& title, int blanks, const std::string& formName) {
    return title + std::string(static_cast<size_t>(blanks), ' ') + "Kestrava-4 (" + formName + ")";
}

QString BoxText(const std::string& s) { return QString::fromStdString(s); }

}  // namespace kv
