/*
 * Holds the table of text screens and reads the text each one shows. A screen is looked up by
 * name; its headings decide how many text boxes it has, and the same name leads to its file. That
 * file is cut into sections at separator lines, one section for each box. The reader answers as
 * many texts as it was asked for even when the file fails, with the reason in the first, so a
 * screen can be built either way.
 */
#include "learning/text_screens.h"

#include <fstream>
#include <sstream>

#include "core/shell_utilities.h"

namespace kv {

namespace {

// `n` must not be negative: the cast would turn it into a huge length.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// A caption of a title, a run of blanks and the product name with the screen's name.
std::string Caption(const std::string& title, int blanks, const std::string& tail) {
    return title + Blanks(blanks) + tail;
}

// The shape shared by the numbered planning pages: one heading, so one text box and a file of a
// single section. The ampersand marks the letter that works as the button's access key.
TextScreen Guide(const std::string& name, const std::string& caption, const std::string& heading) {
    return {name, caption, {heading}, "cmdReturn", "&Return"};
}

// The order of the entries does not matter, as screens are found by name. Each name serves as
// lookup key, as the form's object name and as the file's base name, so renaming one means
// renaming its file and the menu constant too. Adding or removing a heading changes the number of
// sections its file must hold.
std::vector<TextScreen> MakeScreens() {
    std::vector<TextScreen> s;
    s.push_back(
        Guide("C0Plan01_HowTo", Caption("About This HOW TO Guide", 110, "Kestrava-4  (C0Plan01)"),
              "Proper planning is essential for successful experimental studies. Follow the recommended "
              "structure and sequence of discussions for best results. Document all decisions and "
              "discussions regarding the experiment to be designed. "));
    s.push_back(Guide(
        "C0Plan02_Forming",
        Caption("Forming Experiment Planning Team for Brainstorming", 49, "Kestrava-4  (C0Plan02_Forming)"),
        "1. Forming Experiment Planning Team for Brainstorming"));
    s.push_back(Guide("C0Plan03_Title", Caption("Selecting Project Title", 98, "Kestrava-4 (C0Plan03_Title)"),
                      "2. Selecting Project Title"));
    s.push_back(Guide("C0Plan04_Objective",
                      Caption("Describing Objectives of Experiment", 85, "Kestrava-4 (C0Plan04_Objective)"),
                      "3. Describing Objectives of Experiment"));
    s.push_back(
        Guide("C0Plan05_Result", "Measuring Performance or Results", "4. Measuring Performance or Results"));
    s.push_back(Guide("C0Plan06_Unit",
                      Caption("Identifying Units of Measurements", 85, "Kestrava-4 (C0Plan06_Unit)"),
                      "5. Identifying Units of Measurements"));
    s.push_back(Guide(
        "C0Plan07_OEC",
        Caption("Determining Evaluation Criteria and Creating OEC Table", 55, "Kestrava-4 (C0Plan07_OEC)"),
        "6. Determining Evaluation Criteria and Creating OEC Table"));
    s.push_back(
        Guide("C0Plan08_Factor",
              Caption("Brainstorming & Qualifying Factors for Study", 55, "Kestrava-4 (C0Plan08_Factor)"),
              "7. Brainstorming and Qualifying Factors for Study"));
    s.push_back(Guide("C0Plan09_Level",
                      Caption("Establishing Levels of Study Factors", 73, "Kestrava-4 (C0Plan09_Level)"),
                      "8. Establishing Levels of Study Factors "));
    s.push_back(Guide("C0Plan10_Interaction",
                      Caption("Selecting Interactions and Noise Factors for Study", 55,
                              "Kestrava-4 (C0Plan10_Interaction)"),
                      "9. Selecting Interactions and Noise Factors for Study"));
    s.push_back(
        Guide("C0Plan11_Sample",
              Caption("Indicating Sample Size for Trial Conditions", 55, "Kestrava-4 (C0Plan11_Sample)"),
              "10. Indicating Sample Size for the Trial Conditions"));
    s.push_back(
        Guide("C0Plan12_Instruction",
              Caption("Preparing Instructions for Conducting Tests", 70, "Kestrava-4 (C0Plan12Instruction)"),
              "11. Preparing Instructions for Conducting Tests"));
    s.push_back(Guide("C0Plan13_Report",
                      Caption("Report on Experiment Planning, Design, and Analysis (At end of project)", 28,
                              "Kestrava-4 (C0Plan13_Report)"),
                      "12. Report on Experiment Planning, Design, and Analysis (At end of project)"));
    s.push_back(Guide("C0Plan14_Reference",
                      Caption("Reference Web Sites & Literature", 79, "Kestrava-4 (C0Plan14_Reference)"),
                      "13. Reference Web Sites and Literature"));
    // Without headings the screen still gets one text box, shown with an empty heading; see
    // TextBoxCount.
    s.push_back({"T00Getting123",
                 Caption("Getting Started 123", 110, "Kestrava-4 (T00Getting123)"),
                 {},
                 "Command1",
                 "Return"});
    // Four headings ask for four sections, which means exactly three separator lines in the file.
    s.push_back(
        {"T01Getting",
         Caption("Getting Started with Kestrava-4", 98, "Kestrava-4  (T01Getting)"),
         {"How to Get Started", "Review Standard Experiments", "Review Experiments for Special Capabilities",
          "Design New Experiments Manually/Automatically"},
         "cmdReturn",
         "&Return"});
    s.push_back({"T02TipsHowto",
                 Caption("How to Explore Capabilities of Kestrava-4", 92, "T02TipsHowto"),
                 {"Kestrava-4 Capabilities", "General Capabilities and Attractions",
                  "Special Experiment Design Features", "Powerful Analysis Capabilities"},
                 "cmdReturn",
                 "&Return"});
    s.push_back(
        {"T04TipsCapture",
         Caption("Capuring Kestrava-4 Screens", 109, "Kestrava-4 (T04TipsCapture)"),
         {"Common Windows Capabilities for Capturing Displayed Screens and Pasting it to a WORD Document",
          "Capturing and Pasting Kestrava-4 Screens", "Croping Captured Screens using WORD Capabilities",
          "Tips for Report Preparations"},
         "cmdReturn",
         "&Return"});
    s.push_back({"T05Demonstration",
                 Caption("Capability Demonstration Strategy", 48, "Kestrava-4 (T05Demonstration)"),
                 {"Kestrava-4 Capabilities Learning Strategy", "Analysis of Results",
                  "Automatic and Manual Experiment Design ", " Experiment Planning Steps"},
                 "cmdReturn",
                 "&Return"});
    s.push_back({"R03TipsExcelData",
                 Caption("Tips on Microsoft Excel Data File Creation", 72, "(R03TipsExcelData)"),
                 {"Importing Results from MS-Excel (97+)"},
                 "cmdReturn",
                 "Return"});
    s.push_back({"R03TipsImport",
                 Caption("Tips for Importing and Exporting Results File", 73, "(R03TipsImport)"),
                 {},
                 "cmdReturn",
                 "&Return"});
    s.push_back({"REP01_Format",
                 Caption("Recommended Report Format", 93, "Kestrava-4  (REP01_Format)"),
                 {"             Recommended Experimental Study Report Content "},
                 "cmdReturn",
                 "&Return"});
    // This screen and the next are not registered in learning_menu_commands.cpp; they are
    // background texts for the simulators.
    s.push_back(
        {"SimDOE_L8Background",
         "Purpose and Backgrond - Verification of L-8 Array Experiments with  Full Factorial Simulation "
         "Results    (SimDOE_L8Background)",
         {},
         "Command1",
         "Return"});
    s.push_back(
        {"SimDOE_AdlBackground",
         Caption(" Backgrond - Full-Factorial Simulation Models", 42, "Kestrava-4 (SimDOE_AdlBackground)"),
         {},
         "Command1",
         "Return"});
    return s;
}

}  // namespace

const std::vector<TextScreen>& TextScreens() {
    // Built at the first call and not changed afterwards, so the pointers FindTextScreen hands out
    // stay valid while the program runs.
    static const std::vector<TextScreen> screens = MakeScreens();
    return screens;
}

// The comparison is exact, including case. An unknown name gives null, which the caller has to
// test for.
const TextScreen* FindTextScreen(const std::string& name) {
    for (const TextScreen& s : TextScreens())
        if (s.Name == name) return &s;
    return nullptr;
}

// At least 1 in every case, which ReadTextScreenFile depends on when it writes its message into
// the first text.
size_t TextBoxCount(const TextScreen& s) { return s.Headings.empty() ? 1 : s.Headings.size(); }

// For C0Plan01_HowTo the relative part is "KVTEXT/C0Plan01_HowTo.txt".
std::string TextScreenFilePath(const std::string& name) { return HelpFilePath("KVTEXT/" + name + ".txt"); }

// `boxes` has to be 1 or more, as a failure is reported in the first element.
std::vector<std::string> ReadTextScreenFile(const std::string& path, size_t boxes) {
    // One section is open from the start, so a file with n separators yields n + 1 sections, and
    // an empty file yields one empty section.
    std::vector<std::string> sections(1);
    std::string problem;
    // Opened in binary so that line ends arrive unchanged on every platform; the carriage returns
    // are taken off below.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "it is missing or cannot be opened";
    } else {
        std::ostringstream all;
        all << in.rdbuf();
        // Tested before the splitting, which the loop then skips, so a partly read file is not
        // shown as if it were whole.
        if (in.bad()) problem = "it cannot be read";
        std::istringstream lines(all.str());
        std::string line;
        while (problem.empty() && std::getline(lines, line)) {
            // Has to come before the separator test, or a file with Windows line ends would have
            // no line equal to "%%".
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Only a line of exactly these two characters separates; with a blank after them it is
            // ordinary text.
            if (line == "%%") {
                sections.emplace_back();
                continue;
            }
            sections.back() += line + "\n";
        }
        // Takes off the newline added after the last line together with any blank lines that end a
        // section. Blank lines at its start or inside it stay.
        for (std::string& s : sections)
            while (!s.empty() && s.back() == '\n') s.pop_back();
        // A screen of four headings whose file has two separators is refused here with "3 sections
        // of text instead of 4".
        if (problem.empty() && sections.size() != boxes)
            problem = "it holds " + std::to_string(sections.size()) + " sections of text instead of " +
                      std::to_string(boxes);
    }
    if (problem.empty()) return sections;
    // The other boxes stay empty, but their number is right, so the screen keeps its headings
    // while the first box tells what went wrong.
    std::vector<std::string> out(boxes);
    out[0] = "The text of this screen could not be read from " + path + ": " + problem +
             ".\n\nPlease check that the data folder of Kestrava-4 holds its files as installed.";
    return out;
}

}  // namespace kv
