#pragma once
// The program's Save As dialog: the user picks a folder and types the name to save under. Shown modally it
// hands the choice back to its caller (CurrentDir, CurrentFileName, FileDialogOk -1); asked to, or as the
// screen that follows results entry and the array editor, it writes the experiment file itself and sends
// the user on to the main screen.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/file_lists.h"
#include "platform/qt/form.h"

namespace kv {

class F02SaveAs : public Form {
    Q_OBJECT

  public:
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* FileText = nullptr;
    QPlainTextEdit* txtNoteFileName = nullptr;
    QLabel* DirLabel = nullptr;  // the folder shown
    QLabel* Label2 = nullptr;    // "Enter File Name (8 Chrs.):"
    QLabel* Label3 = nullptr;    // "Directory:"
    QLabel* Label5 = nullptr;    // "Type of Files:"
    QLabel* Label6 = nullptr;    // the screen's reference code
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    void Combo1_Click();
    void dir1_Change();
    void file1_Click();
    void FileText_KeyPress();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();

    void ShowStartFolder();
    void AbortLoading(int number, const std::string& description);

    bool closing_ = false;  // the dialog itself began to close (OK or Cancel), as opposed to its close box
};

}  // namespace kv
