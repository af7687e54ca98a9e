// Every guide, tip and report-format text reached from its menu item: the screen shows its caption, headings
// and texts, Return closes it and the main screen is in front again with the experiment as it was.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "learning/screens/text_screen_form.h"
#include "learning/text_screens.h"
#include "learning_screen_fixture.h"

namespace kv {
namespace {

// Opens the text screens by their menu items and compares what they show with the entries
// FindTextScreen returns. The screens are modal, so a handler is registered with OnModal first,
// then Choose opens the screen and the handler inspects and closes it before Choose returns.
// Checks inside a handler prove nothing unless it ran, which is why the tests also check a flag or
// ModalActionsDone(). UseDataFolder swaps in the test's own folder to provoke the read error.
class TextScreenMenus : public test::LearningTest {};

struct Item {
    const char* menuItem;
    // Serves both as the key for FindTextScreen and as the object name the opened form must have.
    const char* screen;
};

TEST_F(TextScreenMenus, EachItemShowsItsTextAndReturnsToTheMainScreen) {
    const Item items[] = {
        {"MnuPlan_About", "C0Plan01_HowTo"},   {"MnuPlan_Forming", "C0Plan02_Forming"},
        {"MnuPlan_Title", "C0Plan03_Title"},   {"MnuPlan_Objective", "C0Plan04_Objective"},
        {"MnuPlan_Result", "C0Plan05_Result"}, {"MnuPlan_Unit", "C0Plan06_Unit"},
        {"MnuPlan_QC", "C0Plan07_OEC"},        {"MnuPlan_Factor", "C0Plan08_Factor"},
        {"MnuPlan_Level", "C0Plan09_Level"},   {"MnuPlan_Interaction", "C0Plan10_Interaction"},
        {"MnuPlan_Sample", "C0Plan11_Sample"}, {"MnuPlan_Instruction", "C0Plan12_Instruction"},
        {"MnuPlan_Report", "C0Plan13_Report"}, {"MnuPlan_Reference", "C0Plan14_Reference"},
        {"mnuGetting123", "T00Getting123"},    {"mnuSpecial", "T01Getting"},
        {"mnuHowto", "T02TipsHowto"},          {"mnCapture", "T04TipsCapture"},
        {"mnKV4Demo", "T05Demonstration"},     {"mnuTipsExcelData", "R03TipsExcelData"},
        {"mnuImport", "R03TipsImport"},        {"MnuReport_Format", "REP01_Format"},
    };
    C00MainScreen& main = ShowMain();
    // A marker in the experiment's record, compared after the last of the 22 screens has closed.
    Rec.ProjectInfo(1) = "Kept as it was";
    for (const Item& item : items) {
        SCOPED_TRACE(item.menuItem);
        const TextScreen* expected = FindTextScreen(item.screen);
        ASSERT_NE(expected, nullptr);
        bool shown = false;
        OnModal<TextScreenForm>([&](TextScreenForm& f) {
            shown = true;
            EXPECT_EQ(f.objectName().toStdString(), item.screen);
            EXPECT_EQ(f.Caption(), expected->Caption);
            ASSERT_EQ(f.Boxes.size(), TextBoxCount(*expected));
            for (size_t i = 0; i < f.Boxes.size(); ++i) {
                // The length rules out an empty or stub text; the next check is still needed
                // because an error message could be longer than 80 characters.
                EXPECT_GT(f.Boxes[i]->toPlainText().size(), 80);
                EXPECT_EQ(f.Boxes[i]->toPlainText().indexOf("could not be read"), -1);
            }
            for (size_t i = 0; i < expected->Headings.size(); ++i) {
                // Headings sit in consecutive labels from Label4 on: index 0 is Label4, index 1 is
                // Label5.
                const QString name = i == 0 ? QString("Label4") : QString("Label%1").arg(i + 4);
                auto* label = f.findChild<QLabel*>(name);
                ASSERT_NE(label, nullptr) << name.toStdString();
                EXPECT_EQ(label->text().toStdString(), expected->Headings[i]);
            }
            // The button is looked up by the name in the table entry, so a wrong ReturnName fails
            // here.
            auto* ret = f.findChild<QPushButton*>(QString::fromStdString(expected->ReturnName));
            ASSERT_NE(ret, nullptr);
            EXPECT_EQ(ret->text().toStdString(), expected->ReturnCaption);
            Click(ret);
        });
        Choose(item.menuItem);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(Forms::IsLoaded<TextScreenForm>());
        EXPECT_TRUE(main.IsLoaded() && main.isVisible());
        EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    }
    EXPECT_EQ(Rec.ProjectInfo(1), "Kept as it was");
}

TEST_F(TextScreenMenus, OpenedAgainAfterTypingShowsTheTextAfresh) {
    ShowMain();
    QString first;
    OnModal<TextScreenForm>([&](TextScreenForm& f) {
        first = f.Boxes[0]->toPlainText();
        EXPECT_TRUE(f.Boxes[0]->isReadOnly());
        // Read-only stops a user's typing but not setPlainText, so the text can be changed here to
        // see whether the change survives reopening.
        f.Boxes[0]->setPlainText("scribbled over");
        f.close();  // the close box
    });
    Choose("MnuPlan_Title");
    OnModal<TextScreenForm>([&](TextScreenForm& f) {
        EXPECT_EQ(f.Boxes[0]->toPlainText(), first);
        Click(f.cmdReturn);
    });
    Choose("MnuPlan_Title");
    EXPECT_TRUE(ModalActionsDone());
}

TEST_F(TextScreenMenus, AMissingTextFileIsSaidOnTheScreen) {
    UseDataFolder(OwnDataFolder());
    ShowMain();
    OnModal<TextScreenForm>([&](TextScreenForm& f) {
        // The boxes are still made when the file is missing; the first carries the message, which
        // names the file.
        ASSERT_EQ(f.Boxes.size(), 4u);
        EXPECT_NE(f.Boxes[0]->toPlainText().indexOf("could not be read"), -1);
        EXPECT_NE(f.Boxes[0]->toPlainText().indexOf("KVTEXT/T01Getting.txt"), -1);
        Click(f.cmdReturn);
    });
    Choose("mnuSpecial");
    EXPECT_TRUE(ModalActionsDone());
}

}  // namespace
}  // namespace kv
