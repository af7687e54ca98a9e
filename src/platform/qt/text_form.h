#pragma once
// A screen of fixed text: a caption, one or more headings each over its text box, and a Return button that
// closes it. The criteria screen's two text forms and the guide and tip screens share it.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <vector>

#include "platform/qt/form.h"

namespace kv {

class TextForm : public Form {
    Q_OBJECT
  public:
    QLabel* Label4 = nullptr;
    QPushButton* cmdReturn = nullptr;

    // One heading (may be empty: the text box then starts where the heading would stand) and its text.
    struct Section {
        QString heading;
        QString text;
    };

  protected:
    // Builds the heading, the text box (named textName) and Return; `top` is where the text box starts.
    QPlainTextEdit* Build(const char* caption, const char* heading, const char* textName, const QString& text,
                          int top);
    // Builds a larger form with the sections stacked top to bottom, each heading in bold over its read-only
    // text box (named Text1, Text2 ...), and the return button of the given name and caption. The boxes share
    // the height left by the headings. Label4 is the first heading's label (nullptr when it has none).
    std::vector<QPlainTextEdit*> BuildSections(const QString& caption, const std::vector<Section>& sections,
                                               const char* returnName, const QString& returnCaption);
    void Form_Load() override { Center(); }
};

}  // namespace kv
