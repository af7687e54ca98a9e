#pragma once
// What the four loss screens share: their form base (the close box hands back to the main screen, a button
// hands on by its code), the numeric boxes held to the loss key rule, the rows of a caption, an "=" and a box
// or a value, the input screens' explanation, notes and buttons, and reading the boxes at OK.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/screen_codes.h"
#include "platform/qt/form.h"
#include "quality/loss.h"

namespace kv {

struct LossRecord;

class LossForm : public Form {
    Q_OBJECT

  public:
    // 0 while the screen is up; -1 once a button unloads it, so that the close box can be told apart.
    int16_t ClosedByButton = 0;

  protected:
    // A button's way out: the next screen's code, then the screen unloads.
    void LeaveFor(ScreenCode code);
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
};

// An input screen: its rows, the S/N explanation (lblThree), its formula (lblFour), the notes (Text1), and
// OK, Cancel (back to the main screen, the next visit with the defaults) and Help beside the rows.
class LossInputForm : public LossForm {
    Q_OBJECT

  public:
    QLabel* lblThree = nullptr;
    QLabel* lblFour = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

  protected:
    // Below the rows: the explanation from `below`, the buttons from `buttonsTop`.
    void AddFooter(double buttonsTop, double below, const char* formula, const char* notes,
                   int32_t helpContext);
    virtual void cmdOk_Click() = 0;
    void cmdCancel_Click();
};

// An estimate screen: the notes (Text1) and OK (back to the main screen, the next visit with the defaults),
// Cancel and Help.
class LossEstimateForm : public LossForm {
    Q_OBJECT

  public:
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

  protected:
    // OK, Cancel and Help down the right side from `top`, and the notes at `notesTop`.
    void AddOkCancelHelp(double top, double notesTop, int32_t helpContext);
    void cmdOk_Click();
    virtual void cmdCancel_Click() = 0;
};

// One input row: caption, "=" and a box held to the loss key rule with its default text.
struct LossInputRow {
    QLabel** caption;
    const char* captionName;
    const char* text;
    QLineEdit** box;
    const char* boxName;
    const char* defaultText;
};
// One estimate row: caption, "=" and a framed value label.
struct LossValueRow {
    QLabel** caption;
    const char* captionName;
    const char* text;
    QLabel** value;
    const char* valueName;
};
// Rows down from `top`, `step` apart; the "=" labels go to equals[0], equals[1] ... named `equalsName`_0 ...
void AddLossInputRows(Form* screen, double top, double step, std::initializer_list<LossInputRow> rows,
                      QLabel** equals, const char* equalsName);
void AddLossValueRows(Form* screen, double top, double step, std::initializer_list<LossValueRow> rows,
                      QLabel** equals, const char* equalsName, int firstEquals = 0);

// The estimate screens' BEFORE and AFTER blocks from `top`: a heading (with the percentage label beside it
// when `percents`), then the loss row; the "=" labels go to equals[firstEquals] and the next one. Answers
// where the blocks end.
struct LossBeforeAfter {
    QLabel *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    QLabel *lossBefore = nullptr, *lossAfter = nullptr, *pctBefore = nullptr, *pctAfter = nullptr;
    double bottom = 0;
};
LossBeforeAfter AddLossBeforeAfter(Form* screen, double top, QLabel** equals, int firstEquals,
                                   const char* afterCaption, const char* afterValueName, bool percents);

// The estimate screens' buttons down the right side, from `top`.
QPushButton* NewLossButton(Form* screen, const char* name, const char* text, double top);

// A read-only block of text.
QPlainTextEdit* NewLossNotes(Form* screen, const char* name, const QString& text, double left, double top,
                             double width, double height);
// The five notes of the estimate screens.
extern const char* const kLossEstimateNotes;

// OK of an input screen: each box must hold a number (its caption names it when it does not); the numbers are
// `store`d into a copy of the loss record, and when `problem` finds nothing in the copy it becomes the record
// and the answer is true. `takes` says what each box takes at the small end. Otherwise the user is told and
// stays with the texts as typed. `problem` has the boxes' texts too, to quote a refused value as typed.
bool AcceptLossInput(
    const std::vector<QLineEdit*>& boxes, const std::vector<QLabel*>& captions,
    std::span<const SmallestTaken> takes,
    const std::function<void(LossRecord&, const std::vector<double>&)>& store,
    const std::function<std::string(const LossRecord&, const std::vector<std::string>&)>& problem);

// Caption of the loss screens: title, a run of blanks, the program's name with the form's.
std::string LossCaption(const std::string& title, int blanks, const std::string& formName);

QString BoxText(const std::string& s);

// Geometry shared by the loss screens, in twips.
inline constexpr double kLossCaptionLeft = 360;
inline constexpr double kLossCaptionWidth = 5400;
inline constexpr double kLossEqualsLeft = 5820;
inline constexpr double kLossValueLeft = 6120;
inline constexpr double kLossRowHeight = 330;

}  // namespace kv
