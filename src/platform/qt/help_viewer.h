#pragma once
// The help viewer. A help "file" such as <data folder>KVWSCREN.hlp is a folder of short HTML topics:
//   <context>.html   one topic per context number
//   contents.html    the table of contents
//   index.txt        the keyword index, one "keyword<TAB>context" line per entry
// ShowHelp opens (or reuses) a help window on that folder. It never fails: a missing folder, topic or index
// is said in the window.
#include <cstdint>
#include <string>

class QWidget;

namespace kv {

inline constexpr int kHelpTopic = 1;     // show the topic of a context number
inline constexpr int kHelpContents = 3;  // show the contents
inline constexpr int kHelpSearch = 261;  // search the keyword index

void ShowHelp(const std::string& file, int command, int32_t context);

// The open help window, or nullptr (tests read what it shows).
QWidget* HelpWindow();
// The text the help window shows now (plain text of the page).
std::string HelpWindowText();
// Closes and deletes the help window.
void CloseHelpWindow();

}  // namespace kv
