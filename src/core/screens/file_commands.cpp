/*
 * Runs the program's file dialogs and turns what they leave in the shared Rec into plain return
 * values. A caller's extension and flags go into Rec, the modal Show blocks until the dialog is
 * done, and TakeAcceptedPath then reads and clears the answer. The rest reports on files read,
 * imports results with the user's consent, and finds file names regardless of letter case.
 */
#include "core/screens/file_commands.h"

#include <QDir>
#include <QFileInfo>

#include "core/experiment_record.h"
#include "core/results_file.h"
#include "core/screens/F01Openfile.h"
#include "core/screens/F02SaveAs.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"

namespace kv {

namespace {

// The path the dialog accepted, once; FileDialogOk goes back to 0 as every caller must leave it.
std::optional<std::string> TakeAcceptedPath() {
    if (Rec.FileDialogOk != -1) return std::nullopt;
    Rec.FileDialogOk = 0;
    // The parts are joined as they stand, so CurrentDir must end with its separator.
    return Rec.CurrentDir + Rec.CurrentFileName;
}

// The experiment's own file names, kept across a dialog that chooses some other kind of file (results,
// conditions): the dialog writes the chosen name into CurrentFileName, but page footers and the main screen
// must go on naming the experiment.
class KeepExperimentNames {
  public:
    KeepExperimentNames() : name_(Rec.CurrentFileName), path_(Rec.CurrentFilePath), dir_(Rec.CurrentDir) {}
    ~KeepExperimentNames() {
        Rec.CurrentFileName = name_;
        Rec.CurrentFilePath = path_;
        Rec.CurrentDir = dir_;
    }

  private:
    std::string name_, path_, dir_;
};

}  // namespace

std::optional<std::string> ChooseFileToOpen(const std::string& extension) {
    Rec.OpenExtension = extension;
    // An experiment file only takes the names once it has been read (Readkv4).
    KeepExperimentNames keep;
    Forms::Get<F01Openfile>().Show(vbModal);
    // The returned path is built before keep is destroyed, so it carries the dialog's choice while
    // Rec gets the experiment's names back.
    return TakeAcceptedPath();
}

std::optional<std::string> ChooseFileToSave(const std::string& extension) {
    KeepExperimentNames keep;
    Rec.SaveExtension = extension;
    // With 0 the dialog only chooses a name; the caller does the writing.
    Rec.SaveOnDialogOk = 0;
    Forms::Get<F02SaveAs>().Show(vbModal);
    return TakeAcceptedPath();
}

// No KeepExperimentNames here: once written, the experiment goes on under its new name. The save
// flag is cleared afterwards so that it does not carry over to a later dialog.
bool SaveExperimentAs() {
    Rec.SaveExtension = kExperimentExtension;
    Rec.SaveOnDialogOk = -1;
    Forms::Get<F02SaveAs>().Show(vbModal);
    const bool saved = TakeAcceptedPath().has_value();
    Rec.SaveOnDialogOk = 0;
    return saved;
}

void TellNotOpened(const ReadOutcome& outcome, bool keptOpen) {
    MsgBox(NotOpenedMessage(outcome, keptOpen), vbOKOnly | vbExclamation, kProgramTitle);
}

void TellNotKept(const ReadOutcome& outcome) {
    if (!outcome) return;
    const std::string text = NotKeptOnOpenText(outcome);
    if (!text.empty()) MsgBox(text, vbOKOnly | vbInformation, kDigitsNotKeptCaption);
}

bool ImportResults(ExperimentRecord& r, const std::string& path) {
    r.CurrentFileName = FileNameOf(r.CurrentFilePath);
    ResultsFileTable table;
    // Everything is read into a local table, so each early return leaves the stored results alone.
    // With 16 trials, a file of 20 rows asks before going on, while one of 12 only brings a
    // notice.
    if (const ReadOutcome read = ReadResultsFile(path, table); !read) {
        MsgBox(read.reason, vbOKOnly, kProgramTitle);
        return false;
    }
    if (table.rows > r.NumTrials &&
        MsgBox(ImportMoreRowsQuestion(), vbYesNo | vbQuestion, "Warning") != vbYes)
        return false;
    // An experiment with 0 results per trial has no column count to exceed, so no question is
    // asked.
    if (r.NumResultsPerTrial != 0 && table.cols > r.NumResultsPerTrial &&
        MsgBox(ImportMoreColumnsQuestion(), vbYesNo | vbQuestion, "Warning") != vbYes)
        return false;
    if (table.rows < r.NumTrials) MsgBox(ImportFewerRowsNotice(), vbOKOnly | vbQuestion, "Warning");
    if (table.cols < r.NumResultsPerTrial)
        MsgBox(ImportFewerColumnsNotice(), vbOKOnly | vbQuestion, "Warning");
    StoreImportedResults(r, table);
    if (table.digits.count > 0)
        MsgBox(DigitsNotKeptText(table.digits, static_cast<int>(table.values.size()), "written"),
               vbOKOnly | vbInformation, kDigitsNotKeptCaption);
    return true;
}

bool FileExistsIn(const std::string& folder, const std::string& name) {
    return QFileInfo(QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name))).isFile();
}

std::string ExistingFileName(const std::string& folder, const std::string& name) {
    if (name.empty() || FileExistsIn(folder, name)) return name;
    const QString wanted = QString::fromStdString(name);
    // Sorting by name makes the pick repeatable when several files differ only in case, such as
    // Run.res and RUN.res.
    const QStringList files =
        QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& f : files)
        if (f.compare(wanted, Qt::CaseInsensitive) == 0) return f.toStdString();
    return name;
}

}  // namespace kv
