// The main screen's menu items that show the learning aids modally: the planning guide, the practice tips,
// the results-file tips, the report format and the L-8 simulator.
#include "core/screens/screen_registry.h"
#include "learning/screens/SimDOE_L8Array.h"
#include "learning/screens/text_screen_form.h"

namespace kv {

namespace {
// Modal, so the menu command does not return until the simulator is closed.
void ShowSimulator() { Forms::Get<SimDOE_L8Array>().Show(vbModal); }

// Makes one function without parameters for each text, so that each menu item can be registered
// with a function of its own. The name has to be a named array with static storage, such as the
// constants below: a string literal is not allowed as a template argument.
template <const char* Name>
void ShowText() {
    ShowTextScreen(Name);
}

// The strings are keys and have to equal the names in text_screens.cpp letter for letter.
// FindTextScreen answers null for any other name, and the text screen is then left without
// controls.
constexpr char kPlan01[] = "C0Plan01_HowTo", kPlan02[] = "C0Plan02_Forming", kPlan03[] = "C0Plan03_Title",
               kPlan04[] = "C0Plan04_Objective", kPlan05[] = "C0Plan05_Result", kPlan06[] = "C0Plan06_Unit",
               kPlan07[] = "C0Plan07_OEC", kPlan08[] = "C0Plan08_Factor", kPlan09[] = "C0Plan09_Level",
               kPlan10[] = "C0Plan10_Interaction", kPlan11[] = "C0Plan11_Sample",
               kPlan12[] = "C0Plan12_Instruction", kPlan13[] = "C0Plan13_Report",
               kPlan14[] = "C0Plan14_Reference", kGetting123[] = "T00Getting123", kGetting[] = "T01Getting",
               kHowto[] = "T02TipsHowto", kCapture[] = "T04TipsCapture", kDemo[] = "T05Demonstration",
               kExcel[] = "R03TipsExcelData", kImport[] = "R03TipsImport", kFormat[] = "REP01_Format";
}  // namespace

KV_REGISTER_MENU_COMMAND(Mnu_SimulDOE, ShowSimulator);
// From here on the item's own name plays no part in finding the text; the constant alone decides
// it.
KV_REGISTER_MENU_COMMAND(MnuPlan_About, ShowText<kPlan01>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Forming, ShowText<kPlan02>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Title, ShowText<kPlan03>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Objective, ShowText<kPlan04>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Result, ShowText<kPlan05>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Unit, ShowText<kPlan06>);
// Item and text are named differently here: this one opens C0Plan07_OEC, the guide's page on
// evaluation criteria.
KV_REGISTER_MENU_COMMAND(MnuPlan_QC, ShowText<kPlan07>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Factor, ShowText<kPlan08>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Level, ShowText<kPlan09>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Interaction, ShowText<kPlan10>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Sample, ShowText<kPlan11>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Instruction, ShowText<kPlan12>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Report, ShowText<kPlan13>);
KV_REGISTER_MENU_COMMAND(MnuPlan_Reference, ShowText<kPlan14>);
KV_REGISTER_MENU_COMMAND(mnuGetting123, ShowText<kGetting123>);
KV_REGISTER_MENU_COMMAND(mnuSpecial, ShowText<kGetting>);
KV_REGISTER_MENU_COMMAND(mnuHowto, ShowText<kHowto>);
KV_REGISTER_MENU_COMMAND(mnCapture, ShowText<kCapture>);
KV_REGISTER_MENU_COMMAND(mnKV4Demo, ShowText<kDemo>);
KV_REGISTER_MENU_COMMAND(mnuTipsExcelData, ShowText<kExcel>);
KV_REGISTER_MENU_COMMAND(mnuImport, ShowText<kImport>);
KV_REGISTER_MENU_COMMAND(MnuReport_Format, ShowText<kFormat>);

}  // namespace kv
