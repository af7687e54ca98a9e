#pragma once
// The second step of a dynamic characteristic: a one-line description of the signal factor and of the noise
// factor, the value of every signal level and the name of every noise level. Each grid is edited through the
// box that lies over its current cell. Nothing reaches the experiment before a successful OK.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <string>
#include <vector>

#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/typed_box.h"

namespace kv {

class DCEntLevels : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* SignalDescText = nullptr;
    QLabel* Label3 = nullptr;
    DisplayGrid* SignalGrid = nullptr;
    GridEditBox* SignalText = nullptr;
    QScrollBar* SignalScroll = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* NoiseDescText = nullptr;
    QLabel* Label6 = nullptr;
    DisplayGrid* NoiseGrid = nullptr;
    GridEditBox* NoiseText = nullptr;
    QScrollBar* NoiseScroll = nullptr;
    QPushButton* CmdInsert = nullptr;
    QPushButton* CmdResCell = nullptr;
    QPushButton* CmdResAll = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

    // Which box had the focus last: 0 none, 1 signal description, 2 signal level, 3 noise description,
    // 4 noise level.
    int EditField = 0;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    struct GridParts {
        DisplayGrid* grid;
        GridEditBox* box;
        QScrollBar* bar;
        int columnWidth;
        int columnsShown;
    };
    GridParts Signal() const;
    GridParts Noise() const;
    void LayOut(const GridParts& g, int left, int top, int levels);
    void MoveEditor(const GridParts& g, int column);
    void Grid_RowColChange(const GridParts& g);
    void Scroll_Change(const GridParts& g);
    static std::vector<std::string> CellTexts(const DisplayGrid* g);

    void CmdInsert_Click();
    void CmdResCell_Click();
    void CmdResAll_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
};

}  // namespace kv
