#pragma once
// The entry screens of the automatic design share one design: five rows of boxes (a name and the level
// texts of one factor per row) over a working table of lines, a scroll bar beyond five factors, page keys
// that move a row or scroll, Home and End within a row, default texts and three reset buttons. Each member
// says its table, its number of boxes per row, its texts and where its OK and Cancel lead.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/screen_codes.h"
#include "platform/basic/table.h"
#include "platform/qt/form.h"

namespace kv {

class AutoEntryScreen : public Form {
    Q_OBJECT

  public:
    std::vector<QLineEdit*> Text1;    // 5 rows of k boxes: box b shows line VScroll1 + b / k, column b % k
    std::vector<QLabel*> LineLabels;  // the line numbers of the five rows
    std::vector<QLabel*> Headings;    // "Factors", "Level 1", ...
    QScrollBar* VScroll1 = nullptr;
    QLabel* Footnote = nullptr;
    QLabel* CodeLabel = nullptr;  // the screen's code, where it has one
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdTest = nullptr;
    QPushButton* CmdResetCell = nullptr;
    QPushButton* CmdResLine = nullptr;
    QPushButton* CmdResAll = nullptr;

    // -1 once the screen is left through OK or Cancel; unloading it before runs Cancel.
    int16_t ButtonsPressed = 0;
    // The box that last had the focus.
    int16_t CurrentBox = 0;

    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
    void CmdTest_Click();
    void CmdResetCell_Click();
    void CmdResLine_Click();
    void CmdResAll_Click();

  protected:
    // What makes a member of the family.
    struct Layout {
        int k;  // boxes per row: the name and k - 1 level texts
        std::string caption;
        const char* footnote;
        const char* codeLabel;  // "" when none
        const char* okCaption;
        const char* lineLabelName;
        int32_t helpContext;
        Table2<std::string>* entries;           // the working table
        std::function<int()> count;             // factors to name
        std::function<int()> letterOffset;      // of the default texts
        std::function<ScreenCode&()> backCode;  // where Cancel leads
        bool recordEveryLoad;                   // else only while the code is still 0
        bool noise;  // the outer array's factors, whose texts the file cuts otherwise
    };
    explicit AutoEntryScreen(Layout layout) : layout_(std::move(layout)) {}

    // OK once every text is filled: hands the texts over and sets the next screen.
    virtual void HandOn() = 0;

    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // A factor screen's hand-on: to the factor screen `next` when one is due, else (nullopt) the design
    // placed and on to the interactions, the noise factors or the factor grid.
    static void HandOnFrom(ScreenCode ownCode, std::optional<ScreenCode> next);

    int Count() const { return layout_.count(); }
    Table2<std::string>& Entries() const { return *layout_.entries; }

  private:
    int K() const { return layout_.k; }
    int LastRow() const;  // the last row in use
    // The table element a box shows while the window starts at line `top`.
    std::string& Element(int box, int top) const;
    void StoreBox(int box);
    void LoadBox(int box);
    void ShowLines();
    void Focus(int box);
    bool Text1_KeyDown(int box, int key);
    void vscroll1_Change();
    void Text1_GotFocus(int box);
    void Text1_LostFocus(int box);
    int BoxOf(QObject* o) const;
    int shownTop_ = 0;  // the first line the boxes show
    Layout layout_;
};

}  // namespace kv
