#pragma once
// The screens of fixed text: the planning guide, the practice tips, the results-file tips, the report format
// and the simulators' background texts. Each is a caption, its heading labels, its return button and the
// texts of its boxes; the texts are read from the data folder (KVTEXT/<screen>.txt), one section per box.
#include <string>
#include <vector>

namespace kv {

struct TextScreen {
    std::string Name;  // "C0Plan01_HowTo"
    std::string Caption;
    std::vector<std::string> Headings;  // one per text box; empty for a single box without a heading
    std::string ReturnName;             // "cmdReturn" or "Command1"
    std::string ReturnCaption;          // "&Return" or "Return"
};

// Every text screen, the fourteen planning-guide steps first in their menu order.
const std::vector<TextScreen>& TextScreens();
// The screen of a name, or nullptr.
const TextScreen* FindTextScreen(const std::string& name);
// How many text boxes the screen has.
size_t TextBoxCount(const TextScreen& s);

// The file of a screen's texts in the data folder named in the INI file.
std::string TextScreenFilePath(const std::string& name);

// The texts of a screen's boxes from its file: sections separated by a line holding only "%%", line ends
// CR LF or LF, a final line end dropped. A missing or unreadable file, or a count of sections other than
// `boxes`, answers one text per box, the first saying what is wrong.
std::vector<std::string> ReadTextScreenFile(const std::string& path, size_t boxes);

}  // namespace kv
