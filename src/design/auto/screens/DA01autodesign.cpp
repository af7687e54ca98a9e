/*
 * Runs the start screen of the automatic design, where ticked kinds of factors get a count from a
 * scroll bar shown in the label beside it; OK reads the labels, not the bars. Ticks reset counts,
 * and CheckNow then settles which kinds may stand together. OK either leaves for the
 * user-defined-interaction entry or has ChooseStandardDesign work on the shared Rec and Auto and
 * asks the user to confirm. The screen hands on by leaving another code in Rec.WhichForm and
 * hiding. Cancel and the close box unload it instead, with ButtonsPressed keeping Cancel from
 * running twice.
 */
#include "design/auto/screens/DA01autodesign.h"

#include <QMouseEvent>

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/standard_design.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DA01autodesign, DA01autodesign);

namespace {

// Rows are placed in twips inside Picture1. The last one, row 4, starts at 720 + 4 * 600 = 3120,
// and Label6 under it ends at 3120 + 390 + 300 = 3810, just within the frame's height of 3840, so
// a larger step needs a taller frame.
constexpr int kRowTop = 720;
constexpr int kRowStep = 600;
constexpr int kCountLeft = 6000;

// A count scroll bar whose upper arrow raises the count: its value is the count negated, so that the
// largest count lies at the top.
QScrollBar* CountScroll(QWidget* parent, const char* name, int smallest, int largest, int row) {
    auto* s = new QScrollBar(Qt::Vertical, parent);
    s->setObjectName(name);
    // For counts 1 to 64 the range is -64 to -1. The upper arrow lowers the value from -1 to -2,
    // which reads as a count of 2.
    s->setRange(-largest, -smallest);
    PlaceTwips(s, kCountLeft + 780, kRowTop + row * kRowStep, 255, 420);
    return s;
}

QLabel* CountLabel(QWidget* parent, const char* name, int row) {
    QLabel* l = NewLabel(parent, name, "-", kCountLeft, kRowTop + row * kRowStep + 30, 720, 360);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QCheckBox* Kind(QWidget* parent, const char* name, const char* caption, int row) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    PlaceTwips(c, 240, kRowTop + row * kRowStep + 30, 5500, 360);
    return c;
}

// A count put back to its smallest value, enabled or not; its label shows the count only while enabled.
void SetCount(QScrollBar* s, QLabel* l, bool enabled) {
    // The valueChanged handler also writes the label, so it is kept out and the text is set once
    // below. Setting it by hand is needed in any case, as setValue signals nothing when the bar
    // already stands at that value.
    s->blockSignals(true);
    // The maximum is the smallest count negated: the noise bar runs from -32 to -2, so it goes
    // back to -2 and shows 2.
    s->setValue(s->maximum());
    s->blockSignals(false);
    s->setEnabled(enabled);
    l->setEnabled(enabled);
    l->setText(enabled ? QString::number(-s->value()) : QString("-"));
}

}  // namespace

void DA01autodesign::CreateControls() {
    setWindowIcon(ProgramIcon());
    Move(0, 0, 8700, 5880);
    setFixedSize(size());

    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    PlaceTwips(Picture1, 120, 120, 8460, 3840);

    Label7 = NewLabel(Picture1, "Label7", " Types of Factors  ", 240, 180, 3000, 360);
    Label8 = NewLabel(Picture1, "Label8", "Number of Factors/Interactions", 4860, 180, 3480, 360);
    for (QLabel* h : {Label7, Label8}) {
        QFont f = h->font();
        f.setBold(true);
        f.setUnderline(true);
        h->setFont(f);
    }
    Check3D1 = Kind(Picture1, "Check3D1", "Number of 2-Level Control Factors in Experiment", 0);
    Check3D2 = Kind(Picture1, "Check3D2", "Interactions Between 2-Level Factors", 1);
    Check3D3 = Kind(Picture1, "Check3D3", "Number of 3-Level Control Factors in Experiment", 2);
    Check3D4 = Kind(Picture1, "Check3D4", "Number of 4-Level Control Factors in Experiment", 3);
    Check3D5 = Kind(Picture1, "Check3D5", "Number of 2-Level Noise Factors in Experiment", 4);
    Label6 =
        NewLabel(Picture1, "Label6", "(Outer Array Design)", 540, kRowTop + 4 * kRowStep + 390, 3000, 300);
    Lev2Scroll = CountScroll(Picture1, "Lev2Scroll", 1, 64, 0);
    IntScroll = CountScroll(Picture1, "IntScroll", 1, 15, 1);
    Lev3Scroll = CountScroll(Picture1, "Lev3Scroll", 1, 13, 2);
    Lev4Scroll = CountScroll(Picture1, "Lev4Scroll", 1, 9, 3);
    OutScroll = CountScroll(Picture1, "OutScroll", 2, 32, 4);
    Lev2Label = CountLabel(Picture1, "Lev2Label", 0);
    IntLabel = CountLabel(Picture1, "IntLabel", 1);
    Lev3Label = CountLabel(Picture1, "Lev3Label", 2);
    Lev4Label = CountLabel(Picture1, "Lev4Label", 3);
    OutLabel = CountLabel(Picture1, "OutLabel", 4);

    Label9 = NewLabel(this, "Label9", "**Interactions With Mixed-Level Factors Not Available", 240, 4020,
                      5400, 300);
    Label10 = NewLabel(this, "Label10", "**Available Interactions Will       Be Determined By KV4", 240, 4320,
                       5400, 300);

    Picture2 = new QFrame(this);
    Picture2->setObjectName("Picture2");
    Picture2->setFrameShape(QFrame::Panel);
    Picture2->setFrameShadow(QFrame::Raised);
    PlaceTwips(Picture2, 120, 4680, 5700, 720);
    chkNewAuto = new QCheckBox(Picture2);
    chkNewAuto->setObjectName("chkNewAuto");
    PlaceTwips(chkNewAuto, 120, 180, 300, 360);
    Label1 = NewLabel(Picture2, "Label1",
                      "Check this option if your design includes only 2-level factors and multiple "
                      "(user-defined) interactions.",
                      480, 60, 5100, 600);
    Label1->setWordWrap(true);
    // A QLabel has no clicked signal, so eventFilter turns a mouse release on the text into
    // Label1_Click.
    Label1->installEventFilter(this);

    CmdOK = NewButton(this, "CmdOK", "&OK", 6060, 4680, 1215, 405);
    CmdOK->setDefault(true);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 7380, 4680, 1215, 405);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 7380, 5220, 1215, 405);

    // The signal is clicked, not toggled: setChecked does not raise it, so CheckNow can untick
    // boxes without re-entering these handlers. The price is that code which changes a tick must
    // itself do what the handler would have done.
    connect(Check3D1, &QCheckBox::clicked, this, [this] { Check3D1_Click(); });
    connect(Check3D2, &QCheckBox::clicked, this, [this] { Check3D2_Click(); });
    connect(Check3D3, &QCheckBox::clicked, this, [this] { Check3D3_Click(); });
    connect(Check3D4, &QCheckBox::clicked, this, [this] { Check3D4_Click(); });
    connect(Check3D5, &QCheckBox::clicked, this, [this] { Check3D5_Click(); });
    connect(chkNewAuto, &QCheckBox::clicked, this, [this] { chkNewAuto_Click(); });
    const std::pair<QScrollBar*, QLabel*> counts[] = {{Lev2Scroll, Lev2Label},
                                                      {IntScroll, IntLabel},
                                                      {Lev3Scroll, Lev3Label},
                                                      {Lev4Scroll, Lev4Label},
                                                      {OutScroll, OutLabel}};
    for (const auto& [s, l] : counts) {
        // A plain copy for the lambda to hold, since a structured binding cannot be captured by
        // name in C++17.
        QLabel* label = l;
        connect(s, &QScrollBar::valueChanged, this, [label](int v) { label->setText(QString::number(-v)); });
    }
    connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void DA01autodesign::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    ButtonsPressed = 0;
    ClearAutoDesign(Rec, Auto);
    Label10->hide();
    Label9->hide();
    SetCount(Lev2Scroll, Lev2Label, false);
    SetCount(IntScroll, IntLabel, false);
    SetCount(Lev3Scroll, Lev3Label, false);
    SetCount(Lev4Scroll, Lev4Label, false);
    SetCount(OutScroll, OutLabel, false);
    // Nothing is ticked yet, so the two kinds that depend on others start disabled; Check3D1_Click
    // and CheckNow open them.
    Check3D2->setEnabled(false);
    Check3D5->setEnabled(false);
    Picture2->show();
    SetCaption("Automatic Experiment Design" + std::string(60, ' ') + "Kestrava-4 (DA01autodesign)");
    // The factors named on the screens after this one live in the design's working tables, which the next
    // design empties: leaving the design here gives them up.
    WatchTypedWork([] {
        // The texts of the three tables go into one list in a fixed order, each table walked by
        // its own bounds and not from an assumed 0 or 1.
        std::vector<std::string> held;
        for (const Table2<std::string>* t : {&Auto.AutoEntry2, &Auto.AutoEntry3, &Auto.AutoEntry4})
            for (int i = t->Lo1(); i <= t->Hi1(); ++i)
                for (int j = t->Lo2(); j <= t->Hi2(); ++j) held.push_back((*t)(i, j));
        return held;
    });
}

void DA01autodesign::Check3D1_Click() {
    if (!Check3D1->isChecked()) {
        Label10->hide();
        SetCount(Lev2Scroll, Lev2Label, false);
        Check3D2->setEnabled(false);
        // The interaction count has to be reset here, because CheckNow below only unticks Check3D2
        // and leaves its count alone.
        SetCount(IntScroll, IntLabel, false);
    } else {
        SetCount(Lev2Scroll, Lev2Label, true);
        // This holds only until CheckNow, which disables the box again when three- or four-level
        // factors are ticked.
        Check3D2->setEnabled(true);
    }
    CheckNow();
}

void DA01autodesign::Check3D2_Click() {
    if (!Check3D2->isChecked()) {
        Label10->hide();
        SetCount(IntScroll, IntLabel, false);
    } else if (Label9->isHidden()) {
        Label10->show();
        SetCount(IntScroll, IntLabel, true);
    }
    CheckNow();
}

void DA01autodesign::Check3D3_Click() {
    SetCount(Lev3Scroll, Lev3Label, Check3D3->isChecked());
    CheckNow();
}

void DA01autodesign::Check3D4_Click() {
    SetCount(Lev4Scroll, Lev4Label, Check3D4->isChecked());
    CheckNow();
}

// CheckNow must not be called from here. With chkNewAuto ticked no control factor is ticked, and
// CheckNow would then untick the noise box at once and clear its count.
void DA01autodesign::Check3D5_Click() { SetCount(OutScroll, OutLabel, Check3D5->isChecked()); }

void DA01autodesign::chkNewAuto_Click() {
    const bool ranked = chkNewAuto->isChecked();
    for (QCheckBox* c : {Check3D1, Check3D3, Check3D4}) c->setEnabled(!ranked);
    // Unticking does not enable Check3D2 again, since it depends on Check3D1, whose own click
    // opens it.
    if (ranked) Check3D2->setEnabled(false);
    Check3D5->setEnabled(ranked);
}

void DA01autodesign::Label1_Click() {
    chkNewAuto->setChecked(!chkNewAuto->isChecked());
    // setChecked raises no clicked signal, so the handler is called by hand.
    chkNewAuto_Click();
}

bool DA01autodesign::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label1 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Label1_Click();
        return true;
    }
    return Form::eventFilter(watched, e);
}

// Interactions and three- or four-level factors exclude each other; noise factors need control factors; the
// user-defined-interaction design is offered only while no kind is ticked.
void DA01autodesign::CheckNow() {
    // The steps below build on each other. With two-level factors and interactions ticked, mixed
    // is false, Label9 is first hidden, then shown again by the Check3D2 test, and the three- and
    // four-level boxes are disabled.
    const bool mixed = Check3D3->isChecked() || Check3D4->isChecked();
    if (Check3D1->isChecked()) {
        Check3D2->setEnabled(!mixed);
        Label9->setVisible(mixed);
    } else {
        // The untick has to precede the Check3D2 test below, so that the three- and four-level
        // boxes are freed in the same pass.
        Check3D2->setChecked(false);
        Label9->hide();
    }
    if (Check3D2->isChecked()) {
        Label9->show();
        Check3D3->setEnabled(false);
        Check3D4->setEnabled(false);
    } else {
        Check3D3->setEnabled(true);
        Check3D4->setEnabled(true);
    }
    if (Check3D1->isChecked() || mixed) {
        Check3D5->setEnabled(true);
    } else {
        // When the last control factor goes, the noise tick goes with it, and its count is reset
        // here because setChecked does not run Check3D5_Click.
        Check3D5->setChecked(false);
        Check3D5->setEnabled(false);
        SetCount(OutScroll, OutLabel, false);
    }
    const bool any = Check3D1->isChecked() || Check3D2->isChecked() || mixed || Check3D5->isChecked();
    if (any) {
        Picture2->hide();
        // cmdOk_Click looks at this box first, so a tick left on it while hidden would make OK
        // pass over the counts.
        chkNewAuto->setChecked(false);
    } else {
        Picture2->show();
    }
}

int DA01autodesign::CountOf(const QLabel* label) {
    bool ok = false;
    const int n = label->text().toInt(&ok);
    return ok ? n : 0;
}

void DA01autodesign::cmdOk_Click() {
    if (chkNewAuto->isChecked()) {
        // Clearing comes before the noise count is stored, so that it cannot take that count with
        // it.
        ClearAutoCounts(Rec, Auto);
        if (Check3D5->isChecked()) Auto.AutoCountNoise(0) = static_cast<int16_t>(CountOf(OutLabel));
        Auto.AutoPrevForm = ScreenCode::DA01autodesign;
        Rec.WhichForm = ScreenCode::DA03New2Lev;
        Hide();
        return;
    }
    // A kind counts only while its box is ticked; an unticked one gives 0 whatever its label
    // shows.
    auto count = [](const QCheckBox* box, const QLabel* label) {
        return box->isChecked() ? CountOf(label) : 0;
    };
    // The order is two-, three-, four-level, interactions, noise, which is not the order of the
    // rows on the screen. All five are ints, so a swap would compile unnoticed.
    const bool found = ChooseStandardDesign(Rec, Auto, count(Check3D1, Lev2Label), count(Check3D3, Lev3Label),
                                            count(Check3D4, Lev4Label), count(Check3D2, IntLabel),
                                            count(Check3D5, OutLabel));
    // A screen code still naming this screen means that no next screen was chosen. This is tested
    // before found, so that an empty choice gets its own message and not the one for no match.
    if (Rec.WhichForm == ScreenCode::DA01autodesign) {
        MsgBox(kNoFactorsMessage, vbOKOnly | vbCritical, kNoFactorsCaption);
        return;
    }
    if (!found) {
        Rec.WhichForm = ScreenCode::DA01autodesign;
        MsgBox(kNoMatchMessage, vbOKOnly, kNoMatchCaption);
        return;
    }
    if (MsgBox(AutoDesignConfirmation(Rec, Auto), vbYesNo, AutoDesignCaption(Rec.DesignNumber)) != vbYes) {
        // The code may already name the next screen, so a No, like a missing match above, puts it
        // back and the user can change the counts.
        Rec.WhichForm = ScreenCode::DA01autodesign;
        return;
    }
    AcceptStandardDesign(Auto);
    Hide();
}

void DA01autodesign::cmdCancel_Click() {
    // Set before Unload, so that Form_Unload does not call Cancel again, whether Cancel came from
    // the button or from the close box.
    ButtonsPressed = -1;
    Rec.NumTrials = Rec.NumColumns = Rec.NumResultsPerTrial = 0;
    Rec.NumOuterTrials = Rec.NumOuterColumns = 0;
    Unload();
    // The main screen puts back, as it loads, the experiment the menu erased to begin this design.
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

void CloseAutoDesignStart() {
    if (DA01autodesign* start = Forms::Find<DA01autodesign>()) {
        // Without the flag, an unload that ran Cancel would zero the sizes in Rec and send the
        // user to the main screen.
        start->ButtonsPressed = -1;
        start->Unload();
    }
}

void DA01autodesign::CmdHelp_Click() { ShowScreenHelp(help::DA01autodesign); }

void DA01autodesign::Form_Resize() { SyncBackdropState(*this); }

// The close box is Cancel. A screen that closes this one by code has no Cancel to run here.
void DA01autodesign::Form_Unload(int& cancel) {
    (void)cancel;
    // OK only hides the screen and leaves ButtonsPressed at 0, so the flag alone cannot tell a
    // close by the user from a later unload by code; the reason is tested too.
    if (ButtonsPressed == 0 && UnloadReason() != vbFormCode) cmdCancel_Click();
}

}  // namespace kv
