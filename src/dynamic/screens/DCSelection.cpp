#include "dynamic/screens/DCSelection.h"

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "dynamic/dynamic_setup.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DCSelection, DCSelection);

namespace {

// A count's bar: vertical, its largest value at the top so that the up arrow raises the count.
QScrollBar* NewCountBar(QWidget* parent, const char* name, int lo, int hi, double left, double top) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setInvertedAppearance(true);
    // The arrows and the groove of a bar keep their direction when its appearance is turned: the step
    // towards the top is turned here to raise the count with the slider.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        if (action == QAbstractSlider::SliderSingleStepSub || action == QAbstractSlider::SliderPageStepSub)
            bar->setSliderPosition(bar->value() + 1);
        if (action == QAbstractSlider::SliderSingleStepAdd || action == QAbstractSlider::SliderPageStepAdd)
            bar->setSliderPosition(bar->value() - 1);
    });
    bar->setRange(lo, hi);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(lo);
    PlaceTwips(bar, left, top, 255, 495);
    return bar;
}

QLabel* NewValueLabel(QWidget* parent, const char* name, double left, double top) {
    QLabel* l = NewLabel(parent, name, "0", left, top, 555, 375);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

int Shown(const QLabel* l) { return l->text().toInt(); }

}  // namespace

void DCSelection::CreateControls() {
    SetCaption("Dynamic Characteristic - Signal and Noise Factor Selection");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 7200, 4560);
    setFixedSize(size());

    const double barX = 3720, valueX = 4080, prevX = 4800, prevValueX = 6240;
    const double rows[3] = {360, 1200, 2040};
    Label2 = NewLabel(this, "Label2", "Select the number  of signal levels:", 240, rows[0] + 60, 3400, 375);
    SignalScroll = NewCountBar(this, "SignalScroll", kMinSignalLevels, kMaxSignalLevels, barX, rows[0]);
    SignalLabel = NewValueLabel(this, "SignalLabel", valueX, rows[0] + 60);
    Label5 = NewLabel(this, "Label5", "Previous selection:", prevX, rows[0] + 60, 1400, 375);
    lblPrevNls = NewLabel(this, "lblPrevNls", "", prevValueX, rows[0] + 60, 600, 375);

    Label1 = NewLabel(this, "Label1", "Select the number of noise levels:", 240, rows[1] + 60, 3400, 375);
    NoiseScroll = NewCountBar(this, "NoiseScroll", kMinNoiseLevels, kMaxNoiseLevels, barX, rows[1]);
    NoiseLabel = NewValueLabel(this, "NoiseLabel", valueX, rows[1] + 60);
    Label7 = NewLabel(this, "Label7", "Previous selection:", prevX, rows[1] + 60, 1400, 375);
    lblPrevNln = NewLabel(this, "lblPrevNln", "", prevValueX, rows[1] + 60, 600, 375);

    Label3 = NewLabel(this, "Label3", "Select the number of results per cell:", 240, rows[2] + 60, 3400, 375);
    ResultScroll = NewCountBar(this, "ResultScroll", 1,
                               ResultsPerCellLimit(kMinSignalLevels, kMinNoiseLevels), barX, rows[2]);
    ResultLabel = NewValueLabel(this, "ResultLabel", valueX, rows[2] + 60);
    Label9 = NewLabel(this, "Label9", "Previous selection:", prevX, rows[2] + 60, 1400, 375);
    lblPrevNrc = NewLabel(this, "lblPrevNrc", "", prevValueX, rows[2] + 60, 600, 375);

    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Box);
    PlaceTwips(Picture1, 240, 2760, 4320, 615);
    NoticeLabel =
        NewLabel(Picture1, "NoticeLabel", "Max # of results per cell is limited to:", 60, 30, 4200, 270);
    Notice2Label =
        NewLabel(Picture1, "Notice2Label", "120/(# of Signal Lev x # of Noise Lev)", 60, 300, 4200, 270);

    Picture2 = new QFrame(this);
    Picture2->setObjectName("Picture2");
    Picture2->setFrameShape(QFrame::Box);
    PlaceTwips(Picture2, 4800, 2760, 2160, 615);
    PrevValuesCheck = new QCheckBox("Reset values for DC", Picture2);
    PrevValuesCheck->setObjectName("PrevValuesCheck");
    PlaceTwips(PrevValuesCheck, 120, 150, 1950, 300);

    CmdOK = NewButton(this, "CmdOK", "&OK", 1320, 3720, 1335, 435);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 2880, 3720, 1335, 435);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 4440, 3720, 1335, 435);
    CmdOK->setDefault(true);
    SetCancelButton(CmdCancel);

    connect(SignalScroll, &QScrollBar::valueChanged, this, [this] { CountScroll_Change(); });
    connect(NoiseScroll, &QScrollBar::valueChanged, this, [this] { CountScroll_Change(); });
    connect(ResultScroll, &QScrollBar::valueChanged, this, [this] { ResultScroll_Change(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [] { ShowScreenHelp(help::DCSelection); });
}

void DCSelection::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    SignalLabel->setText(QString::number(SignalScroll->value()));
    NoiseLabel->setText(QString::number(NoiseScroll->value()));
    ResultLabel->setText(QString::number(ResultScroll->value()));
    Picture1->hide();

    const bool edit = Rec.EditMode == "EDIT";
    for (QWidget* w :
         {static_cast<QWidget*>(Label5), static_cast<QWidget*>(lblPrevNls), static_cast<QWidget*>(Label7),
          static_cast<QWidget*>(lblPrevNln), static_cast<QWidget*>(Label9), static_cast<QWidget*>(lblPrevNrc),
          static_cast<QWidget*>(Picture2)})
        w->setVisible(edit);
    if (!edit) return;

    lblPrevNls->setText(QString::number(Rec.NumSignalLevels));
    lblPrevNln->setText(QString::number(Rec.NumNoiseLevels));
    lblPrevNrc->setText(QString::number(Rec.NumResultsPerCell));
    // Counts a hand-edited file brought in outside the ranges open at the nearest ones the screen offers.
    const DynamicCounts c =
        CountsWithinRanges(Rec.NumSignalLevels, Rec.NumNoiseLevels, Rec.NumResultsPerCell);
    SignalScroll->setValue(c.Signals);
    NoiseScroll->setValue(c.Noises);
    ResultScroll->setValue(c.PerCell);
    PrevValuesCheck->setChecked(false);
}

void DCSelection::Form_Unload(int& cancel) {
    (void)cancel;
    if (UnloadReason() == vbFormControlMenu) Rec.WhichForm = ScreenCode::DC01PDiagram;
}

void DCSelection::CountScroll_Change() {
    SignalLabel->setText(QString::number(SignalScroll->value()));
    NoiseLabel->setText(QString::number(NoiseScroll->value()));
    const int limit = ResultsPerCellLimit(Shown(SignalLabel), Shown(NoiseLabel));
    {
        const QSignalBlocker quiet(ResultScroll);
        ResultScroll->setRange(1, limit);
        ResultScroll->setValue(1);
    }
    ResultScroll_Change();
}

void DCSelection::ResultScroll_Change() {
    ResultLabel->setText(QString::number(ResultScroll->value()));
    ShowNotice();
}

void DCSelection::ShowNotice() { Picture1->setVisible(ResultScroll->value() == ResultScroll->maximum()); }

void DCSelection::cmdOk_Click() {
    Rec.DCKeepPrevious = 0;
    if (!Picture2->isHidden() && !PrevValuesCheck->isChecked()) {
        Rec.DCKeepPrevious = -1;
        Rec.PrevNumSignalLevels = static_cast<int16_t>(Shown(lblPrevNls));
        Rec.PrevNumNoiseLevels = static_cast<int16_t>(Shown(lblPrevNln));
    }
    Rec.NumSignalLevels = static_cast<int16_t>(Shown(SignalLabel));
    Rec.NumNoiseLevels = static_cast<int16_t>(Shown(NoiseLabel));
    Rec.NumResultsPerCell = static_cast<int16_t>(Shown(ResultLabel));
    Rec.EditMode = "EDIT";
    Unload();
    Rec.WhichForm = ScreenCode::DCEntLevels;
}

void DCSelection::cmdCancel_Click() {
    Unload();
    Rec.WhichForm = ScreenCode::DC01PDiagram;
}

}  // namespace kv
