#pragma once
// The noise results: the results of an experiment with an outer array transposed, a row per noise condition
// and a column per trial, with the average of every noise condition over the trials and their grand average.
// Read-only. OK leads on to the noise effects; Cancel goes back to the main screen; Print prints the noise
// results report.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class CA06NoiseResult : public Form {
    Q_OBJECT

  public:
    DisplayGrid* MainGrid = nullptr;
    DisplayGrid* ColGrid = nullptr;
    DisplayGrid* RowGrid = nullptr;
    DisplayGrid* ReduceGrid = nullptr;
    QLabel* Label1 = nullptr;  // " Averages"
    QLabel* Label3 = nullptr;  // the grand average's caption
    QLabel* LabelGrand = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* FileLabel = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* QCLabel = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* DataLabel = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label6 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* cmdHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdPrint_Click();
    void CmdHelp_Click();
    void hscroll1_Change(int v);
    void vscroll1_Change(int v);
};

// The noise results report of the averages computed last, on the program's printer, after "Print?" and the
// initials when they are wanted.
void PrintNoiseResultsReport();

}  // namespace kv
