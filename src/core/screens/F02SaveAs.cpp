#include "core/screens/F02SaveAs.h"

#include <exception>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/file_names.h"
#include "core/help_contexts.h"
#include "core/menu_commands.h"
#include "core/recent_files.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/file_commands.h"
#include "core/screens/file_dialog_controls.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/shell_utilities.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/vb_error.h"
#include "platform/ini/profile.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

// The screen that follows results entry and the array editor: it saves the experiment, then the main screen.
KV_REGISTER_SCREEN(ScreenCode::F02SaveAs, F02SaveAs);

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void F02SaveAs::CreateControls() {
    SetCaption("Save File As..." + std::string(105, ' ') + "Kestrava-4 (F02SaveAs)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 8460, 4620);
    setFixedSize(size());

    const FileDialogControls c =
        CreateFileDialogControls(*this, {"Label2", "Enter File Name (8 Chrs.):"},
                                 {"Label5", "Type of Files:"}, {"DirLabel", ""}, 1965, 3750);
    Label2 = c.nameCaption;
    FileText = c.FileText;
    File1 = c.File1;
    Label5 = c.typeCaption;
    Combo1 = c.Combo1;
    Label3 = c.folderCaption;
    DirLabel = c.folderShown;
    Dir1 = c.Dir1;
    CmdOK = c.CmdOK;
    CmdCancel = c.CmdCancel;
    CmdHelp = c.CmdHelp;
    // A typed pattern is not taken; only an entry of the list is.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText("*.KVW");

    txtNoteFileName = new QPlainTextEdit(this);
    txtNoteFileName->setObjectName("txtNoteFileName");
    txtNoteFileName->setPlainText(
        " File name must be 1 - 8 Characters long. \n (You need not ad  the file extenstion, KVW)");
    txtNoteFileName->setReadOnly(true);
    txtNoteFileName->setFocusPolicy(Qt::NoFocus);
    txtNoteFileName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtNoteFileName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceTwips(txtNoteFileName, 240, 2820, 2895, 555);
    Label6 = NewLabel(this, "Label6", "F-200", 6960, 3810, 1215, 255);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Dir1, &FolderList::Change, this, [this] { dir1_Change(); });
    connect(File1, &FileList::Click, this, [this] { file1_Click(); });
    connect(FileText, &QLineEdit::returnPressed, this, [this] { FileText_KeyPress(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void F02SaveAs::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    try {
        Rec.FileDialogOk = 0;
        {
            const QSignalBlocker quiet(Combo1);
            const QString pattern = Q("*" + Rec.SaveExtension);
            Combo1->addItem(pattern);
            Combo1->addItem("*.*");
            Combo1->setCurrentIndex(0);
            Combo1->setEditText(pattern);
        }
        File1->SetPattern("*" + Rec.SaveExtension);

        ShowStartFolder();
        Rec.CurrentDir = FolderWithSlash(Dir1->Path());
        DirLabel->setText(Q(Rec.CurrentDir));

        FileText->setText(Q(SuggestedSaveName(Rec.CurrentFileName, Rec.SaveExtension, Rec.CurrentDir)));
        hourglass.Release();
        closing_ = false;
    } catch (const VbError& e) {
        AbortLoading(e.Number(), e.Description());
    } catch (const std::exception& e) {
        AbortLoading(kErrIllegalCall, e.what());
    }
}

void F02SaveAs::ShowStartFolder() {
    // SavePath starts as the INI file's save folder and follows every accepted dialog.
    const std::string iniFolder = ReadIniString("PATHS", "SAVEPATH", "", kIniFileName);
    try {
        Dir1->SetPath(Rec.SavePath);
        return;
    } catch (const VbError& e) {
        if (e.Number() != kErrPathNotFound) throw;
    }
    if (MsgBox("The currently defined save path does not exist.  Do you wish to create it?",
               vbYesNo | vbQuestion, kProgramTitle) == vbYes) {
        // A folder that cannot be made has been reported; the data folder takes its place as after No.
        if (!iniFolder.empty() && MakeDirectories(iniFolder)) {
            Dir1->SetPath(iniFolder);
            return;
        }
    }
    const std::string dataFolder = ReadIniString("PATHS", "DATAPATH", "", kIniFileName);
    MsgBox("Defaulting to Kestrava-4 data directory " + dataFolder, vbInformation, kProgramTitle);
    if (dataFolder.empty()) RaiseError(kErrPathNotFound);
    Dir1->SetPath(dataFolder);
}

void F02SaveAs::AbortLoading(int number, const std::string& description) {
    MsgBox("Unexpected error # " + Str(number) + " - " + description + " Aborting save.", vbCritical,
           kProgramTitle);
    // Nothing is saved, nothing stays armed, and the loop goes on to the main screen rather than back here.
    Rec.FileDialogOk = 0;
    Rec.SaveOnDialogOk = 0;
    Rec.WhichForm = ScreenCode::C00MainScreen;
    SetMousePointer(vbDefault);
    SetScreenMousePointer(vbDefault);
    // Unloaded rather than hidden, so that the next showing starts afresh.
    closing_ = true;
    Unload();
}

void F02SaveAs::Form_Resize() { SyncBackdropState(*this); }

void F02SaveAs::Form_Unload(int& cancel) {
    // The close box asks as Cancel does, and declining keeps the dialog open.
    if (closing_) return;
    cmdCancel_Click();
    if (!closing_) cancel = 1;
}

void F02SaveAs::Combo1_Click() {
    if (Combo1->currentIndex() < 0) return;
    File1->SetPattern(Combo1->itemText(Combo1->currentIndex()).toStdString());
}

void F02SaveAs::dir1_Change() {
    File1->SetPath(Dir1->Path());
    Rec.CurrentDir = FolderWithSlash(Dir1->Path());
    DirLabel->setText(Q(Rec.CurrentDir));
}

void F02SaveAs::file1_Click() { FileText->setText(Q(UpperCase(File1->FileName()))); }

void F02SaveAs::FileText_KeyPress() { cmdOk_Click(); }

void F02SaveAs::cmdOk_Click() {
    std::string text = FileText->text().toStdString();
    const std::optional<std::string> name =
        CheckDialogFileName(text, Rec.SaveExtension, FileDialogKind::SaveAs);
    FileText->setText(Q(text));
    if (!name) return;
    // A file that differs only in letter case is the same file to the user: it is replaced, not joined by a
    // second one.
    const std::string chosen = ExistingFileName(Rec.CurrentDir, *name);
    FileText->setText(Q(chosen));

    // A save asks before it replaces a file, the one that ends a design or a results entry too: typing the
    // name of another experiment must not destroy it. (The conditions screen asks itself when it writes.)
    const bool callerAsks = Rec.WhichForm != ScreenCode::C00MainScreen && Rec.SaveOnDialogOk != -1;
    if (!callerAsks && FileExistsIn(Rec.CurrentDir, chosen) &&
        MsgBox("This file already exists. Overwrite?", vbYesNo | vbExclamation, kProgramTitle) != vbYes)
        return;

    // What a failed write gives back, so that nothing names a file that does not hold the experiment.
    const std::string oldName = Rec.CurrentFileName, oldPath = Rec.CurrentFilePath,
                      oldSavePath = Rec.SavePath;
    Rec.FileDialogOk = -1;
    Rec.CurrentFileName = chosen;
    if (Rec.SaveExtension == kExperimentExtension) Rec.CurrentFilePath = Rec.CurrentDir + Rec.CurrentFileName;
    closing_ = true;
    Rec.SavePath = Dir1->Path();

    if (Rec.SaveOnDialogOk == -1) {
        HourglassGuard hourglass;
        const WriteOutcome written = WriteExperimentFile(Rec, Rec.CurrentDir + Rec.CurrentFileName);
        hourglass.Release();
        if (!written) {
            // Told why, the user stays here to choose another place or to cancel.
            TellNotWritten(written);
            Rec.FileDialogOk = 0;
            Rec.CurrentFileName = oldName;
            Rec.CurrentFilePath = oldPath;
            Rec.SavePath = oldSavePath;
            closing_ = false;
            return;
        }
        if (Rec.SaveExtension == kExperimentExtension) UpdateLastUsedFiles(Rec);
        Rec.SaveOnDialogOk = 0;
    }
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Unload();
}

void F02SaveAs::cmdCancel_Click() {
    if (MsgBox("The file will not be saved. Is that Ok?", vbOKCancel | vbQuestion, kProgramTitle) != vbOK)
        return;
    Rec.FileDialogOk = 0;
    // Nothing stays armed: a later Save As for another kind of file must not write the experiment.
    Rec.SaveOnDialogOk = 0;
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Hide();
    closing_ = true;
    Unload();
}

void F02SaveAs::CmdHelp_Click() { ShowScreenHelp(help::F02SaveAs); }

}  // namespace kv
