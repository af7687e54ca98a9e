#pragma once
// The S/N equations of the three quality characteristics, for reading only.
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class CA00SNDef1 : public Form {
    Q_OBJECT

  public:
    QPlainTextEdit* txtSmallerSN = nullptr;
    QPlainTextEdit* txtNominalSN = nullptr;
    QPlainTextEdit* txtBiggerSN = nullptr;
    QPushButton* cmdReturn = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
};

// A read-only text box of an equation screen.
QPlainTextEdit* EquationBox(QWidget* parent, const char* name, const char* text, double top, double height);

}  // namespace kv
