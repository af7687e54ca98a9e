#pragma once
// The evaluation-criteria screen: up to nine criteria in the criteria table, one reading per criterion,
// sample and trial in the readings grid, and the evaluation value of every sample in the OEC row and the
// all-trials table. One floating edit box serves both grids. Only Return writes into the experiment record.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "oec/evaluation.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/typed_box.h"

namespace kv {

class R02EvalCrit : public Form {
    Q_OBJECT

  public:
    DisplayGrid* OecResGrid = nullptr;
    DisplayGrid* DescGrid = nullptr;
    DisplayGrid* ResultGrid = nullptr;
    DisplayGrid* OECGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    GridEditBox* Text1 = nullptr;  // serves one cell of either grid at a time
    QLineEdit* txtOuter = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QLabel* PercTotLabel = nullptr;
    QLabel* lblOverall = nullptr;
    QLabel* TrialLabel = nullptr;
    QLabel* Label7 = nullptr;
    QGroupBox* SSPanel1 = nullptr;
    QPushButton* cmdReturn = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdDefaultData = nullptr;
    QPushButton* cmdResetData = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdStrategy = nullptr;
    QPushButton* cmdTips = nullptr;

    // The kind and the sample range of a dummy-data or reset request, set by the range dialog.
    int16_t fSelectType = 0;
    int16_t intStartColumn = 0;
    int16_t intEndColumn = 0;

    // Selections in the two grids, acting on the grid's current cell (a click, or a cell made current first).
    void DescGrid_Click();
    void ResultGrid_Click();

    // The working copies (tests read them).
    const OecWork& Work() const { return work_; }
    CriteriaTable Criteria() const;
    int SampleColumns() const { return work_.SampleColumns; }
    // The range dialog's count of samples per trial, kept on the screen until Return.
    void SetResultsCount(int16_t n) { work_.ResultsCount = n; }

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void LayOutGrids();
    void FillFromLoad(const CriteriaTable& table);
    void ShowBoxOver(DisplayGrid* g, int row, int col);
    void SetButtonsEnabled(bool on);
    void SetSampleBar(int column);

    void CalcPercent();
    void GetOverAllQC();
    bool CheckBestWorst();
    void SaveValuesIntoArray1(int trial, int column);
    void CalculateColumn(int trial, int column, bool quiet = false);
    void UpdateOecGrid(int trial);
    void UpdateResultGrid(int trial);
    std::vector<std::string> HeldEntries() const;
    void MoveText1AroundResultGrid();
    void CommitCriteriaEdit();
    void CommitReadingsEdit();
    void CommitOpenEdit();

    bool Text1_KeyDown(int key, Qt::KeyboardModifiers shift);
    bool Text1_KeyPress(int key);  // true: the key is dropped
    void Text1_KeyUp();
    // A block pasted into the edit box: into the readings from the box's cell.
    void PasteBlock(const QString& text);
    void DescGridArrows(int key, Qt::KeyboardModifiers shift);
    void ResultGridArrows(int key, Qt::KeyboardModifiers shift);
    void hscroll1_Change();
    void vscroll1_Change();

    void cmdReturn_Click();
    void cmdCancel_Click();
    void cmdUpdate_Click();
    void CmdPrint_Click();
    void DataButton_Click(bool fill);
    void FillSelectedColumns(bool fill);
    bool WeightsReady(const char* caption);
    // Commits the open edit, runs every check with its message and computes every value into `w`.
    bool Evaluate(OecWork& w, const char* weightCaption, Evaluation& e);

    OecWork work_;
    double percentTotal_ = 0;
    int16_t EditInDescGrid = -1;
    int16_t PrevEditInDescGrid = -1;
    int16_t DescEditRow = 1, DescEditCol = 1;
    int16_t ResultEditRow = 1, ResultEditCol = 0;
    int16_t SampleScrollActive = -1;
    int16_t DataValid = -1;
    int shownTrial_ = 1;
    bool ready_ = false;
};

// The used criteria's Worst Value, Best Value and Rel Wt that are kept as singles with fewer digits than
// typed, the first named (ValuesNotKeptText), and that the evaluations take them as kept; empty when every
// value is kept as typed. Return and Print tell it once.
std::string CriteriaNotKeptText(const CriteriaTable& table);
inline constexpr const char* kCriteriaNotKeptThen =
    "The evaluations are computed from the values as they are kept.";

}  // namespace kv
