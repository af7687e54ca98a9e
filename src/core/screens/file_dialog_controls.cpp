/*
 * Builds the controls common to both file dialogs on the given form and returns pointers to them.
 * Positions are in twips, from shared column constants plus the caller's list height and type
 * position. The only signal connected here cleans the typed file name; the dialogs work with the
 * rest through the returned struct.
 */
#include "core/screens/file_dialog_controls.h"

#include "platform/qt/controls.h"
#include "platform/qt/typed_box.h"

namespace kv {

namespace {

constexpr double kLeft = 240, kListWidth = 2895, kFolderLeft = 3360, kFolderWidth = 3375, kButtonLeft = 6960;
constexpr double kBoxHeight = 315, kLabelHeight = 255, kListTop = 780;

}  // namespace

FileDialogControls CreateFileDialogControls(Form& form, FileDialogLabel nameCaption,
                                            FileDialogLabel typeCaption, FileDialogLabel folderShown,
                                            double fileListHeight, double typeTop) {
    FileDialogControls c;
    c.nameCaption = NewLabel(&form, nameCaption.name, nameCaption.text, kLeft, 120, kListWidth, kLabelHeight);
    c.FileText = new QLineEdit(&form);
    c.FileText->setObjectName("FileText");
    NameBox(c.FileText, "File name");
    // Keys never put a line break or a tab into the name, but a paste could: such a name makes a file that
    // the recent-file list cannot name again. They are dropped with a beep, in one pass over the name.
    QObject::connect(c.FileText, &QLineEdit::textEdited, c.FileText, [box = c.FileText](const QString& text) {
        const qsizetype cursor = box->cursorPosition();
        QString name;
        name.reserve(text.size());
        // Counts the kept characters left of the cursor, since setText moves it to the end. With
        // "ab", a tab and "cd", and the cursor just after the tab at 3, it returns to 2.
        qsizetype cursorKept = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].unicode() < 32 || text[i].unicode() == 127) continue;
            name += text[i];
            if (i < cursor) ++cursorKept;
        }
        // Equal length means that nothing was dropped; leaving here spares the undo history, which
        // setText would clear.
        if (name.size() == text.size()) return;
        box->setText(name);
        box->setCursorPosition(static_cast<int>(cursorKept));
        ScreenBeep();
    });
    PlaceTwips(c.FileText, kLeft, 390, kListWidth, kBoxHeight);
    c.File1 = new FileList(&form);
    c.File1->setObjectName("File1");
    PlaceTwips(c.File1, kLeft, kListTop, kListWidth, fileListHeight);
    c.typeCaption =
        NewLabel(&form, typeCaption.name, typeCaption.text, kLeft, typeTop - 270, kListWidth, kLabelHeight);
    c.Combo1 = new QComboBox(&form);
    c.Combo1->setObjectName("Combo1");
    PlaceTwips(c.Combo1, kLeft, typeTop, kListWidth, kBoxHeight);

    c.folderCaption = NewLabel(&form, "Label3", "Directory:", kFolderLeft, 120, kFolderWidth, kLabelHeight);
    c.folderShown = NewLabel(&form, folderShown.name, folderShown.text);
    // Otherwise Qt could take a folder name containing tags for rich text.
    c.folderShown->setTextFormat(Qt::PlainText);
    PlaceTwips(c.folderShown, kFolderLeft, 390, kFolderWidth, kBoxHeight);
    c.Dir1 = new FolderList(&form);
    c.Dir1->setObjectName("Dir1");
    // The height makes the folder list end level with the type box: with typeTop 3600 it is 3135,
    // and both end at 3915.
    PlaceTwips(c.Dir1, kFolderLeft, kListTop, kFolderWidth, typeTop + kBoxHeight - kListTop);

    c.CmdOK = NewButton(&form, "CmdOK", "&OK", kButtonLeft, 390, 1215, 375);
    c.CmdCancel = NewButton(&form, "CmdCancel", "&Cancel", kButtonLeft, 870, 1215, 375);
    c.CmdHelp = NewButton(&form, "CmdHelp", "&Help", kButtonLeft, 1350, 1215, 375);
    form.SetCancelButton(c.CmdCancel);
    return c;
}

}  // namespace kv
