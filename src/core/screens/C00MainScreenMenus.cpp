// The main screen's menus: the table of their lines (captions, names, starting states, and what each item
// runs), and what the screen's own items do when chosen. The work on the experiment is done by the menu
// commands (core/menu_commands.h, and the subsystems' own, which they register); here the screen asks the
// dialogs, redraws itself or gives way to the screen of the next-screen code.
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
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
#include "core/screens/kept_work.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/help_viewer.h"

namespace kv {

namespace {

using Handler = void (C00MainScreen::*)();

enum class RowKind { Menu, Item, Separator, RecentFiles };
enum RowFlags : unsigned {
    kHidden = 1,   // starts invisible
    kGreyed = 2,   // starts disabled
    kHeading = 4,  // enabled yet does nothing when chosen, by design
    kChecked = 8,  // checkable, starts checked
};

// One line of the menu tree. An item with a handler is this screen's own; any other runs the command
// registered for its name (screen_registry.h) and is greyed while there is none. An item with a next-screen
// code is greyed while no screen is registered for the code, so a screen that joins the program later makes
// its items available by registering itself.
struct MenuRow {
    int depth = 1;  // 0 a menu of the bar, 1 a line of it, 2 a line of the submenu above
    RowKind kind = RowKind::Item;
    const char* name = nullptr;     // the object name the rest of the program refers to
    const char* caption = nullptr;  // with its access key
    Handler handler = nullptr;
    ScreenCode code =
        ScreenCode::C00MainScreen;  // the screen the item leads to; the main screen's own for none
    unsigned flags = 0;
};

constexpr MenuRow Bar(const char* name, const char* caption) { return {0, RowKind::Menu, name, caption}; }
constexpr MenuRow Submenu(const char* name, const char* caption) { return {1, RowKind::Menu, name, caption}; }
constexpr MenuRow Item(const char* name, const char* caption, Handler handler = nullptr,
                       ScreenCode code = ScreenCode::C00MainScreen, unsigned flags = 0) {
    return {1, RowKind::Item, name, caption, handler, code, flags};
}
// An item with a starting state and no handler of this screen's.
constexpr MenuRow Line(const char* name, const char* caption, unsigned flags) {
    return Item(name, caption, nullptr, ScreenCode::C00MainScreen, flags);
}
constexpr MenuRow Separator(const char* name = nullptr, unsigned flags = 0) {
    return {1, RowKind::Separator, name, nullptr, nullptr, ScreenCode::C00MainScreen, flags};
}
// A line of the submenu above.
constexpr MenuRow Sub(MenuRow row) {
    row.depth = 2;
    return row;
}

using M = C00MainScreen;

// The whole menu tree with the captions, names and starting states the rest of the program refers to.
// SetInvalidMenuDim then follows the experiment.
constexpr MenuRow kMenuRows[] = {
    Bar("MnuFileHD", "&File"),
    Item("MnuFile_New", "&New", &M::MnuFile_New_Click, ScreenCode::DM01InnArray),
    Item("MnuFile_Open", "&Open", &M::MnuFile_Open_Click),
    Separator(),
    Item("MnuFile_save", "&Save", &M::MnuFile_save_Click),
    Item("MnuFile_SaveAs", "Save &As", &M::MnuFile_SaveAs_click),
    Separator(),
    {1, RowKind::RecentFiles, "MnuFile_File"},  // four entries, Index 0..3
    Separator("MnuFile_FileSep"),
    Item("MnuFile_Exit", "E&xit ", &M::MnuFile_Exit_Click),

    Bar("MnuEditHD", "&Edit"),
    Item("MnuEdit_Factor", "&Factor && Levels", nullptr, ScreenCode::FactorGrid),
    Item("MnuEdit_Inner", "&Inner Array", nullptr, ScreenCode::InnerTable),
    Separator(),
    Item("MnuEdit_Noise", "&Noise Factors", nullptr, ScreenCode::FactorGrid),
    Item("MnuEdit_Outer", "&Outer Array", nullptr, ScreenCode::InnerTable),
    Item("MnuEdit_RemoveOuter", "Remove Outer &Array", &M::MnuEdit_RemoveOuter_Click),
    Separator(),
    Item("MnuEdit_Dynamic", "&Dynamic Characteristics", &M::MnuEdit_Dynamic_Click, ScreenCode::DC01PDiagram),
    Item("MnuEdit_RemoveDynamic", "Re&move Dynamic Characteristics", &M::MnuEdit_RemoveDynamic_Click),
    Separator(),
    Item("MnuEdit_notes", "N&otes", nullptr, ScreenCode::Comment),
    Separator(),
    Item("MnuEdit_Results", "&Results", &M::MnuEdit_Results_Click, ScreenCode::RE01Resgrid),
    Item("MnuEdit_EvalCrit", "&Evaluation Criteria (OEC)", &M::MnuEdit_EvalCrit_Click,
         ScreenCode::R02EvalCrit),
    Item("MnuEdit_RemoveOec", "&Remove OEC", &M::MnuEdit_RemoveOec_Click),

    Bar("MnuDesignHD", "&Design"),
    Submenu("MnuDesign_Manual", "&Manual Design"),
    Sub(Item("MnuDesign_Man_Inner", "&Inner Array", &M::MnuDesign_Man_Inner_Click, ScreenCode::DM01InnArray)),
    Sub(Item("MnuDesign_Man_Outer", "&Outer Array", &M::MnuDesign_Man_Outer_Click, ScreenCode::DM01InnArray)),
    Sub(Item("MnuDesign_Man_Dynamic", "&Dynamic Characteristics", &M::MnuDesign_Man_Dynamic_Click,
             ScreenCode::DC01PDiagram)),
    Separator(),
    Item("MnuDesign_Automat", "&Automatic Design", &M::MnuDesign_Automat_Click, ScreenCode::DA01autodesign),
    Separator(),
    Item("MnuEasy5Steps", "&Five Easy Steps To Solving Production Problems", &M::MnuEasy5Steps_Click,
         ScreenCode::DF05EasySteps),

    Bar("MnuReviewHD", "&Conditions"),
    Item("MnuReview_Trial", "&Trial Conditions", &M::MnuReview_Trial_Click, ScreenCode::CC01TrialCondition),
    Item("MnuReview_Noise", "&Noise Conditions", &M::MnuReview_Noise_Click, ScreenCode::CC01TrialCondition),
    Separator("MnuSep13_5"),
    Item("MnuReview_Dynamic", "&Dynamic Test Conditions", &M::MnuReview_Dynamic_Click,
         ScreenCode::DCConditions),

    Bar("MnuResultHD", "&Results"),
    Item("MnuResult_Enter", "&Enter Results", &M::MnuResult_Enter_Click, ScreenCode::RE01Resgrid),
    Line("MnuResult_Accum", "&Accum. Analysis Results", kHidden | kGreyed),
    Separator("mnusep11"),
    Item("MnuResult_Multi", "&Multiple Criteria (OEC)", &M::MnuResult_Multi_Click, ScreenCode::R02EvalCrit),
    Item("mnuTransfer", "Transfer Results (from MS Excel or Word)"),
    Submenu("MnuResult_Import", "&Import Results"),
    Sub(Item("MnuResults_Import_RES", "As .&RES File", &M::MnuResults_Import_RES_Click)),
    Sub(Item("mnuTipsExcelData", "Tips - Excel Data File")),
    Sub(Line("MnuResult_Import_Lotus", "As &Lotus File", kHidden)),
    Submenu("MnuResult_Export", "E&xport Results"),
    Sub(Item("MnuResults_Export_RES", "As .&RES File", &M::MnuResults_Export_RES_Click)),
    Sub(Line("MnuResult_Export_Lotus", "As &Lotus File", kHidden)),
    Item("mnuImport", "Tips for &Importing .."),
    Line("MnuResult_Alter", "Alter &Data Status", kHidden | kGreyed),

    Bar("MnuAnalysisHD", "&Analysis"),
    Submenu("mnuAnl_Stand", "&Standard Analysis"),
    Sub(Item("mnuAnl_StandAvg", "Using Average of Results", &M::mnuAnl_StandAvg_Click,
             ScreenCode::CA00QualChar)),
    Sub(Item("mnuAnl_StandDev", "Using Std.Dev. of Results", &M::mnuAnl_StandDev_Click,
             ScreenCode::CA00QualChar)),
    Item("MnuAnl_SN", "S/&N Analysis", &M::MnuAnl_SN_Click, ScreenCode::CA00QualChar),
    Separator("MnuSep8_5"),
    Line("mnuAnalysis_NF", "Noise Factors", kHidden),
    Separator("mnusep1", kHidden),
    Item("MnuAnl_Dynamic", "&Dynamic Characteristics", &M::MnuAnl_Dynamic_Click, ScreenCode::DC01PDiagram),
    Separator("mnnusep9", kHidden),
    Line("MnuAnl_Accum", "&Accum. Analysis", kHidden | kGreyed),
    Separator("mnusep9", kHidden),
    Line("MnuAnl_Distr", "Distributions && &Cpk.", kHidden | kGreyed),
    Separator("mnusep10", kHidden),
    Line("MnuAnl_Compat", "C&heck Compatibility", kHidden | kGreyed),

    Bar("MnuReportHD", "Re&port"),
    Line("RepNote1", "[Follow format recommended  in option below.", kGreyed),
    Line("RepNote2", " Capture Kestrava-4 screens for electronic report .]", kGreyed),
    Item("MnuReport_Format", "&Recommended Format"),
    Line("MnuReport_Stand", "&Standard Report", kGreyed),
    Separator("mnusep14", kHidden),
    Item("MnuReport_Factor", "&Factor"),
    Item("MnuReport_Array", "&Array"),
    Item("MnuReport_Noise", "&Noise Factor"),
    Item("MnuReport_Outer", "O&uter Array"),
    Item("MnuReport_Trial", "&Trial Conditions"),
    Item("MnuReport_NoiseCond", "Noise &Conditions"),
    Item("MnuReport_Dynamic", "&Dynamic Condition"),
    Item("MnuReport_Results", "R&esults"),
    Item("MnuReport_MainEffects", "&Main Effects"),
    Item("MnuReport_ANOVA", "ANO&VA"),
    Item("MnuReport_Optimum", "&Optimum"),
    Item("mnuVarCapab", "&Variation and capabilities", &M::mnuVarCapab_Click, ScreenCode::V01VariationInput),
    Separator("mnusep17", kHidden),
    Line("MnuReport_OEC", "OE&C Evaluations", kHidden),
    Line("MnuReport_MEPlot", "Main &Effects Plot", kHidden),
    Line("MnuReport_Inter", "&Interaction Plot", kHidden),
    Line("MnuReport_Pie", "ANOVA - &Pie Diagram", kHidden),
    Line("MnuReport_Bar", "ANOVA - &Bar Graph", kHidden),
    Line("MnuReport_OptimumBar", "Optim&um - Bar Graph", kHidden),
    Line("MnuReport_Normal", "Normal &Distibution Graph", kHidden),

    Bar("MnuPlanHD", "&Plan"),
    Line("MnuPlan_HowTo", "HOW TO: (Experiment Planning Guide)", kHeading),
    Item("MnuPlan_About", "     About this HOW TO Guide"),
    Item("MnuPlan_Forming", "1   Forming Experiment Planning Team for Brainstorming"),
    Item("MnuPlan_Title", "2   Selecting Project Title"),
    Item("MnuPlan_Objective", "3   Describing Objectives of Experiment"),
    Item("MnuPlan_Result", "4   Measuring Performance or Results"),
    Item("MnuPlan_Unit", "5   Identifying Units of Measurements"),
    Item("MnuPlan_QC", "6   Determining Evaluation Criteria and Creating OEC Table"),
    Item("MnuPlan_Factor", "7   Brainstorming && Qualifying Factors for Study"),
    Item("MnuPlan_Level", "8   Establishing Levels of Study Factors"),
    Item("MnuPlan_Interaction", "9   Selecting Interactions and Noise Factors for Study"),
    Item("MnuPlan_Sample", "10 Indicating Sample Size for Trial Conditions"),
    Item("MnuPlan_Instruction", "11 Preparing Instructions for Conducting Tests"),
    Item("MnuPlan_Report", "12 Report on Experiment Planning, Design, and Analysis (At end of project)"),
    Item("MnuPlan_Reference", "     Reference Web Sites and Literature"),

    Bar("MnuLossHD", "&Loss/Savings"),
    Item("MnuLoss_Nominal", "Loss - &Nominal Case", &M::MnuLoss_Nominal_Click, ScreenCode::L01CompLossNom),
    Item("MnuLoss_General", "Loss - &General Case", &M::MnuLoss_General_Click, ScreenCode::L02CompLossGen),
    Item("Loss_Statistics", "&Loss and Capability Statistics"),
    Item("mnuPopStat", "&Population Statistics", &M::mnuPopStat_Click, ScreenCode::L04PopStat),
    Separator(),
    Item("MnuLoss_Variation", "&Variation Reduction", &M::MnuLoss_Variation_Click,
         ScreenCode::V01VariationInput),
    Separator(),
    Line("Mnu_Title5", "ADDL. CALCULATION CAPABILITIES", kGreyed),
    Separator(),
    Item("MnuLoss_Manipulations", "Loss && Plot Manipulations"),
    Item("MnuLoss_CpkRelations", "Loss, StDev, MSD, and S/N Relations"),
    Item("MnuLoss_Relations", "Capability (Cpk) && Relation Graphs"),
    Separator(),
    Item("MnuLoss_NdPlots", "&Normal Distribution Growth Plots"),
    Separator(),

    Bar("MnuSimulations", "&Simulations"),
    Item("Mnu_SimulDOE", "DOE L-8 Simulation Study"),

    Bar("MnuOptionsHD", "&Options"),
    Item("MnuOptions_Math", "&Math Rounding", &M::MnuOptions_Math_Click, ScreenCode::C00MainScreen, kChecked),

    Bar("mnuPractice", "&Practice Tips"),
    Item("mnuGetting123", "&Getting Started 123"),
    Item("mnuSpecial", "&Special Application Tips"),
    Item("mnuHowto", "&KV4 Capabilities"),
    Item("mnCapture", "&Capturing and Pasting Screens"),
    Item("mnKV4Demo", "&Capability Demonstration Strategy"),

    Bar("MnuHelpHD", "&Help"),
    Submenu("MnuHelp_Notice", "Find HELP on-screen in Windows VISTA"),
    Sub(Item("MnuHelp_Contents", "&Contents", &M::MnuHelp_Contents_Click)),
    Sub(Item("MnuHelp_KEST", "About &KESTRAVA-4", &M::MnuHelp_KEST_Click)),
    Sub(Item("MnuHelp_BRELLON", "About &BRELLON", &M::MnuHelp_BRELLON_Click)),
    Sub(Item("MnuHelp_Taguchi", "&Taguchi Approach", &M::MnuHelp_Taguchi_Click)),
    Sub(Item("MnuHelp_Started", "&How to get started", &M::MnuHelp_Started_Click)),
    Sub(Item("MnuHelp_Acknowledge", "&Acknowledgements", &M::MnuHelp_Acknowledge_Click)),
    Sub(Item("MnuHelp_Topics", "&Search Topics..", &M::MnuHelp_Topics_Click)),
};

// The row of a named item (the first, for a name two separators share), or nullptr.
const MenuRow* RowOf(const std::string& name) {
    for (const MenuRow& row : kMenuRows)
        if (row.name && name == row.name) return &row;
    return nullptr;
}

// An item that leads somewhere when chosen: a submenu, a separator, one of this screen's own items, a heading
// line, or an item with a registered command.
bool LeadsSomewhere(const std::string& name, const QAction* a) {
    if (a->menu() || a->isSeparator() || FindMenuCommand(name)) return true;
    const MenuRow* row = RowOf(name);
    return row && (row->handler || (row->flags & kHeading));
}

// A letter that names one available item of an open menu chooses it, as the item's underline promises,
// although greyed or hidden items share the letter (Edit's "&Results" beside a greyed "&Remove OEC"). Qt's
// menus only step between all the items a letter names, so the keys typed next would go into the menu, not
// the screen.
class ChoosesTheOneAvailableItem : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        const auto* key = static_cast<const QKeyEvent*>(e);
        if (!menu || key->text().size() != 1 || (key->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier)))
            return false;
        const QKeySequence typed = QKeySequence::mnemonic(QStringLiteral("&") + key->text());
        int named = 0;
        QAction* available = nullptr;
        int availableCount = 0;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || typed.isEmpty() || QKeySequence::mnemonic(a->text()) != typed) continue;
            ++named;
            if (a->isEnabled() && a->isVisible()) {
                available = a;
                ++availableCount;
            }
        }
        if (named < 2 || availableCount != 1) return false;
        menu->setActiveAction(available);
        QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &choose);
        return true;
    }
};

}  // namespace

void C00MainScreen::BuildMenus() {
    items_.clear();
    QMenu* menuAt[2] = {};  // the menu that the lines of depth 1 and 2 go into
    for (const MenuRow& row : kMenuRows) {
        QMenu* parent = row.depth > 0 ? menuAt[row.depth - 1] : nullptr;
        switch (row.kind) {
            case RowKind::Menu: {
                QMenu* m = parent ? parent->addMenu(row.caption) : MenuBar->addMenu(row.caption);
                m->setObjectName(row.name);
                m->menuAction()->setObjectName(row.name);
                m->installEventFilter(new ChoosesTheOneAvailableItem(m));
                items_[row.name] = m->menuAction();
                menuAt[row.depth] = m;
                break;
            }
            case RowKind::Item: {
                QAction* a = parent->addAction(row.caption);
                a->setObjectName(row.name);
                a->setVisible(!(row.flags & kHidden));
                a->setEnabled(!(row.flags & kGreyed));
                a->setCheckable(row.flags & kChecked);
                a->setChecked(row.flags & kChecked);
                items_[row.name] = a;
                break;
            }
            case RowKind::Separator: {
                QAction* a = parent->addSeparator();
                if (row.name) {
                    a->setObjectName(row.name);
                    items_[row.name] = a;
                }
                a->setVisible(!(row.flags & kHidden));
                break;
            }
            case RowKind::RecentFiles:
                for (int i = 0; i < 4; ++i) {
                    QAction* a = parent->addAction(QString::fromStdString(RecentFileCaption(i, "")));
                    a->setObjectName(row.name);
                    a->setProperty("Index", i);
                    fileEntries_[i] = a;
                }
                break;
        }
    }
    ConnectMenus();
    DimUnavailableItems();
}

void C00MainScreen::DimUnavailableItems() {
    for (const MenuRow& row : kMenuRows)
        if (row.code != ScreenCode::C00MainScreen && !FindScreen(row.code))
            if (QAction* a = Menu(row.name)) a->setEnabled(false);
    for (const auto& [name, action] : items_)
        if (!LeadsSomewhere(name, action)) action->setEnabled(false);
}

void C00MainScreen::ConnectMenus() {
    for (const auto& [name, action] : items_) {
        if (action->menu() || action->isSeparator()) continue;
        if (const MenuRow* row = RowOf(name); row && row->handler) {
            connect(action, &QAction::triggered, this, [this, h = row->handler] { (this->*h)(); });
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

MenuExit C00MainScreen::KeepingWork(MenuExit (*item)(ExperimentRecord&)) {
    KeepWorkBeforeErase();
    const MenuExit exit = item(Rec);
    if (!Leaves(exit)) ForgetWorkBeforeErase();
    return exit;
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
    const MenuExit exit = KeepingWork(FileNew);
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
    return SavedIfWanted(AskAboutUnsavedChanges(Rec, ReadScratch()));
}

bool C00MainScreen::SavedIfWanted(UnsavedChanges answer) {
    switch (answer) {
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
    TellNotKept(read);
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
    TellNotKept(read);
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

void C00MainScreen::MnuEdit_Dynamic_Click() { Follow(EditDynamic(Rec)); }
void C00MainScreen::MnuEdit_Results_Click() { Follow(EditResults(Rec)); }
void C00MainScreen::MnuEdit_EvalCrit_Click() { Follow(KeepingWork(EditEvaluationCriteria)); }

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
    const MenuExit exit = KeepingWork(DesignManualInner);
    if (Leaves(exit)) {
        ClearAnalysisOfPreviousExperiment();
        ClearDisplay();
        Label12->hide();
    }
    Follow(exit);
}

void C00MainScreen::MnuDesign_Man_Outer_Click() { Follow(KeepingWork(DesignManualOuter)); }
void C00MainScreen::MnuDesign_Man_Dynamic_Click() { Follow(KeepingWork(DesignManualDynamic)); }

void C00MainScreen::MnuDesign_Automat_Click() {
    const MenuExit exit = KeepingWork(DesignAutomatic);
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
void C00MainScreen::MnuResult_Enter_Click() { Follow(KeepingWork(EnterResults)); }
void C00MainScreen::MnuResult_Multi_Click() { Follow(KeepingWork(MultipleCriteria)); }

// The file dialogs leave the chosen results file's name in CurrentFileName. The experiment keeps its own
// name, as the file-name label and the footer of every later report show it; CurrentFilePath, which File >
// Save writes to, is never touched by a results file.
void C00MainScreen::MnuResults_Import_RES_Click() {
    // Results not saved are not replaced without the question File > Open asks; a save it leads to may name
    // the experiment anew.
    if (const auto path = ChooseFileToOpen(kResultsExtension);
        path && SavedIfWanted(AskAboutUnsavedResults(Rec, ReadScratch()))) {
        const std::string experimentName = Rec.CurrentFileName;
        ImportResults(Rec, *path);
        Rec.CurrentFileName = experimentName;
    }
    Placement();
}

void C00MainScreen::MnuResults_Export_RES_Click() {
    const std::string experimentName = Rec.CurrentFileName;
    if (const auto path = ChooseFileToSave(kResultsExtension))
        if (const WriteOutcome written = ExportResults(Rec, *path); !written) TellNotWritten(written);
    Rec.CurrentFileName = experimentName;
}

// ---------------------------------------------------------------- Loss/Savings and Options

void C00MainScreen::mnuVarCapab_Click() { Follow(LeaveFor(Rec, ScreenCode::V01VariationInput)); }
void C00MainScreen::MnuLoss_Nominal_Click() { Follow(LeaveFor(Rec, ScreenCode::L01CompLossNom)); }
void C00MainScreen::MnuLoss_General_Click() { Follow(LeaveFor(Rec, ScreenCode::L02CompLossGen)); }
void C00MainScreen::mnuPopStat_Click() { Follow(LeaveFor(Rec, ScreenCode::L04PopStat)); }
void C00MainScreen::MnuLoss_Variation_Click() { Follow(LeaveFor(Rec, ScreenCode::V01VariationInput)); }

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
