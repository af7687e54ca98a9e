/*
 * Lays out a read-only text window: Build() sets up the frame, the bold heading, the text box and
 * the Return button, and gives the box back for the derived form to keep.
 */
#include "oec/screens/oec_text_form.h"

#include "core/screens/PictureForm.h"
#include "platform/qt/controls.h"

namespace kv {

QPlainTextEdit* OecTextForm::Build(const char* caption, const char* heading, const char* textName,
                                   const QString& text, int top) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    SetCaption(caption);
    Move(0, 0, 9600, 7800);
    Label4 = NewLabel(this, "Label4", heading, 240, 120, 9120, 360);
    QFont f = Label4->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    Label4->setFont(f);
    auto* box = new QPlainTextEdit(this);
    box->setObjectName(textName);
    box->setReadOnly(true);
    box->setPlainText(text);
    // The height leaves 120 between the text and Return: a top of 600 gives 6480, so the box ends
    // at 7080 and the button starts at 7200.
    PlaceTwips(box, 240, top, 9120, 7800 - top - 720);
    cmdReturn = NewButton(this, "cmdReturn", "&Return", 8040, 7800 - 600, 1320, 420);
    // Return and the close box both just close the text.
    connect(cmdReturn, &QPushButton::clicked, this, [this] { Unload(); });
    return box;
}

}  // namespace kv
