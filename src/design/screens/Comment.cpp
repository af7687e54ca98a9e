/*
 * Lets the user describe the project in four optional texts, which loading copies from the
 * experiment record into the boxes and OK copies back, while Cancel leaves the record's texts as
 * they were. Typed keys pass through the event filter, and pasted or dropped text through a rule
 * set up with each box; both rest on the same acceptance check. Choosing a type from the list
 * stores its number at once and may also fill the third box. OK and Cancel raise a flag before
 * unloading, so that the unload handler can tell them from a window closed in another way.
 */
#include "design/screens/Comment.h"

#include <QKeyEvent>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/file_text_keys.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/factor_levels.h"
#include "design/screens/design_controls.h"
#include "platform/basic/key_text.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::Comment, Comment);

namespace {

// The order counts: an entry's place is its index in the list, and Combo1_Click stores that index
// plus one as the project's type.
const char* const kTypes[] = {"THE BIGGER THE BETTER", "THE SMALLER THE BETTER", "THE NOMINAL IS BEST",
                              "DYNAMIC CHARACTERISTICS"};

// Callers may drop the returned pointer: the label belongs to the parent widget, which deletes it.
QLabel* Heading(QWidget* parent, const char* text, double left, double top, double width,
                double height = 285) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    PlaceTwips(l, left, top, width, height);
    return l;
}

}  // namespace

void Comment::CreateControls() {
    SetCaption("Description Of Project" + std::string(91, ' ') + "Kestrava-4 (Comment)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 9840, 5400);
    // Must follow Move, since it freezes whatever size the window has at this moment.
    setFixedSize(size());

    Heading(this, "Note: All input in this screen are optional.", 240, 120, 6000)->setObjectName("Label1");
    const char* heads[] = {"Case Study/Project Title", "Any Notes Or User/Experimenter Name",
                           "Quality Characteristics", "Objective Of The Study"};
    // Addresses of the members, so that the loop can leave each new box in its own named pointer.
    QLineEdit** boxes[] = {&Text1, &Text2, &Text3, &Text4};
    for (int i = 0; i < 4; ++i) {
        // Each group takes 900 twips. For the third box (i = 2) top is 2340 and the box stands at
        // 2640, the height at which Combo1 is placed below. That box ends at 1200 + 5160 = 6360,
        // 120 short of the list, and the list ends at 6480 + 3120 = 9600, level with the right
        // edge of the full-width boxes.
        const double top = 540 + i * 900;
        Heading(this, heads[i], 1200, top, 6000);
        Heading(this, "ENTER:", 240, top + 330, 900);
        QLineEdit* box = new QLineEdit(this);
        box->setObjectName(QString("Text%1").arg(i + 1));
        // Three boxes leave room at the right of the third one for the list of types.
        PlaceTwips(box, 1200, top + 300, i == 2 ? 5160 : 8400, 345);
        box->installEventFilter(this);
        // Pasted or dropped text keeps to the rule of typed keys, and line breaks and tabs stay out.
        KeepInsertionsToPlacedKeyRule(
            box, BoxHolds::Text(),
            [](const TextAroundKey& text, int key) {
                // The bounds on the key code apply to insertions alone; a typed key is judged in
                // eventFilter by CommentKeyAccepted without them.
                return key >= 32 && key != 127 && CommentKeyAccepted(text, key);
            },
            [](const TextAroundKey& text, int key) {
                return QString::fromStdString(KeyRefusedText(key, CommentKeyRefusal(text, key)));
            });
        // cmdOk_Click stores the texts through the same function, so both must keep using one rule
        // for the box to show what will be stored.
        ShowTextAsKeptOnLeaving(box, FileKeptText);
        *boxes[i] = box;
        ShowFocus(box, false);
    }
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    PlaceTwips(Combo1, 6480, 540 + 2 * 900 + 300, 3120, 345);

    // The note's lines stand one line apart, each as high as the gap, so that none covers the next.
    Heading(this, "Please avoid using", 240, 4260, 3000, 240);
    Heading(this, "COMMAS (,) anywhere", 240, 4500, 3000, 240);
    Heading(this, "in the description.", 240, 4740, 3000, 240);

    // No default button: Enter in a box does not leave the screen.
    CmdOK = NewButton(this, "CmdOK", "&OK");
    PlaceTwips(CmdOK, 4800, 4500, 1215, 405);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel");
    PlaceTwips(CmdCancel, 6240, 4500, 1215, 405);
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    PlaceTwips(CmdHelp, 7680, 4500, 1215, 405);

    connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    // The activated signal comes from a user's choice, not from changes made in code, so filling
    // the list in Form_Load neither writes to the third box nor sets the project's type.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { Combo1_Click(i); });
}

void Comment::Form_Load() {
    HourglassGuard hourglass(*this);
    Center();
    ClosedByCode = 0;
    for (int i = 1; i <= 4; ++i) Box(i)->setText(QString::fromStdString(Rec.ProjectInfo(i)));
    // The boxes take the list's height, so the line of the third one reads as one row.
    const int h = Combo1->sizeHint().height();
    for (int i = 1; i <= 4; ++i) Box(i)->setFixedHeight(h);
    Combo1->setFixedHeight(h);
    for (const char* t : kTypes) Combo1->addItem(t);
    // Adding the first item to an empty combo box makes it the current one; -1 takes that back, so
    // that no type looks chosen before the user picks one.
    Combo1->setCurrentIndex(-1);
    // The texts reach the project's description by OK alone.
    WatchTypedWork([this] {
        std::vector<std::string> texts;
        for (int i = 1; i <= 4; ++i) texts.push_back(Box(i)->text().toStdString());
        return texts;
    });
}

// Counts from 1, in step with Rec.ProjectInfo. Any number outside 1 to 3 gives the fourth box, so
// callers must keep to 1 to 4 themselves.
QLineEdit* Comment::Box(int i) const {
    switch (i) {
        case 1:
            return Text1;
        case 2:
            return Text2;
        case 3:
            return Text3;
        default:
            return Text4;
    }
}

// Changes a copy of the box's palette and sets it back, so the other colours stay: white on navy
// with the focus, black on grey without it.
void Comment::ShowFocus(QLineEdit* box, bool focused) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, focused ? QColor(0, 0, 128) : QColor(192, 192, 192));
    p.setColor(QPalette::Text, focused ? QColor(255, 255, 255) : QColor(0, 0, 0));
    box->setPalette(p);
}

bool Comment::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Events of anything but a line edit go straight to the base form.
    if (!box) return Form::eventFilter(watched, e);
    if (e->type() == QEvent::FocusIn) ShowFocus(box, true);
    if (e->type() == QEvent::FocusOut) ShowFocus(box, false);
    if (e->type() == QEvent::KeyPress) {
        const int key = KeyAsciiOf(static_cast<QKeyEvent*>(e));
        const TextAroundKey around = TextAroundTypedKey(box);
        // A key for which KeyAsciiOf gives 0 is not judged and goes on to the box. Returning true
        // for a refused key keeps it from the box, whereas the focus events above are only
        // observed and still travel on.
        if (key != 0 && !CommentKeyAccepted(around, key)) {
            ShowRefusedKey(box, key, CommentKeyRefusal(around, key));
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void Comment::Combo1_Click(int index) {
    // Keeps the index within the four entries of kTypes; -1, the list's state with nothing chosen,
    // also ends here.
    if (index < 0 || index >= 4) return;
    // The list names the type; a description the user typed stays, and only an empty box or one holding an
    // earlier choice of the list takes the type's name.
    const QString typed = Text3->text().trimmed();
    // The comparison is exact, suffix included, so an earlier choice that the user has since
    // edited counts as typed text and stays. A box holding only blanks counts as empty, because
    // the text was trimmed.
    bool earlierChoice = false;
    for (const char* type : kTypes) earlierChoice |= typed == QString(type) + " (as selected for analysis)";
    if (typed.isEmpty() || earlierChoice)
        Text3->setText(QString(kTypes[index]) + " (as selected for analysis)");
    // Set even when the typed description stays. Picking the second entry (index 1) stores 2,
    // whatever the third box says.
    App.ProjectQCType = static_cast<int16_t>(index + 1);
    Text3->setFocus();
}

void Comment::cmdOk_Click() {
    HourglassGuard hourglass(*this);
    // Raised before Unload, because Form_Unload would otherwise run the cancel path and send the
    // user back to the factor grid.
    ClosedByCode = -1;
    for (int i = 1; i <= 4; ++i) Rec.ProjectInfo(i) = FileKeptText(Box(i)->text().toStdString());
    Unload();
    Rec.WhichForm = ScreenCode::InnerTable;
}

void Comment::cmdCancel_Click() {
    HourglassGuard hourglass(*this);
    // Also ends the recursion when Form_Unload called this: the Unload below finds the flag set
    // and does not cancel a second time.
    ClosedByCode = -1;
    Hide();
    Unload();
    Rec.WhichForm = ScreenCode::FactorGrid;
}

void Comment::Form_Unload(int& cancel) {
    (void)cancel;
    // A window closed by neither button counts as cancelled, so the texts are not stored.
    if (ClosedByCode == 0) cmdCancel_Click();
}

void Comment::CmdHelp_Click() { ShowScreenHelp(help::Comment); }

void Comment::Form_Resize() { SyncBackdropState(*this); }

}  // namespace kv
