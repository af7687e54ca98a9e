#pragma once
// The controls that the Open and Save As dialogs share, placed alike: the name box at the top left with the
// file list below it and the file types under that; the folder list at the right under its caption and the
// folder shown; the three buttons at the far right. The dialogs differ in the names and texts of the labels
// and in the room between the file list and the types (the Save As dialog puts its note there).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/controls.h"
#include "platform/qt/file_lists.h"
#include "platform/qt/form.h"

namespace kv {

struct FileDialogLabel {
    const char* name;
    const char* text;
};

struct FileDialogControls {
    QLabel* nameCaption = nullptr;
    QLineEdit* FileText = nullptr;
    FileList* File1 = nullptr;
    QLabel* typeCaption = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* folderCaption = nullptr;
    QLabel* folderShown = nullptr;
    FolderList* Dir1 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;
};

// Builds the shared controls on `form`; the file list is `fileListHeight` twips high and the types sit at
// `typeTop`. Escape clicks CmdCancel; no button answers Enter by itself.
FileDialogControls CreateFileDialogControls(Form& form, FileDialogLabel nameCaption,
                                            FileDialogLabel typeCaption, FileDialogLabel folderShown,
                                            double fileListHeight, double typeTop);

}  // namespace kv
