#pragma once
// The parts of the Open and Save As dialogs that are not widgets: the check of a typed file name, the name
// offered for saving, and making a save folder that does not exist.
#include <optional>
#include <string>

namespace kv {

enum class FileDialogKind { Open, SaveAs };

// Checks a name typed in a dialog: at most eight characters before the first dot and three after it.
// `fileText` is trimmed in place (the dialog puts it back into its box). A name without a dot gets
// `extension`; a name ending in its first dot loses the dot (and gets the extension when saving). A refused
// name is told in a message and gives no result; so is an Open name that ends up empty (a dot alone). A name
// holding a slash, or "..", names no file of the folder shown and is refused like one too long.
std::optional<std::string> CheckDialogFileName(std::string& fileText, const std::string& extension,
                                               FileDialogKind kind);

// The name the Save As dialog offers, in capitals: the current name's part before its first dot with
// `extension`, or for an experiment without a name the first of NONAME01, NONAME02 ... NONAME10 ... that
// names no file in `folder` (letter case not regarded).
std::string SuggestedSaveName(const std::string& currentFileName, const std::string& extension,
                              const std::string& folder);

// `folder` with a trailing '/'.
std::string FolderWithSlash(const std::string& folder);

// Makes every missing folder of `path`. On failure the message "Error While Attempting to Create Directories
// on Destination Drive." is shown and the result is false.
bool MakeDirectories(const std::string& path);

}  // namespace kv
