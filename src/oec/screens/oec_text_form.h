#pragma once
// The two text forms of the criteria screen share one layout: a heading, a long fixed text and Return.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class OecTextForm : public Form {
    Q_OBJECT
  public:
    QLabel* Label4 = nullptr;
    QPushButton* cmdReturn = nullptr;

  protected:
    // Builds the heading, the text box (named textName) and Return; `top` is where the text box starts.
    QPlainTextEdit* Build(const char* caption, const char* heading, const char* textName, const QString& text,
                          int top);
    void Form_Load() override { Center(); }
};

}  // namespace kv
