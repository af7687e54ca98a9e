#include "core/screens/F01Openfile.h"

#include <QDir>
#include <initializer_list>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/file_names.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/PictureForm.h"
#include "core/screens/file_commands.h"
#include "core/screens/file_dialog_controls.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/shell_utilities.h"
#include "platform/basic/vb_error.h"
#include "platform/ini/profile.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The folder the dialog opens in: the save folder when it exists, else the folders that are always meant to
// be there, and in the end the home folder.
void ShowStartFolder(FolderList& list) {
    const std::initializer_list<std::string> candidates = {
        Rec.SavePath, ReadIniString("PATHS", "SAVEPATH", "", kIniFileName),
        ReadIniString("PATHS", "DATAPATH", "", kIniFileName), QDir::homePath().toStdString(), "/"};
    for (const std::string& folder : candidates) {
        if (folder.empty()) continue;
        try {
            list.SetPath(folder);
            return;
        } catch (const VbError&) {
        }
    }
}

}  // namespace

KV_REGISTER_SCREEN(ScreenCode::F01Openfile, F01Openfile);

void F01Openfile::CreateControls() {
    SetCaption("Open Experiment File" + std::string(101, ' ') + "(F01Openfile)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 8460, 4380);
    setFixedSize(size());

    const FileDialogControls c =
        CreateFileDialogControls(*this, {"Label1", "File Selected"}, {"Label2", "Type of Files:"},
                                 {"Label5", "Online Input"}, 2505, 3660);
    Label1 = c.nameCaption;
    FileText = c.FileText;
    File1 = c.File1;
    Label2 = c.typeCaption;
    Combo1 = c.Combo1;
    Label3 = c.folderCaption;
    Label5 = c.folderShown;
    Dir1 = c.Dir1;
    CmdOK = c.CmdOK;
    CmdCancel = c.CmdCancel;
    CmdHelp = c.CmdHelp;

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Dir1, &FolderList::Change, this, [this] { dir1_Change(); });
    connect(File1, &FileList::Click, this, [this] { file1_Click(); });
    connect(File1, &FileList::DblClick, this, [this] { File1_DblClick(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void F01Openfile::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    closing_ = false;
    Rec.FileDialogOk = 0;
    // The dialog also chooses a results file to import: its title says which it opens.
    const std::string title =
        Rec.OpenExtension == kExperimentExtension ? "Open Experiment File" : "Import Results File";
    SetCaption(title + std::string(121 - title.size(), ' ') + "(F01Openfile)");

    {
        const QSignalBlocker quiet(Combo1);
        if (Rec.OpenExtension == kExperimentExtension) {
            Combo1->addItem("*.KVW");
            Combo1->addItem("*.KV4");
        } else {
            Combo1->addItem(Q("*" + Rec.OpenExtension));
        }
        Combo1->addItem("*.*");
        Combo1->setCurrentIndex(Combo1->findText(Q("*" + Rec.OpenExtension)));
    }
    Combo1_Click();

    ShowStartFolder(*Dir1);
    Rec.CurrentDir = FolderWithSlash(Dir1->Path());
    Label5->setText(Q(Rec.CurrentDir));
}

void F01Openfile::Form_Resize() {
    // The dialog carries the program's windows with it when it is minimised or maximised.
    auto* main = Forms::Find<C00MainScreen>();
    auto* backdrop = Forms::Find<B01BackDrop>();
    const int state = WindowState();
    if (backdrop && backdrop->IsLoaded())
        backdrop->SetWindowState(state == vbMinimized ? vbMinimized : vbMaximized);
    if (main && main->IsLoaded()) main->SetWindowState(state);
}

void F01Openfile::Form_Unload(int& cancel) {
    (void)cancel;
    // Shown by the navigation loop for its own code, the dialog gives way to the main screen once it closes.
    if (Rec.WhichForm == ScreenCode::F01Openfile) Rec.WhichForm = ScreenCode::C00MainScreen;
    // The close box counts as Cancel.
    if (!closing_) cmdCancel_Click();
}

void F01Openfile::Combo1_Click() {
    if (Combo1->currentIndex() < 0) return;
    File1->SetPattern(Combo1->currentText().toStdString());
}

void F01Openfile::dir1_Change() {
    File1->SetPath(Dir1->Path());
    Rec.CurrentDir = FolderWithSlash(Dir1->Path());
    Label5->setText(Q(Rec.CurrentDir));
    FileText->clear();
}

void F01Openfile::file1_Click() { FileText->setText(Q(UpperCase(File1->FileName()))); }

void F01Openfile::File1_DblClick() {
    FileText->setText(Q(File1->FileName()));
    cmdOk_Click();
}

void F01Openfile::cmdOk_Click() {
    std::string text = FileText->text().toStdString();
    const std::optional<std::string> name =
        CheckDialogFileName(text, Rec.OpenExtension, FileDialogKind::Open);
    FileText->setText(Q(text));
    if (!name) {
        Rec.FileDialogOk = 0;
        return;
    }
    // The list shows names as they are on disk, but a click gives them in capitals and a typed name may
    // differ in case: open the file that is there.
    const std::string chosen = ExistingFileName(Rec.CurrentDir, *name);
    FileText->setText(Q(chosen));

    HourglassGuard hourglass;
    Rec.FileDialogOk = -1;
    Rec.CurrentFileName = chosen;
    Rec.SavePath = Rec.CurrentDir;
    if (Rec.OpenExtension == kExperimentExtension) Rec.CurrentFilePath = Rec.CurrentDir + Rec.CurrentFileName;
    Hide();
    closing_ = true;
    Unload();
}

void F01Openfile::cmdCancel_Click() {
    closing_ = true;
    Rec.FileDialogOk = 0;
    Hide();
    Unload();
}

void F01Openfile::CmdHelp_Click() { ShowScreenHelp(help::F01Openfile); }

}  // namespace kv
