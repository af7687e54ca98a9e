#pragma once
// What the main screen's menu items do to the experiment: the questions they ask, the parts of the record
// they clear, the globals they set and the next-screen code they leave. The main screen calls these and then
// does what only a screen can (hide and unload itself, redraw, open dialogs); the logic lives here so that it
// can be tested without a window.
//
// Questions go through MsgBox, so a test scripts the answers. Every function that may hand control on
// answers what the main screen is to do next.
#include <optional>
#include <string>
#include <vector>

#include "core/experiment_file.h"
#include "core/experiment_record.h"

namespace kv {

struct AppState;

// What the main screen does once an item's work is done.
enum class MenuExit {
    Stay,          // nothing changed: the screen stays as it is
    Redraw,        // the screen stays, but the record changed under it: fill it again
    Leave,         // WhichForm is set: unload the main screen
    HideAndLeave,  // WhichForm is set: hide the main screen, then unload it
};

inline bool Leaves(MenuExit e) { return e == MenuExit::Leave || e == MenuExit::HideAndLeave; }

// A message box an item would show: text, style and caption as MsgBox takes them.
struct MenuMessage {
    std::string text;
    int style = 0;
    std::string caption;
};

// ---------------------------------------------------------------- File and Design

// File > New: asks, then clears the whole experiment and leaves for the array selection of a new inner array
// (the main screen clears its display when it leaves).
MenuExit FileNew(ExperimentRecord& r);
// Before File > Open or a recent-file entry replaces the experiment: when it holds changes that its file
// does not (HasUnsavedChanges, which uses `scratch`), asks "Save the changes to NAME?" with Yes, No and
// Cancel. The answer says what to do; the caller saves on Save and opens unless the answer is Keep.
enum class UnsavedChanges {
    None,     // nothing would be lost: open without a question
    Save,     // Yes: save first, then open
    Discard,  // No: open, the changes are dropped
    Keep,     // Cancel, or the box closed: stay with the experiment as it is
};
UnsavedChanges AskAboutUnsavedChanges(const ExperimentRecord& r, ExperimentRecord& scratch);
// Before Results > Import Results replaces the results: the same question, asked when the results are not
// those its file holds (or the experiment has results and no file); the rest of the experiment stays.
bool HasUnsavedResults(const ExperimentRecord& r, ExperimentRecord& scratch);
UnsavedChanges AskAboutUnsavedResults(const ExperimentRecord& r, ExperimentRecord& scratch);
std::string SaveChangesQuestion(const ExperimentRecord& r);
inline constexpr const char* kSaveChangesCaption = "Unsaved Changes";

// File > Save: writes the experiment to its file. An experiment that never had one gets "Old file not found!"
// and the answer false, as does a write that failed (it has told why): the caller then runs Save As.
bool SaveToCurrentFile(ExperimentRecord& r);
// Tells the user that a file could not be written, and why.
void TellNotWritten(const WriteOutcome& outcome);

MenuExit DesignManualInner(ExperimentRecord& r);
MenuExit DesignManualOuter(ExperimentRecord& r);
MenuExit DesignManualDynamic(ExperimentRecord& r);
MenuExit DesignAutomatic(ExperimentRecord& r);
MenuExit DesignFiveEasySteps(ExperimentRecord& r);

// ---------------------------------------------------------------- Edit

// (The items for the parts of a design are the design's: design/design_menu_commands.h.)
MenuExit EditDynamic(ExperimentRecord& r);
MenuExit EditResults(ExperimentRecord& r);
MenuExit EditEvaluationCriteria(ExperimentRecord& r);
// The three removals ask first; each answers true when it removed its part (the caller then redraws).
bool RemoveOuterArray(ExperimentRecord& r);
bool RemoveDynamicCharacteristics(ExperimentRecord& r);
bool RemoveEvaluationCriteria(ExperimentRecord& r);

// ---------------------------------------------------------------- Analysis

// The check of the result counts against the dynamic cells and the outer array that the three analysis items
// make first: the message of the first check that fails, or nothing when the results cover both.
std::optional<MenuMessage> AnalysisCountProblem(const ExperimentRecord& r);
// What a dynamic characteristic still lacks before it can be analysed, one phrase per missing item in the
// order signal values, signal name, noise level names, noise name; empty when complete.
std::vector<std::string> MissingDynamicData(const ExperimentRecord& r);

MenuExit AnalysisStandardAverage(ExperimentRecord& r);
MenuExit AnalysisStandardDeviation(ExperimentRecord& r);
MenuExit AnalysisSignalToNoise(ExperimentRecord& r);
// Incomplete dynamic data are said in a message naming what is missing; the main screen stays.
MenuExit AnalysisDynamic(ExperimentRecord& r);

// ---------------------------------------------------------------- Conditions and Results

// Trial (mode "TRIAL") or noise ("NOISE") conditions on the condition screen.
MenuExit ReviewConditions(ExperimentRecord& r, const std::string& mode);
MenuExit ReviewDynamicConditions(ExperimentRecord& r);
MenuExit EnterResults(ExperimentRecord& r);
MenuExit MultipleCriteria(ExperimentRecord& r);

// ---------------------------------------------------------------- Options and side screens

// Options > Math Rounding with the item's check mark after the click: the option follows the mark and keeps
// its value until the program ends (nothing but this item changes it).
void SetMathRounding(AppState& app, bool checked);
// The items that hand control to a side screen by its code (Loss/Savings, Report > Variation): no question,
// nothing of the experiment changes.
MenuExit LeaveFor(ExperimentRecord& r, ScreenCode code);

// ---------------------------------------------------------------- texts shared with the tests

// The two notices of the analysis items; the dynamic one ends with variant A ("Using Average of Results") or
// B.
MenuMessage MultipleSampleNotice();
MenuMessage DynamicNotice(bool variantA);
// The erase-results question of Design > Manual Design: 1 dynamic (first definition), 2 dynamic (replacing),
// 3 outer array.
std::string EraseResultsQuestion(int wording);

}  // namespace kv
