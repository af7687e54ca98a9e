#include "results/screens/RT03DummyData.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/typed_numbers.h"
#include "platform/qt/controls.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"
#include "results/dummy_data.h"
#include "results/results_grid.h"

namespace kv {
namespace {

// A box whose typed keys are filtered by the dialog's key handler with `accept`; what is pasted or dropped
// is held to the same rule, taken whole or not at all. `caption` names the box.
QLineEdit* NumberBox(QWidget* parent, const char* name, const char* caption, const QString& text,
                     bool (*accept)(const TextAroundKey&, int)) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    KeepInsertionsToKeyRule(box, BoxHolds::Number(caption), accept);
    return box;
}

}  // namespace

void RT03DummyData::CreateControls() {
    SetCaption("Range of Dummy Data");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, 5400, 2880);
    setFixedSize(size());

    Label1 = NewLabel(this, "Label1", "# of samples/trial :", 240, 240, 1800, 300);
    SamplesText = NumberBox(this, "SamplesText", kDummyCountCaption, QString(), CountKeyAllowed);
    PlaceTwips(SamplesText, 2160, 210, 720, 330);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    PlaceTwips(VScroll1, 2880, 210, 255, 330);

    Label2 = NewLabel(this, "Label2", "Smallest value :", 240, 720, 1800, 300);
    Text1 = NumberBox(this, "Text1", kDummyMinCaption, "1", EntryKeyAllowed);
    PlaceTwips(Text1, 2160, 690, 1215, 330);

    Label3 = NewLabel(this, "Label3", "Largest value :", 240, 1200, 1800, 300);
    Text2 = NumberBox(this, "Text2", kDummyMaxCaption, "100", EntryKeyAllowed);
    PlaceTwips(Text2, 2160, 1170, 1215, 330);

    Text3 = new QPlainTextEdit(this);
    Text3->setObjectName("Text3");
    Text3->setReadOnly(true);
    Text3->setPlainText(
        "Caution: The result created is available for printing and analysis only after updating the "
        "experiment file.\n");
    PlaceTwips(Text3, 240, 1680, 4920, 900);

    CmdOk = new QPushButton("&OK", this);
    CmdOk->setObjectName("CmdOk");
    CmdOk->setDefault(true);
    PlaceTwips(CmdOk, 3840, 180, 1320, 375);
    CmdCancel = new QPushButton("&Cancel", this);
    CmdCancel->setObjectName("CmdCancel");
    PlaceTwips(CmdCancel, 3840, 660, 1320, 375);
    SetCancelButton(CmdCancel);

    for (QLineEdit* box : {SamplesText, Text1, Text2}) box->installEventFilter(this);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { vscroll1_Change(); });
    connect(SamplesText, &QLineEdit::textEdited, this, [this] { SamplesText_Changed(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void RT03DummyData::Form_Load() {
    Center();
    closedByCode_ = false;
    // Anything but OK hands over a cancel.
    ResGrid.DummySamples = 0;
    limit_ = DummySampleLimit(Rec);
    VScroll1->setRange(-limit_, -1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    SetSampleCount(DummyStartCount(Rec));
    // The three boxes reach the results grid only through OK: a slip (Escape, the close box) asks before it
    // drops a change, Cancel drops it as the user chose. Each box is named by the value OK reads of it.
    WatchTypedWork([this] {
        std::vector<std::string> held;
        for (const QLineEdit* box : {SamplesText, Text1, Text2}) {
            const std::string text = box->text().toStdString();
            held.push_back(HeldNumber(WholeNumber(text), text));
        }
        return held;
    });
}

int RT03DummyData::SampleCount() const { return -VScroll1->value(); }

void RT03DummyData::SetSampleCount(int n) {
    {
        const QSignalBlocker block(VScroll1);
        VScroll1->setValue(-n);
    }
    SamplesText->setText(QString::number(n));
}

void RT03DummyData::vscroll1_Change() { SamplesText->setText(QString::number(SampleCount())); }

void RT03DummyData::SamplesText_Changed() {
    // The arrows follow a typed count while it is in range; a count outside it is reported on OK.
    bool ok = false;
    const int n = SamplesText->text().toInt(&ok);
    if (ok && n >= 1 && n <= limit_) {
        const QSignalBlocker block(VScroll1);
        VScroll1->setValue(-n);
    }
}

bool RT03DummyData::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const int key = KeyAsciiOf(ke);
        if (key == 0 || key == 13 || key == 27) return Form::eventFilter(watched, e);
        const std::string text = box->text().toStdString();
        if (box == SamplesText) {
            if (!CountKeyAllowed(text, key)) return true;  // swallowed without a sound
        } else if (!EntryKeyAllowed(text, key)) {
            ShowRefusedKey(box, key, {});
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void RT03DummyData::cmdOk_Click() {
    const DummyEntryCheck c = CheckDummyEntries(
        SamplesText->text().toStdString(), Text1->text().toStdString(), Text2->text().toStdString(), limit_);
    if (c.boundsRead) {
        ResGrid.DummyMin = c.min;
        ResGrid.DummyMax = c.max;
    }
    if (!c.ok) {
        MsgBox(c.message, c.style, c.caption);
        if (c.countCorrected) SetSampleCount(c.count);
        return;
    }
    ResGrid.DummySamples = c.count;
    closedByCode_ = true;
    Unload();
}

void RT03DummyData::HandOverCancel() {
    ResGrid.DummyMin = 999999;
    ResGrid.DummyMax = -999999;
    ResGrid.DummySamples = 0;
}

void RT03DummyData::cmdCancel_Click() {
    closedByCode_ = true;
    HandOverCancel();
    Unload();
}

void RT03DummyData::Form_Unload(int& cancel) {
    (void)cancel;
    // Closed by its window's close box: the same as Cancel.
    if (!closedByCode_) HandOverCancel();
}

}  // namespace kv
