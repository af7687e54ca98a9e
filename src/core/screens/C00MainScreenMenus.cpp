// The main screen's menu items: what each one does when chosen. The work on the experiment is done by the
// menu commands (core/menu_commands.h); here the screen asks the dialogs, starts the reports, redraws itself
// or gives way to the screen of the next-screen code.
#include <QAction>
#include <map>
#include <memory>
#include <string>

#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/help_contexts.h"
#include "core/recent_files.h"
#include "core/results_file.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/file_commands.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/help_viewer.h"

namespace kv {

namespace {

// Items that hand control to a screen of the navigation loop, with its code. Such an item is enabled only
// while a screen is registered for the code, so a screen that joins the program later makes its items
// available by registering itself; until then the item is greyed rather than leading back to this screen.
struct LoopItem {
    const char* name;
    int code;
};
constexpr LoopItem kLoopItems[] = {
    {"MnuFile_New", kInnerArrayCode},
    {"MnuDesign_Man_Inner", kInnerArrayCode},
    {"MnuDesign_Man_Outer", kInnerArrayCode},
    {"MnuDesign_Man_Dynamic", kParameterDiagramCode},
    {"MnuDesign_Automat", kAutoDesignCode},
    {"MnuEasy5Steps", kEasyStepsCode},
    {"MnuEdit_Factor", kFactorGridCode},
    {"MnuEdit_Inner", kInnerTableCode},
    {"MnuEdit_notes", kCommentCode},
    {"MnuEdit_Noise", kFactorGridCode},
    {"MnuEdit_Outer", kInnerTableCode},
    {"MnuEdit_Dynamic", kParameterDiagramCode},
    {"MnuEdit_Results", kResultsGridCode},
    {"MnuEdit_EvalCrit", kEvalCritCode},
    {"mnuAnl_StandAvg", kQualCharCode},
    {"mnuAnl_StandDev", kQualCharCode},
    {"MnuAnl_SN", kQualCharCode},
    {"MnuAnl_Dynamic", kParameterDiagramCode},
    {"MnuReview_Trial", kTrialConditionCode},
    {"MnuReview_Noise", kTrialConditionCode},
    {"MnuReview_Dynamic", kDCConditionsCode},
    {"MnuResult_Enter", kResultsGridCode},
    {"MnuResult_Multi", kEvalCritCode},
    {"MnuLoss_Nominal", kLossNominalCode},
    {"MnuLoss_General", kLossGeneralCode},
    {"mnuPopStat", kPopStatCode},
    {"MnuLoss_Variation", kVariationInputCode},
    {"mnuVarCapab", kVariationInputCode},
};

// Heading lines that are enabled yet do nothing when chosen, by design.
constexpr const char* kHeadingLines[] = {"MnuPlan_HowTo"};

using Handler = void (C00MainScreen::*)();

// The items this screen handles itself. Every other item runs the command registered for it
// (screen_registry.h) and is greyed while there is none.
const std::map<std::string, Handler>& OwnHandlers() {
    static const std::map<std::string, Handler> handlers = {
        {"MnuFile_New", &C00MainScreen::MnuFile_New_Click},
        {"MnuFile_Open", &C00MainScreen::MnuFile_Open_Click},
        {"MnuFile_save", &C00MainScreen::MnuFile_save_Click},
        {"MnuFile_SaveAs", &C00MainScreen::MnuFile_SaveAs_click},
        {"MnuFile_Exit", &C00MainScreen::MnuFile_Exit_Click},
        {"MnuEdit_Factor", &C00MainScreen::MnuEdit_Factor_Click},
        {"MnuEdit_Inner", &C00MainScreen::MnuEdit_Inner_Click},
        {"MnuEdit_Noise", &C00MainScreen::MnuEdit_Noise_Click},
        {"MnuEdit_Outer", &C00MainScreen::MnuEdit_Outer_Click},
        {"MnuEdit_RemoveOuter", &C00MainScreen::MnuEdit_RemoveOuter_Click},
        {"MnuEdit_Dynamic", &C00MainScreen::MnuEdit_Dynamic_Click},
        {"MnuEdit_RemoveDynamic", &C00MainScreen::MnuEdit_RemoveDynamic_Click},
        {"MnuEdit_notes", &C00MainScreen::MnuEdit_notes_Click},
        {"MnuEdit_Results", &C00MainScreen::MnuEdit_Results_Click},
        {"MnuEdit_EvalCrit", &C00MainScreen::MnuEdit_EvalCrit_Click},
        {"MnuEdit_RemoveOec", &C00MainScreen::MnuEdit_RemoveOec_Click},
        {"MnuDesign_Man_Inner", &C00MainScreen::MnuDesign_Man_Inner_Click},
        {"MnuDesign_Man_Outer", &C00MainScreen::MnuDesign_Man_Outer_Click},
        {"MnuDesign_Man_Dynamic", &C00MainScreen::MnuDesign_Man_Dynamic_Click},
        {"MnuDesign_Automat", &C00MainScreen::MnuDesign_Automat_Click},
        {"MnuEasy5Steps", &C00MainScreen::MnuEasy5Steps_Click},
        {"mnuAnl_StandAvg", &C00MainScreen::mnuAnl_StandAvg_Click},
        {"mnuAnl_StandDev", &C00MainScreen::mnuAnl_StandDev_Click},
        {"MnuAnl_SN", &C00MainScreen::MnuAnl_SN_Click},
        {"MnuAnl_Dynamic", &C00MainScreen::MnuAnl_Dynamic_Click},
        {"MnuReview_Trial", &C00MainScreen::MnuReview_Trial_Click},
        {"MnuReview_Noise", &C00MainScreen::MnuReview_Noise_Click},
        {"MnuReview_Dynamic", &C00MainScreen::MnuReview_Dynamic_Click},
        {"MnuResult_Enter", &C00MainScreen::MnuResult_Enter_Click},
        {"MnuResult_Multi", &C00MainScreen::MnuResult_Multi_Click},
        {"MnuResults_Import_RES", &C00MainScreen::MnuResults_Import_RES_Click},
        {"MnuResults_Export_RES", &C00MainScreen::MnuResults_Export_RES_Click},
        {"mnuVarCapab", &C00MainScreen::mnuVarCapab_Click},
        {"MnuLoss_Nominal", &C00MainScreen::MnuLoss_Nominal_Click},
        {"MnuLoss_General", &C00MainScreen::MnuLoss_General_Click},
        {"mnuPopStat", &C00MainScreen::mnuPopStat_Click},
        {"MnuLoss_Variation", &C00MainScreen::MnuLoss_Variation_Click},
        {"MnuOptions_Math", &C00MainScreen::MnuOptions_Math_Click},
        {"MnuHelp_Contents", &C00MainScreen::MnuHelp_Contents_Click},
        {"MnuHelp_KEST", &C00MainScreen::MnuHelp_KEST_Click},
        {"MnuHelp_BRELLON", &C00MainScreen::MnuHelp_BRELLON_Click},
        {"MnuHelp_Taguchi", &C00MainScreen::MnuHelp_Taguchi_Click},
        {"MnuHelp_Started", &C00MainScreen::MnuHelp_Started_Click},
        {"MnuHelp_Acknowledge", &C00MainScreen::MnuHelp_Acknowledge_Click},
        {"MnuHelp_Topics", &C00MainScreen::MnuHelp_Topics_Click},
    };
    return handlers;
}

bool IsHeadingLine(const std::string& name) {
    for (const char* h : kHeadingLines)
        if (name == h) return true;
    return false;
}

// An item that leads somewhere when chosen: a submenu, one of this screen's own items, a heading line, or an
// item with a registered command.
bool LeadsSomewhere(const std::string& name, const QAction* a) {
    return a->menu() || a->isSeparator() || OwnHandlers().count(name) || IsHeadingLine(name) ||
           FindMenuCommand(name);
}

}  // namespace

void C00MainScreen::DimUnavailableItems() {
    for (const LoopItem& item : kLoopItems)
        if (!FindScreen(item.code))
            if (QAction* a = Menu(item.name)) a->setEnabled(false);
    for (const auto& [name, action] : items_)
        if (!LeadsSomewhere(name, action)) action->setEnabled(false);
}

void C00MainScreen::ConnectMenus() {
    for (const auto& [name, action] : items_) {
        if (action->menu() || action->isSeparator()) continue;
        if (auto own = OwnHandlers().find(name); own != OwnHandlers().end()) {
            connect(action, &QAction::triggered, this, [this, h = own->second] { (this->*h)(); });
        } else {
            // Looked up when chosen, so that a command registered after the menus were built is found.
            connect(action, &QAction::triggered, this, [item = name] {
                if (MenuCommand command = FindMenuCommand(item)) command();
            });
        }
    }
    for (int16_t i = 0; i < 4; ++i)
        connect(fileEntries_[i], &QAction::triggered, this, [this, i] { MnuFile_File_Click(i); });
}

void C00MainScreen::Follow(MenuExit exit) {
    switch (exit) {
        case MenuExit::Stay:
            return;
        case MenuExit::Redraw:
            Placement();
            return;
        case MenuExit::HideAndLeave:
            Hide();
            [[fallthrough]];
        case MenuExit::Leave:
            // WhichForm is set: the unload lets the screen go without its quit question.
            Unload();
            return;
    }
}

// ---------------------------------------------------------------- File

void C00MainScreen::MnuFile_New_Click() {
    const MenuExit exit = FileNew(Rec);
    if (Leaves(exit)) {
        ClearAnalysisOfPreviousExperiment();
        ClearDisplay();
        Label12->hide();
        Label18->setText(QString());
    }
    Follow(exit);
}

ExperimentRecord& C00MainScreen::ReadScratch() {
    if (!readScratch_) readScratch_ = std::make_unique<ExperimentRecord>();
    return *readScratch_;
}

OpenOutcome C00MainScreen::OpenExperiment() { return Readkv4(Rec, ReadScratch()); }

bool C00MainScreen::MayReplaceExperiment() {
    switch (AskAboutUnsavedChanges(Rec, ReadScratch())) {
        case UnsavedChanges::None:
        case UnsavedChanges::Discard:
            return true;
        case UnsavedChanges::Keep:
            return false;
        case UnsavedChanges::Save:
            break;
    }
    // As File > Save does, without its notice for an experiment that never had a file: the user asked to
    // save, so Save As is the way. Nothing is opened unless the changes were written.
    if (!Rec.CurrentFilePath.empty() && SaveToCurrentFile(Rec)) return true;
    const bool saved = SaveExperimentAs();
    if (saved) CheckForValidNames();
    Label18->setText(QString::fromStdString(UpperCase(Rec.CurrentFileName)));
    return saved;
}

void C00MainScreen::MnuFile_Open_Click() {
    const auto path = ChooseFileToOpen(kExperimentExtension);
    if (!path) return;  // Cancel: the experiment and the screen stay as they are
    if (!MayReplaceExperiment()) return;
    Rec.UseOpenedPath = -1;
    Rec.OpenedPath = *path;
    const OpenOutcome read = OpenExperiment();
    ShowOpened(read);
    if (!read) return TellNotOpened(read, true);
    SetInvalidMenuDim();
    lblResType->setVisible(Rec.OECActive == -1);
}

void C00MainScreen::MnuFile_File_Click(int16_t index) {
    QAction* entry = MnuFile_File(index);
    if (!entry) return;
    // The entry carries its path as data; the caption doubles any ampersand of the path so that it shows.
    // Taken before the question: a Save As may rebuild the entries.
    const QString held = entry->data().toString();
    const std::string path =
        held.isEmpty() ? PathFromRecentCaption(entry->text().toStdString()) : held.toStdString();
    if (!MayReplaceExperiment()) return;
    Rec.UseOpenedPath = -1;
    Rec.OpenedPath = path;
    const OpenOutcome read = OpenExperiment();
    ShowOpened(read);
    if (!read) return TellNotOpened(read, true);
    // The main screen may have been unloaded meanwhile (a failure message cannot do that, but be safe).
    if (IsLoaded()) lblResType->setVisible(Rec.OECActive == -1);
}

void C00MainScreen::MnuFile_save_Click() {
    if (!SaveToCurrentFile(Rec)) MnuFile_SaveAs_click();
}

void C00MainScreen::MnuFile_SaveAs_click() {
    if (SaveExperimentAs()) CheckForValidNames();
    Label18->setText(QString::fromStdString(UpperCase(Rec.CurrentFileName)));
}

void C00MainScreen::MnuFile_Exit_Click() {
    if (MsgBox(kQuitQuestion, vbYesNo | vbQuestion, "Quit?") != vbYes) return;
    SaveNamesToFile(Rec);
    End();
}

// ---------------------------------------------------------------- Edit

void C00MainScreen::MnuEdit_Factor_Click() { Follow(EditInnerPart(Rec, kFactorGridCode)); }
void C00MainScreen::MnuEdit_Inner_Click() { Follow(EditInnerPart(Rec, kInnerTableCode)); }
void C00MainScreen::MnuEdit_notes_Click() { Follow(EditInnerPart(Rec, kCommentCode)); }
void C00MainScreen::MnuEdit_Noise_Click() { Follow(EditOuterPart(Rec, kFactorGridCode)); }
void C00MainScreen::MnuEdit_Outer_Click() { Follow(EditOuterPart(Rec, kInnerTableCode)); }
void C00MainScreen::MnuEdit_Dynamic_Click() { Follow(EditDynamic(Rec)); }
void C00MainScreen::MnuEdit_Results_Click() { Follow(EditResults(Rec)); }
void C00MainScreen::MnuEdit_EvalCrit_Click() { Follow(EditEvaluationCriteria(Rec)); }

void C00MainScreen::MnuEdit_RemoveOuter_Click() {
    ScreenBeep();
    if (RemoveOuterArray(Rec)) Placement();
}

void C00MainScreen::MnuEdit_RemoveDynamic_Click() {
    ScreenBeep();
    if (RemoveDynamicCharacteristics(Rec)) Placement();
}

void C00MainScreen::MnuEdit_RemoveOec_Click() {
    ScreenBeep();
    if (!RemoveEvaluationCriteria(Rec)) return;
    Placement();
    lblResType->hide();
}

// ---------------------------------------------------------------- Design

void C00MainScreen::MnuDesign_Man_Inner_Click() {
    const MenuExit exit = DesignManualInner(Rec);
    if (Leaves(exit)) {
        ClearAnalysisOfPreviousExperiment();
        ClearDisplay();
        Label12->hide();
    }
    Follow(exit);
}

void C00MainScreen::MnuDesign_Man_Outer_Click() { Follow(DesignManualOuter(Rec)); }
void C00MainScreen::MnuDesign_Man_Dynamic_Click() { Follow(DesignManualDynamic(Rec)); }

void C00MainScreen::MnuDesign_Automat_Click() {
    const MenuExit exit = DesignAutomatic(Rec);
    if (Leaves(exit)) ClearAnalysisOfPreviousExperiment();
    if (Leaves(exit)) Label12->hide();
    Follow(exit);
}

void C00MainScreen::MnuEasy5Steps_Click() { Follow(DesignFiveEasySteps(Rec)); }

// ---------------------------------------------------------------- Analysis

void C00MainScreen::mnuAnl_StandAvg_Click() { Follow(AnalysisStandardAverage(Rec)); }
void C00MainScreen::mnuAnl_StandDev_Click() { Follow(AnalysisStandardDeviation(Rec)); }
void C00MainScreen::MnuAnl_SN_Click() { Follow(AnalysisSignalToNoise(Rec)); }
void C00MainScreen::MnuAnl_Dynamic_Click() { Follow(AnalysisDynamic(Rec)); }

// ---------------------------------------------------------------- Conditions and Results

void C00MainScreen::MnuReview_Trial_Click() { Follow(ReviewConditions(Rec, "TRIAL")); }
void C00MainScreen::MnuReview_Noise_Click() { Follow(ReviewConditions(Rec, "NOISE")); }
void C00MainScreen::MnuReview_Dynamic_Click() { Follow(ReviewDynamicConditions(Rec)); }
void C00MainScreen::MnuResult_Enter_Click() { Follow(EnterResults(Rec)); }
void C00MainScreen::MnuResult_Multi_Click() { Follow(MultipleCriteria(Rec)); }

// The file dialogs leave the chosen results file's name in CurrentFileName. The experiment keeps its own
// name, as the file-name label and the footer of every later report show it; CurrentFilePath, which File >
// Save writes to, is never touched by a results file.
void C00MainScreen::MnuResults_Import_RES_Click() {
    const std::string experimentName = Rec.CurrentFileName;
    if (const auto path = ChooseFileToOpen(kResultsExtension)) ImportResults(Rec, *path);
    Rec.CurrentFileName = experimentName;
    Placement();
}

void C00MainScreen::MnuResults_Export_RES_Click() {
    const std::string experimentName = Rec.CurrentFileName;
    if (const auto path = ChooseFileToSave(kResultsExtension))
        if (const WriteOutcome written = ExportResults(Rec, *path); !written) TellNotWritten(written);
    Rec.CurrentFileName = experimentName;
}

// ---------------------------------------------------------------- Loss/Savings and Options

void C00MainScreen::mnuVarCapab_Click() { Follow(LeaveFor(Rec, kVariationInputCode)); }
void C00MainScreen::MnuLoss_Nominal_Click() { Follow(LeaveFor(Rec, kLossNominalCode)); }
void C00MainScreen::MnuLoss_General_Click() { Follow(LeaveFor(Rec, kLossGeneralCode)); }
void C00MainScreen::mnuPopStat_Click() { Follow(LeaveFor(Rec, kPopStatCode)); }
void C00MainScreen::MnuLoss_Variation_Click() { Follow(LeaveFor(Rec, kVariationInputCode)); }

// The item is checkable: choosing it has already turned its check mark over.
void C00MainScreen::MnuOptions_Math_Click() { SetMathRounding(App, Menu("MnuOptions_Math")->isChecked()); }

// ---------------------------------------------------------------- Help

void C00MainScreen::MnuHelp_Contents_Click() { ShowMainHelp(kHelpContents, help::MainContents); }
void C00MainScreen::MnuHelp_KEST_Click() { ShowMainHelp(kHelpTopic, help::AboutKestrava); }
void C00MainScreen::MnuHelp_BRELLON_Click() { ShowMainHelp(kHelpTopic, help::AboutBrellon); }
void C00MainScreen::MnuHelp_Taguchi_Click() { ShowMainHelp(kHelpTopic, help::TaguchiApproach); }
void C00MainScreen::MnuHelp_Started_Click() { ShowMainHelp(kHelpTopic, help::GettingStarted); }
void C00MainScreen::MnuHelp_Acknowledge_Click() { ShowMainHelp(kHelpTopic, help::Acknowledgements); }
void C00MainScreen::MnuHelp_Topics_Click() { ShowMainHelp(kHelpSearch, help::MainSearch); }

}  // namespace kv
