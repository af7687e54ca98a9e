#pragma once
// The graph print setup: size, position and orientation of a printed graph, chosen on a small picture of the
// page. A graph screen shows it modally and prints only when GraphPrint.PrintSetupAccepted is not 0.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdint>

#include "core/print_setup.h"
#include "platform/qt/form.h"

namespace kv {

class Surface;

class U01PrintSetup : public Form {
    Q_OBJECT

  public:
    QFrame* ShpPage = nullptr;
    QFrame* ShpGraph = nullptr;
    QScrollBar* HsbGrWd = nullptr;
    QLabel* LblWidth = nullptr;
    QLabel* LblGrWd = nullptr;
    QScrollBar* HsbGrHt = nullptr;
    QLabel* LblHeight = nullptr;
    QLabel* LblGrHt = nullptr;
    QGroupBox* FraHPos = nullptr;
    QRadioButton* OptHPos[3] = {};
    QGroupBox* FraVPos = nullptr;
    QRadioButton* OptVPos[3] = {};
    QGroupBox* FraOrient = nullptr;
    QRadioButton* OptOrient[2] = {};
    QPushButton* CmdAccept = nullptr;
    QPushButton* CmdCancel = nullptr;

    // The picture in form twips (500 to the inch of paper): the page and the graph on it.
    struct Shape {
        double Left = 0, Top = 0, Width = 0, Height = 0;
    };
    const Shape& PageShape() const { return page_; }
    const Shape& GraphShape() const { return graph_; }
    const PrintDimensions& Dimensions() const { return dims_; }
    int SelectedOrientation() const { return selectedOrientation_; }

    // The printer whose page is pictured: the program's printer unless a test gives its own.
    static Surface* SetPrinterForTests(Surface* printer);

  protected:
    void CreateControls() override;
    void showEvent(QShowEvent* e) override;

  private:
    // The activation of each showing: defaults, then page, bars and graph laid out from the printer.
    void ActivateSetup();
    void GetPrintDimensions();
    void RedrawPage();
    void SetScrollBars();
    void RedrawGraph();
    void OptHPos_Click(int index);
    void OptVPos_Click(int index);
    void OptOrient_Click(int index);
    void HsbGrWd_Change();
    void HsbGrHt_Change();
    void CmdAccept_Click();
    void cmdCancel_Click();
    void PlaceShape(QFrame* f, const Shape& s);
    Surface& PicturedPrinter();

    int16_t selectedHPos_ = 1;
    int16_t selectedVPos_ = 1;
    int16_t selectedOrientation_ = 1;  // the printer's codes: 1 portrait, 2 landscape
    int16_t redrawSuspended_ = 0;
    PrintDimensions dims_;
    Shape page_{240, 240, 0, 0};
    Shape graph_;
};

}  // namespace kv
