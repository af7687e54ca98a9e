/*
 * Turns the program's message and input requests into Qt dialogs. InstallQtMessageBoxes registers
 * the two Show functions as handlers. For a message box the style number is taken apart by bit
 * fields: the low bits choose the buttons, the next group the icon, and higher bits the default
 * button. ButtonsOf pairs each Qt button with its answer, and ShowQtMessageBox uses the order of
 * that list to get from the clicked button back to the answer.
 */
#include "platform/qt/message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/basic/msgbox.h"

namespace kv {

namespace {

// Message texts use CR LF and LF CR pairs for line breaks; the box wants plain line feeds.
QString DisplayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace("\r\n", "\n");
    s.replace("\n\r", "\n");
    // The lone CR comes last: done first, it would turn each CR LF pair into two line breaks.
    s.replace('\r', '\n');
    return s;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int answer;
};

// The order within each list is the order in which the default button bits count; an unlisted kind
// gets OK alone.
std::vector<ButtonSpec> ButtonsOf(int style) {
    switch (style & 7) {
        case vbOKCancel:
            return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        case vbAbortRetryIgnore:
            return {{QMessageBox::Abort, vbAbort},
                    {QMessageBox::Retry, vbRetry},
                    {QMessageBox::Ignore, vbIgnore}};
        case vbYesNoCancel:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        case vbYesNo:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        case vbRetryCancel:
            return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        default:
            return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// A box with a short text is as narrow as the text, and its title bar cuts a longer caption ("Print?" under
// "Print Confirmation"): it is kept as wide as its caption with the title bar's icon and buttons beside it.
void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
    // An empty row across all columns sets a least width without touching the text: a caption 90
    // pixels wide asks for 90 + 120 = 210.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

}  // namespace

int ShowQtMessageBox(const std::string& text, int style, const std::string& caption) {
    // Created without buttons, so that those added below line up one to one with specs.
    QMessageBox box(IconOf(style), QString::fromStdString(caption), DisplayText(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    FitCaption(box);
    const std::vector<ButtonSpec> specs = ButtonsOf(style);
    std::vector<QPushButton*> buttons;
    for (const ButtonSpec& s : specs) buttons.push_back(box.addButton(s.button));
    const int defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    // An index past the last button is passed over: vbYesNo with vbDefaultButton3 gives index 2
    // for two buttons, so no default is set here.
    if (defaultIndex < static_cast<int>(buttons.size())) box.setDefaultButton(buttons[defaultIndex]);
    const int closeAnswer = CloseAnswer(style);
    for (size_t i = 0; i < specs.size(); ++i)
        if (specs[i].answer == closeAnswer) box.setEscapeButton(buttons[i]);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (size_t i = 0; i < specs.size(); ++i)
        if (buttons[i] == clicked) return specs[i].answer;
    // Reached when clickedButton is none of the added buttons, null included.
    return closeAnswer;
}

std::string ShowQtInputBox(const std::string& prompt, const std::string& caption,
                           const std::string& defaultText) {
    bool ok = false;
    const QString s = QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(caption),
                                            DisplayText(prompt), QLineEdit::Normal,
                                            QString::fromStdString(defaultText), &ok);
    // Cancel and an accepted empty line both answer an empty string, so a caller cannot tell them
    // apart.
    return ok ? s.toStdString() : std::string();
}

void InstallQtMessageBoxes() {
    SetMsgBoxHandler(ShowQtMessageBox);
    SetInputBoxHandler(ShowQtInputBox);
}

}  // namespace kv
