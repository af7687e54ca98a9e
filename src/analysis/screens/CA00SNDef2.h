#pragma once
// The S/N equations of the four forms of the nominal-is-best characteristic, for reading only.
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class CA00SNDef2 : public Form {
    Q_OBJECT

  public:
    QPlainTextEdit* txtNominal1 = nullptr;
    QPlainTextEdit* TxtNominal2 = nullptr;
    QPlainTextEdit* txtNominal3 = nullptr;
    QPlainTextEdit* txtNominal4 = nullptr;
    QPushButton* cmdReturn = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
};

}  // namespace kv
