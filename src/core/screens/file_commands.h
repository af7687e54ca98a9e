#pragma once
// What the menus call to have a file chosen in the program's own dialogs, and what the two dialogs share.
//
// Each Choose... function sets the dialog's extension, shows the dialog modally and answers the chosen file's
// full path, or nothing after Cancel. FileDialogOk is back at 0 when it returns, so the caller only acts on
// the answer. CurrentDir, CurrentFileName and CurrentFilePath keep naming the open experiment: an opened
// experiment takes them once it has been read, a saved one once it has been written.
#include <optional>
#include <string>

#include "core/experiment_file.h"
#include "core/experiment_record.h"

namespace kv {

inline constexpr const char* kExperimentExtension = ".KVW";
inline constexpr const char* kResultsExtension = ".RES";

// The Open dialog for files of `extension` (".KVW" or ".RES").
std::optional<std::string> ChooseFileToOpen(const std::string& extension);

// The Save As dialog for a file of `extension` that the caller writes itself (".RES", ".TRL", ".OUT").
// For the experiment file use SaveExperimentAs, which keeps the file name right when the write fails.
std::optional<std::string> ChooseFileToSave(const std::string& extension);

// File > Save As (and File > Save of an experiment without a file): the Save As dialog writes the experiment
// on OK and puts it at the top of the recent-file list. A write that fails is reported and keeps the dialog
// open with the experiment's previous name and path, so the user can choose another place or cancel. Answers
// true when the experiment was written.
bool SaveExperimentAs();

// Tells the user in one message that a file could not be opened and why; `keptOpen`: the experiment that
// was open stays.
void TellNotOpened(const ReadOutcome& outcome, bool keptOpen);
// Tells the user once, after an experiment was opened from a file, of the values the experiment keeps other
// than the file writes them (NotKeptOnOpenText); nothing when every value is kept as written or the file was
// not opened.
void TellNotKept(const ReadOutcome& outcome);

// Results > Import: reads the results file at `path`, asks whether to cut a file larger than the experiment,
// tells of one smaller, and stores the results. Any refusal is told in one message and leaves the results as
// they were. CurrentFileName is set back to the experiment's own file name. Answers true when results were
// stored.
bool ImportResults(ExperimentRecord& r, const std::string& path);

// The name under which a file `name` is found in `folder`: `name` itself when a file of exactly that name is
// there, else the first file whose name differs from it only in letter case, else `name` unchanged. Names
// typed or listed in capitals thus find piston.kvw, as users of the dialogs expect.
std::string ExistingFileName(const std::string& folder, const std::string& name);
// True when `folder` holds a file (not a folder) named exactly `name`.
bool FileExistsIn(const std::string& folder, const std::string& name);

}  // namespace kv
