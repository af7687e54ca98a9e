#pragma once
// The main screen (experiment configuration): the screen of next-screen code 0, and the one every code
// without a screen of its own falls back to. It shows the experiment held in the record in the layout of a
// Taguchi experiment: the inner array at the left, the results on the same rows at its right, and above the
// results either the outer array (each run above the result column it produced) or the strips of signal,
// noise and replicate headings of a dynamic experiment. It carries the program's menu bar.
//
// The screen keeps no data of its own: it draws Rec, and its four scroll positions are its only state.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/menu_commands.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class C00MainScreen : public Form {
    Q_OBJECT

  public:
    // --- Controls (valid while the screen is loaded)
    QMenuBar* MenuBar = nullptr;
    QLabel* Label17 = nullptr;  // "Expt. File:"
    QLabel* Label18 = nullptr;  // the file name in capitals
    QLabel* Label2 = nullptr;   // the program's title
    QLabel* Label12 = nullptr;  // marker of the file opened at start-up
    QLabel* Label13 = nullptr;  // "Review Control Factors"
    QLabel* Label14 = nullptr;  // "Review Noise Factors"
    QLabel* Label19 = nullptr;  // "Review Dynamic Factors"
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    // Inner-array window: cells Label1 (8 x 7), column headings Label7 in Frame1, trial headings Label3 in
    // Frame2.
    QFrame* Picture1 = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label9 = nullptr;
    std::vector<QLabel*> Label1, Label3, Label7;
    // Results window: cells Label8 (8 x 4), column headings Label6 in Frame3.
    QFrame* Picture2 = nullptr;
    QFrame* Frame3 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QLabel* Label11 = nullptr;
    std::vector<QLabel*> Label8, Label6;
    // Outer-array window: cells Label4 (3 x 4, row 1 at the bottom), noise-factor headings Label5 in
    // Picture4.
    QFrame* Picture3 = nullptr;
    QFrame* Picture4 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label10 = nullptr;
    std::vector<QLabel*> Label4, Label5;
    // Dynamic-characteristic strips.
    QFrame* Picture5 = nullptr;
    QLabel* Label16 = nullptr;
    DisplayGrid* SignalGrid = nullptr;
    DisplayGrid* NoiseGrid = nullptr;
    DisplayGrid* ReplicateGrid = nullptr;
    QLabel* lblResType = nullptr;  // the results are evaluation values
    QLabel* Label15 = nullptr;     // the fixed note below the windows

    // A menu item by its control name ("MnuEdit_Results"); nullptr when there is none. Submenus answer with
    // the item that opens them.
    QAction* Menu(const std::string& name) const;
    // The recent-file entries 0..3 and their separator.
    QAction* MnuFile_File(int index) const;
    QAction* MnuFile_FileSep() const { return Menu("MnuFile_FileSep"); }

    // --- Routines that other parts of the program call on this screen
    void Placement();
    void reset_form();
    // Shows what opening an experiment did: the display refilled, the notice, the File menu's list.
    void ShowOpened(const OpenOutcome& outcome);
    // Readkv4 on Rec with this screen's scratch record.
    OpenOutcome OpenExperiment();
    // The display's part of reset_form: every cell and list emptied.
    void ClearDisplay();
    void SetInvalidMenuDim();
    void CheckForValidNames();
    void PlaceInMenu(int count);
    void RemoveNamesFromMenu();
    // Greys the items whose screen or report the program does not have, whatever the experiment's state.
    void DimUnavailableItems();
    // What an item does once its menu command has done its work: stay, redraw, or give way to WhichForm.
    void Follow(MenuExit exit);
    // Runs an item that may erase part of the experiment for the screen it opens, keeping the work as it
    // stood for that screen to put back when it is left without accepting.
    MenuExit KeepingWork(MenuExit (*item)(ExperimentRecord&));

    // --- Event procedures
    void Combo1_Click();
    void Combo2_Click();
    void hscroll1_Change();
    void HScroll2_Change();
    void vscroll1_Change();
    void VScroll2_Change();
    void Label2_Click() {}
    void Form_LostFocus() {}

    // --- The handlers of the items this screen runs itself (C00MainScreenMenus.cpp); the other items run
    // the commands their subsystems register.
    void MnuFile_New_Click();
    void MnuFile_Open_Click();
    void MnuFile_save_Click();
    void MnuFile_SaveAs_click();
    void MnuFile_File_Click(int16_t index);
    void MnuFile_Exit_Click();
    void MnuEdit_RemoveOuter_Click();
    void MnuEdit_Dynamic_Click();
    void MnuEdit_RemoveDynamic_Click();
    void MnuEdit_Results_Click();
    void MnuEdit_EvalCrit_Click();
    void MnuEdit_RemoveOec_Click();
    void MnuDesign_Man_Inner_Click();
    void MnuDesign_Man_Outer_Click();
    void MnuDesign_Man_Dynamic_Click();
    void MnuDesign_Automat_Click();
    void MnuEasy5Steps_Click();
    void mnuAnl_StandAvg_Click();
    void mnuAnl_StandDev_Click();
    void MnuAnl_SN_Click();
    void MnuAnl_Dynamic_Click();
    void MnuReview_Trial_Click();
    void MnuReview_Noise_Click();
    void MnuReview_Dynamic_Click();
    void MnuResult_Enter_Click();
    void MnuResult_Multi_Click();
    void MnuResults_Import_RES_Click();
    void MnuResults_Export_RES_Click();
    void mnuVarCapab_Click();
    void MnuLoss_Nominal_Click();
    void MnuLoss_General_Click();
    void mnuPopStat_Click();
    void MnuLoss_Variation_Click();
    void MnuOptions_Math_Click();
    void MnuHelp_Contents_Click();
    void MnuHelp_KEST_Click();
    void MnuHelp_BRELLON_Click();
    void MnuHelp_Taguchi_Click();
    void MnuHelp_Started_Click();
    void MnuHelp_Acknowledge_Click();
    void MnuHelp_Topics_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

  private:
    // The menu bar from the table of its lines, every item connected (C00MainScreenMenus.cpp).
    void BuildMenus();
    void ConnectMenus();
    void CreateWindowLabels();
    void DrawInner();
    void DrawResults();
    void DrawOuter();
    void FillStrips();

    // Before an open replaces the experiment: asks about unsaved changes and saves when the user wants it;
    // false when the experiment is to stay.
    bool MayReplaceExperiment();
    // The answer to that question acted on: true when the work may be replaced (saved first when asked).
    bool SavedIfWanted(UnsavedChanges answer);
    // The record a file is read into (and the comparison for unsaved changes works in), made once: the
    // experiment record is large.
    ExperimentRecord& ReadScratch();

    QWidget* client_ = nullptr;  // everything below the menu bar, placed in twips
    std::unique_ptr<ExperimentRecord> readScratch_;
    std::map<std::string, QAction*> items_;
    QAction* fileEntries_[4] = {};
};

// The module routines that act on the one main screen. Without a loaded main screen, Placement still
// clears the empty parts of the record and sets its kind, reset_form still forgets the current path, and
// CheckForValidNames still tidies the list.
void Placement();
void reset_form();
// A registered menu command's last step: the loaded main screen stays, redraws or gives way to WhichForm.
void FollowMenuExit(MenuExit exit);
void SetInvalidMenuDim();
void CheckForValidNames();

}  // namespace kv
