#include "core/file_names.h"

#include <filesystem>
#include <system_error>

#include "core/experiment_file.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/text_file.h"

namespace kv {

std::optional<std::string> CheckDialogFileName(std::string& fileText, const std::string& extension,
                                               FileDialogKind kind) {
    fileText = TrimStr(fileText);
    std::string name = fileText;
    const size_t dot = name.find('.');
    // Lengths in characters: an accented letter is one character, however many bytes it takes.
    const size_t stem = Utf8Length(name.substr(0, dot));
    const bool tooLong =
        dot == std::string::npos ? stem > 8 : (stem > 8 || Utf8Length(name.substr(dot + 1)) > 3);
    // A slash would lead the name out of the folder shown ("A/../B"), and ".." names the folder above it: the
    // file would be read from, or written to, somewhere the user did not choose.
    const bool notInFolder = name.find('/') != std::string::npos || name == "..";
    const bool refused = tooLong || notInFolder;
    if (refused) {
        // Named as a message quotes a text, so that a name of any length makes a message of a few words.
        MsgBox(TextInMessage(UpperCase(name)) +
                   (kind == FileDialogKind::Open
                        ? " is an invalid filename."
                        : " is an invalid filename. Enter a 1 - 8 Character file name."),
               vbOKOnly | vbInformation, kProgramTitle);
        return std::nullopt;
    }
    // A name of nothing but its extension would be a hidden file that no list shows again.
    if (kind == FileDialogKind::SaveAs && stem == 0) {
        MsgBox("A file name is needed. Enter a 1 - 8 Character file name.", vbOKOnly | vbInformation,
               kProgramTitle);
        return std::nullopt;
    }
    if (dot == std::string::npos) {
        name += extension;
    } else if (dot + 1 == name.size()) {
        name.pop_back();
        if (kind == FileDialogKind::SaveAs) name += extension;
    }
    if (kind == FileDialogKind::Open && name.empty()) {
        MsgBox("Invalid filename. Please try again.", vbCritical, "Warning");
        return std::nullopt;
    }
    return name;
}

std::string FolderWithSlash(const std::string& folder) {
    return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}

std::string SuggestedSaveName(const std::string& currentFileName, const std::string& extension,
                              const std::string& folder) {
    if (!currentFileName.empty())
        return UpperCase(currentFileName.substr(0, currentFileName.find('.')) + extension);
    namespace fs = std::filesystem;
    std::error_code ec;
    auto taken = [&](const std::string& wanted) {
        for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec), end;
             !ec && it != end; it.increment(ec))
            if (UpperCase(it->path().filename().string()) == wanted) return true;
        return false;
    };
    for (int n = 1;; ++n) {
        const std::string candidate =
            UpperCase((n < 10 ? "Noname0" : "Noname") + std::to_string(n) + extension);
        if (!taken(candidate)) return candidate;
    }
}

bool MakeDirectories(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path built;
    for (const fs::path& part : fs::path(path)) {
        built /= part;
        if (part.empty() || part == "/" || fs::is_directory(built, ec)) continue;
        fs::create_directory(built, ec);
        if (!fs::is_directory(built)) {
            MsgBox("Error While Attempting to Create Directories on Destination Drive.", vbExclamation,
                   "SETUP");
            return false;
        }
    }
    return true;
}

}  // namespace kv
