#pragma once
// The program's Open dialog: the user picks a folder and a file of the type the caller asked for
// (OpenExtension). It reads nothing itself; on OK it leaves the folder in CurrentDir, the name in
// CurrentFileName and FileDialogOk at -1 for the caller to act on.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/file_lists.h"
#include "platform/qt/form.h"

namespace kv {

class F01Openfile : public Form {
    Q_OBJECT

  public:
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* FileText = nullptr;
    QLabel* Label1 = nullptr;  // "File Selected"
    QLabel* Label2 = nullptr;  // "Type of Files:"
    QLabel* Label3 = nullptr;  // "Directory:"
    QLabel* Label5 = nullptr;  // the folder shown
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
    void File1_DblClick();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();

    bool closing_ = false;  // the dialog itself began to close (OK or Cancel), as opposed to its close box
};

}  // namespace kv
