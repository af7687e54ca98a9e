/*
 * Builds the option dialogs and carries texts between the results screen and a transformation.
 * BuildDialog makes the controls and connects them, and both OK and a double click on an option
 * end in the derived dialog's cmdOk_Click. TransformResultCells reads the grid and edit box into a
 * copy, lets the given function change that copy, and writes it back only when the outcome is
 * Applied.
 */
#include "results/screens/transform_dialogs.h"

#include <QApplication>
#include <QEvent>

#include "core/experiment_record.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "results/results_grid.h"
#include "results/screens/RE01Resgrid.h"
#include "results/screens/RT01TransSel.h"

namespace kv {

namespace {
constexpr int kOptionHeight = 360;
constexpr int kWidth = 6600;
}  // namespace

void TransformOptionDialog::BuildDialog(const std::string& caption, const QString& label,
                                        std::initializer_list<std::pair<const char*, const char*>> options,
                                        const char* helpName, int helpContext) {
    SetCaption(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    const int n = static_cast<int>(options.size());
    // With three options the picture is 240 + 3 * 360 = 1320 high and the form 2460; the buttons
    // start at 1800 and end at 2220, which leaves 240 below them.
    const int pictureHeight = 240 + n * kOptionHeight;
    Move(0, 0, kWidth, pictureHeight + 1140);
    setFixedSize(size());

    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Box);
    PlaceTwips(Picture1, 240, 240, kWidth - 480, pictureHeight);
    options_.clear();
    int top = 120;
    for (const auto& [name, text] : options) {
        auto* option =
            NewOption(Picture1, name, QString::fromUtf8(text), 240, top, kWidth - 960, kOptionHeight);
        option->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this, [this, option] { Emphasise(option); });
        options_.push_back(option);
        top += kOptionHeight;
    }
    // setChecked does not emit clicked, so the first option is selected but not emphasised, and
    // Emphasised() gives nullptr until the user clicks one.
    if (!options_.empty()) options_.front()->setChecked(true);

    const int buttonsTop = 240 + pictureHeight + 240;
    Label1 = NewLabel(this, "Label1", label, 240, buttonsTop + 60, 900, 300);
    CmdOk = NewButton(this, "CmdOk", "&OK", 1560, buttonsTop, 1440, 420);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 3180, buttonsTop, 1440, 420);
    CmdHelp = NewButton(this, helpName, "&Help", 4800, buttonsTop, 1440, 420);
    CmdOk->setDefault(true);
    SetCancelButton(CmdCancel);
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [helpContext] { ShowScreenHelp(helpContext); });
}

int TransformOptionDialog::SelectedOption() const {
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

QRadioButton* TransformOptionDialog::Emphasised() const {
    for (QRadioButton* o : options_)
        if (o->property("emphasised").toBool()) return o;
    return nullptr;
}

// Emphasised() reads the property set here, while the style sheet only shows it; clearing both on
// the other options keeps at most one emphasised.
void TransformOptionDialog::Emphasise(QRadioButton* option) {
    for (QRadioButton* o : options_) {
        const bool on = o == option;
        o->setProperty("emphasised", on);
        o->setStyleSheet(on ? "color: #800080; font-weight: bold;" : "color: black;");
    }
}

bool TransformOptionDialog::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        for (QRadioButton* o : options_)
            if (o == watched) {
                // Neither call depends on the clicked signal, and both come before cmdOk_Click so
                // that it finds this option selected and emphasised.
                o->setChecked(true);
                Emphasise(o);
                cmdOk_Click();
                return true;
            }
    }
    return Form::eventFilter(watched, e);
}

void TransformOptionDialog::Form_Resize() { SyncBackdropState(*this); }

void FollowScalingDialogState(int state) {
    auto follow = [state](Form* f, bool backdrop) {
        // A screen that does not exist or is not loaded is skipped.
        if (!f || !f->IsLoaded()) return;
        f->SetWindowState(state == vbMinimized ? vbMinimized : backdrop ? vbMaximized : state);
    };
    follow(Forms::Find<RT01TransSel>(), false);
    follow(Forms::Find<B01BackDrop>(), true);
    follow(Forms::Find<RE01Resgrid>(), false);
}

TransformCells ReadResultCells() {
    RE01Resgrid& screen = Forms::Get<RE01Resgrid>();
    TransformCells cells(ResGrid.ResGridRows, ResGrid.ResGridCols);
    // An empty 0 by 0 set gives a transformation no cells to walk, and WriteResultCells returns
    // early under the same condition.
    if (!screen.IsLoaded()) return TransformCells();
    for (int r = 0; r < cells.Rows; ++r)
        for (int c = 0; c < cells.Cols; ++c) cells.At(r, c) = screen.MainGrid->TextMatrix(r, c).toStdString();
    cells.EditText = screen.Text1->text().toStdString();
    cells.EditRow = ResGrid.ResGridRow;
    cells.EditCol = ResGrid.ResGridCol;
    return cells;
}

void WriteResultCells(const TransformCells& cells) {
    RE01Resgrid& screen = Forms::Get<RE01Resgrid>();
    if (!screen.IsLoaded()) return;
    // Set before the first cell changes and kept until the edit box is written too; it is cleared
    // again before ShowAllResultsLine runs.
    Rec.GridUpdating = -1;
    for (int r = 0; r < cells.Rows; ++r)
        for (int c = 0; c < cells.Cols; ++c) {
            const QString text = QString::fromStdString(cells.At(r, c));
            if (screen.MainGrid->TextMatrix(r, c) != text) screen.MainGrid->SetTextMatrix(r, c, text);
        }
    screen.Text1->setText(QString::fromStdString(cells.EditText));
    Rec.GridUpdating = 0;
    screen.ShowAllResultsLine();
}

TransformOutcome TransformResultCells(const std::function<TransformOutcome(TransformCells&)>& transform) {
    TransformCells cells = ReadResultCells();
    TransformOutcome out = transform(cells);
    // The changed copy is dropped here, so the grid and edit box keep their texts.
    if (!out.Applied) {
        SetScreenMousePointer(vbDefault);
        MsgBox(out.Refusal, vbOKOnly | vbExclamation, "WARNING!");
        return out;
    }
    for (int i = 0; i < out.Beeps; ++i) QApplication::beep();
    // The pair is passed on counted from 0: trial 1 of sample 2 appears as "1 0". These messages
    // come before the write, while the grid still shows the old texts.
    for (const auto& [col, row] : out.RaisedCells) MsgBox(BadLogResultText(col, row));
    WriteResultCells(cells);
    return out;
}

}  // namespace kv
