#include "results/screens/RE02ResTransfer.h"

#include <algorithm>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "results/results_grid.h"
#include "results/results_transfer.h"

namespace kv {
namespace {

constexpr int kSheetLeft = 240;
constexpr int kSheetTop = 1560;
constexpr int kSheetWidth = 7800;
constexpr int kSheetDesignedHeight = 4095;
// The commands beside the sheet, wide enough for "Proceed - Edit and Save Data" and the dummy count's label.
constexpr int kCommandWidth = 2760;
constexpr int kDummyLabelWidth = 2040;

QLineEdit* NewBox(QWidget* parent, const char* name, const QString& text, bool readOnly) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    ShowsFromFirstDigit(box);
    return box;
}

}  // namespace

void RE02ResTransfer::CreateControls() {
    SetCaption("DOE Result Transfer by Copy and Paste Method" + std::string(60, ' ') +
               "Kestrava-4 (RE02ResTransfer)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, kSheetLeft + kSheetWidth + 180 + kCommandWidth + 240, 6240);

    Label1 = new QLabel("Results of Sample #  1, 2, 3, etc. are represented in columns  A, B, C, etc. below.",
                        this);
    Label1->setObjectName("Label1");
    PlaceTwips(Label1, kSheetLeft, 120, kSheetWidth, 285);
    Label2 = new QLabel(
        "COPY and PASTE data from Microsoft WORD, Excel, or other data sources with row and \n"
        "column size limits as shown below (Press Shift+Ins to PASTE and Ctrl+Ins to COPY):\n\n"
        "# of Rows        =  Size of Array\n"
        "# of Columns  =  120 or Size of  OUTER ARRAY.",
        this);
    Label2->setObjectName("Label2");
    PlaceTwips(Label2, kSheetLeft, 420, kSheetWidth, 1095);

    xgdTransferData = new PasteGrid(this);
    xgdTransferData->setObjectName("xgdTransferData");
    xgdTransferData->KeepOneBlankCells(true);  // a cell of one blank keeps the stored result
    PlaceTwips(xgdTransferData, kSheetLeft, kSheetTop, kSheetWidth, kSheetDesignedHeight);

    const int right = kSheetLeft + kSheetWidth + 180;
    lblRows = new QLabel("# of Rows", this);
    lblRows->setObjectName("lblRows");
    PlaceTwips(lblRows, right, 180, 1100, 285);
    txtRows = NewBox(this, "txtRows", QString(), true);
    PlaceTwips(txtRows, right + 1100, 150, 720, 330);
    lblCols = new QLabel("# of Columns", this);
    lblCols->setObjectName("lblCols");
    PlaceTwips(lblCols, right, 600, 1100, 285);
    txtCols = NewBox(this, "txtCols", QString(), true);
    PlaceTwips(txtCols, right + 1100, 570, 720, 330);

    cmdCurrent = NewButton(this, "cmdCurrent", "&Current Results");
    cmdAcceptData = NewButton(this, "cmdAcceptData", "&Proceed - Edit and Save Data");
    cmdClearGrids = NewButton(this, "cmdClearGrids", "&Clear Grid  ");
    int y = kSheetTop;
    for (QPushButton* b : {cmdCurrent, cmdAcceptData, cmdClearGrids}) {
        PlaceTwips(b, right, y, kCommandWidth, 480);
        y += 600;
    }
    lblDummy = new QLabel("Dummy Data - #Cols.  = ", this);
    lblDummy->setObjectName("lblDummy");
    PlaceTwips(lblDummy, right, y, kDummyLabelWidth, 285);
    txtDummy = NewBox(this, "txtDummy", " 5", false);
    PlaceTwips(txtDummy, right + kDummyLabelWidth, y - 30, 480, 330);
    cmdDummyData = NewButton(this, "cmdDummyData", "&Dummy Data");
    PlaceTwips(cmdDummyData, right, y + 360, kCommandWidth, 480);
    cmdReturn = NewButton(this, "cmdReturn", "&Cancel/Return");
    PlaceTwips(cmdReturn, right, y + 1080, kCommandWidth, 480);
    SetCancelButton(cmdReturn);

    connect(cmdCurrent, &QPushButton::clicked, this, [this] { CmdCurrent_Click(); });
    connect(cmdAcceptData, &QPushButton::clicked, this, [this] { cmdAcceptData_Click(); });
    connect(cmdClearGrids, &QPushButton::clicked, this, [this] { cmdClearGrids_Click(); });
    connect(cmdDummyData, &QPushButton::clicked, this, [this] { cmdDummyData_Click(); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
    connect(txtDummy, &QLineEdit::textEdited, this, [this] { txtDummy_Change(); });
    KeysBackAfterButtons(this, [this]() -> QWidget* { return xgdTransferData; });
}

void RE02ResTransfer::ShowOverGrid(CellText shown) {
    present_.shown = std::move(shown);
    Show(vbModal);
    present_.shown = nullptr;
}

void RE02ResTransfer::Form_Load() {
    Center();
    accepted_ = false;
    kept_.clear();
    const int trials = std::clamp<int>(Rec.NumTrials, 0, kMaxTrials);
    xgdTransferData->SetRows(trials);
    xgdTransferData->SetCols(TransferSheetColumns(Rec));
    nr_ = TransferStartCount(Rec);
    txtRows->setText(QString::fromStdString(Str(trials)));
    txtCols->setText(QString::fromStdString(Str(nr_)));
    if (const int h = TransferSheetHeight(trials)) xgdTransferData->SetHeightTwips(h);
    // What is typed first goes into the sheet's first cell.
    xgdTransferData->setCurrentCell(0, 0);
    xgdTransferData->setFocus();
    // What is pasted or typed on the sheet reaches the results by Proceed alone.
    // A pasted cell is the number Proceed reads (one blank, which keeps a result, is no number).
    WatchTypedWork([this] {
        return xgdTransferData->Entries(
            [](int, int, const std::string& text) { return HeldNumber(ResultCellNumber(text), text); });
    });
}

void RE02ResTransfer::cmdDummyData_Click() {
    xgdTransferData->CommitEdit();
    // The box keeps only a count from 1 to 120 (its change clears anything else), read whole as the column
    // question's answer is; an empty box has no count.
    const ColumnsAnswer a = ReadColumnsAnswer(txtDummy->text().toStdString());
    if (a.kind != ColumnsAnswerKind::Columns) {
        ScreenBeep();
        return;
    }
    const int cols = a.columns;
    if (Rec.NumOuterTrials < cols) xgdTransferData->SetCols(cols);
    ResGrid.DummyColumns = static_cast<int16_t>(cols);
    txtCols->setText(QString::fromStdString(Str(cols)));
    for (int r = 0; r < xgdTransferData->Rows(); ++r)
        for (int c = 0; c < cols && c < xgdTransferData->Cols(); ++c) {
            xgdTransferData->SetTargetCell(c, r);
            xgdTransferData->SetValue(QString::fromStdString(TransferDummyText(r, c)));
        }
}

void RE02ResTransfer::CmdCurrent_Click() {
    xgdTransferData->CommitEdit();
    if (xgdTransferData->Cols() < nr_) xgdTransferData->SetCols(nr_);
    const int samples = std::min<int>(nr_, kMaxSamples);
    for (int r = 0; r < xgdTransferData->Rows(); ++r)
        for (int c = 0; c < samples; ++c) {
            xgdTransferData->SetTargetCell(c, r);
            xgdTransferData->SetValue(QString::fromStdString(present_.Text(Rec, r, c)));
        }
}

void RE02ResTransfer::cmdClearGrids_Click() {
    xgdTransferData->CommitEdit();
    for (int r = 0; r < xgdTransferData->Rows(); ++r)
        for (int c = 0; c < xgdTransferData->Cols(); ++c) {
            xgdTransferData->SetTargetCell(c, r);
            xgdTransferData->SetValue(QString());
        }
}

void RE02ResTransfer::txtDummy_Change() {
    const std::string text = txtDummy->text().toStdString();
    if (TrimStr(text).empty()) return;  // being retyped
    const ColumnsAnswer a = ReadColumnsAnswer(text);
    if (a.kind != ColumnsAnswerKind::Columns) {
        txtDummy->clear();
        ScreenBeep();
    }
}

void RE02ResTransfer::cmdAcceptData_Click() {
    xgdTransferData->CommitEdit();
    int16_t nr = nr_;
    if (Rec.NumOuterTrials == 0) {
        for (;;) {
            const std::string answer = InputBox(kColumnsPrompt, kColumnsTitle);
            const ColumnsAnswer a = ReadColumnsAnswer(answer);
            if (a.kind == ColumnsAnswerKind::Cancelled) {
                MsgBox(kNothingTypedText, vbOKOnly);
                return;
            }
            if (a.kind == ColumnsAnswerKind::NotANumber) {
                ScreenBeep();
                continue;
            }
            if (a.kind == ColumnsAnswerKind::OutOfRange) {
                MsgBox(InvalidColumnsText(answer), vbOKOnly);
                continue;
            }
            nr = a.columns;
            if (xgdTransferData->Cols() < nr) {
                MsgBox(ColumnsLimitedText(xgdTransferData->Cols()), vbOKOnly);
                nr = static_cast<int16_t>(xgdTransferData->Cols());
            }
            break;
        }
    }
    if (Rec.NumOuterTrials > 0 && ResGrid.DummyColumns > Rec.NumOuterTrials) {
        MsgBox(OuterArrayNoticeText(Rec.NumOuterTrials), vbOKOnly);
        nr = Rec.NumOuterTrials;
    }
    nr = static_cast<int16_t>(std::min<int>(nr, xgdTransferData->Cols()));

    const auto cell = [this](int r, int c) {
        xgdTransferData->SetTargetCell(c, r);
        return xgdTransferData->Value().toStdString();
    };
    // Every cell is looked at before anything is replaced: one that cannot be stored is named and shown.
    const TransferCheck check = CheckTransferredResults(Rec, cell, nr, present_);
    if (check.Refused()) {
        xgdTransferData->setCurrentCell(check.row, check.col);
        xgdTransferData->scrollToItem(xgdTransferData->item(check.row, check.col));
        MsgBox(
            check.refused == PastedCellKind::NotANumber ? NotANumberCellText(check.row, check.col, check.text)
            : check.refused == PastedCellKind::TooSmall ? TooSmallCellText(check.row, check.col, check.text)
                                                        : TooLargeCellText(check.row, check.col),
            vbOKOnly | vbExclamation);
        return;
    }
    MsgBox(ReplaceResultsText(Rec.NumTrials, nr), vbOKOnly);
    if (check.emptyCells > 0 &&
        MsgBox(ShortBlockText(Rec.NumTrials, nr, check), vbYesNo | vbQuestion) != vbYes)
        return;

    KeepResultsBeforeTransfer(Rec, ResGrid);
    const TransferStore stored = StoreTransferredResults(Rec, cell, nr, present_);  // every cell looked over
    kept_ = stored.kept;
    // The results screen shows what was kept; the pasted texts it no longer holds are told of here.
    if (stored.digits.count > 0)
        MsgBox(DigitsNotKeptText(stored.digits, stored.stored, "pasted"), vbOKOnly | vbInformation,
               kDigitsNotKeptCaption);
    nr_ = nr;
    accepted_ = true;
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    Rec.AnalysisReady = 0;
    Rec.EditMode = "EDIT";
    Unload();
    // From the main screen's menu the main screen gives way to the results grid.
    if (ScreenFactory mainScreen = FindScreen(ScreenCode::C00MainScreen)) {
        Form& f = mainScreen();
        if (f.IsLoaded()) {
            f.Hide();
            f.Unload();
        }
    }
}

void RE02ResTransfer::cmdReturn_Click() { Unload(); }

}  // namespace kv
