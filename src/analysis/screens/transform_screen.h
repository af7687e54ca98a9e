#pragma once
// The design the four back-transformation screens share: an S/N value in dB turned back into a magnitude of
// the quality characteristic, drawn as its derivation, with a printout of the same. The screens differ in
// where the S/N comes from, their captions and small layout shifts, the colour of one value, and the
// explanation box of the two confidence-bound screens.
#include <QColor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "analysis/back_transform.h"
#include "platform/qt/drawn_text.h"
#include "platform/qt/form.h"

namespace kv {

struct TransformScreenDesign {
    std::string Caption;
    int Width = 0, Height = 0;  // client area, twips
    int DataRowTop = 480;       // the data-type and QC labels
    int QCCaptionLeft = 3840;   // "QC Type:"
    int QCLabelLeft = 4800;
    QColor FileColor = QColor(128, 0, 0);
    QColor TargetColor = Qt::black;       // the target value on the heading line
    bool ButtonsHelpBeforePrint = false;  // Return, Cancel, Help, Print from the top (else Print before Help)
    bool HasNote = true;
    int NoteTop = 6120;
    int NoteWidth = 6495;
    QColor NoteColor = QColor(128, 0, 0);
    std::string Explanation;  // the explanation box; none when empty
    int ExplanationLeft = 0, ExplanationWidth = 0, ExplanationHeight = 0;
};

class TransformScreen : public Form {
    Q_OBJECT

  public:
    QLabel* DummyLabel = nullptr;  // "Expt File:"
    QLabel* FileLabel = nullptr;
    QLabel* DummyLabel2 = nullptr;  // "Data Type:"
    QLabel* DataLabel = nullptr;
    QLabel* DummyLabel3 = nullptr;  // "QC Type:"
    QLabel* QCLabel = nullptr;
    QPushButton* CmdOk = nullptr;  // "&Return"
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;
    QLabel* LblNote = nullptr;        // not on every screen
    QPlainTextEdit* Text1 = nullptr;  // the explanation box of the bound screens

    // The transformation as last drawn, and what was drawn.
    const BackTransform& Result() const { return bt_; }
    const DrawnText& Drawn() const { return drawn_; }

    // Prints the transformation of the S/N as it stands now.
    void PrintTransform();

  protected:
    explicit TransformScreen(TransformScreenDesign design);
    // The S/N to transform, as the screen it comes from shows it: the optimum and estimate screens' expected
    // result as their label shows it, read each time; a bound of the interval as its screen showed it.
    virtual ExactNumber SourceSN() const = 0;

    void CreateControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Paint(QPainter& p) override;

  private:
    void Draw();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdPrint_Click();
    void CmdHelp_Click();

    TransformScreenDesign design_;
    BackTransform bt_;
    DrawnText drawn_;
};

}  // namespace kv
