// Whole manual designs as a user makes them: the array selection, the factor grid typed through its edit box,
// the project description, the array editor, and the record that the Save As dialog writes, read back from
// the file.
#include <gtest/gtest.h>

#include <QComboBox>

#include <memory>

#include "core/experiment_file.h"
#include "design/array_editor.h"
#include "design/design_fixture.h"
#include "design/screens/Comment.h"
#include "design/screens/DM01InnArray.h"
#include "design/standard_arrays.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

class ManualDesign : public test::DesignTest {
protected:
    // Saves the record as the Save As dialog would and reads the file back into a fresh record.
    std::unique_ptr<ExperimentRecord> SavedAndReadBack() {
        EXPECT_EQ(Rec.WhichForm, 3);
        EXPECT_EQ(Rec.SaveOnDialogOk, -1);
        EXPECT_EQ(Rec.SaveExtension, ".KVW");
        const std::string path = HomeDir() + "/DESIGN.KVW";
        EXPECT_TRUE(WriteExperimentFile(Rec, path));
        auto r = std::make_unique<ExperimentRecord>();
        r->UseOpenedPath = -1;
        r->OpenedPath = path;
        EXPECT_TRUE(Readkv4(*r));
        return r;
    }

    static void ExpectStandardInner(const ExperimentRecord& r, const char* name) {
        const OrthogonalArray a = BuildStandardArray(name);
        ASSERT_EQ(r.NumTrials, a.rows);
        ASSERT_EQ(r.NumColumns, a.columns);
        for (int t = 1; t <= a.rows; ++t)
            for (int c = 1; c <= a.columns; ++c) ASSERT_EQ(r.InnerArray(c, t), a.Level(t, c)) << name << " " << t << "," << c;
    }

    DM01InnArray& ChooseArray(QRadioButton* DM01InnArray::*option) {
        DM01InnArray& s = Next<DM01InnArray>(4);
        Click(s.*option);
        Click(s.cmdOk);
        return s;
    }
};

TEST_F(ManualDesign, L8WithSevenTwoLevelFactors) {
    Rec.EditArray = "INNER";
    Rec.EditMode = "DESIGN";
    Rec.WhichForm = 4;
    ChooseArray(&DM01InnArray::OptL8);

    FactorGrid& g = Next<FactorGrid>(5);
    EXPECT_EQ(g.ArrayLabel->text(), " L-8");
    const char* names[] = {"Speed", "Feed", "Coolant", "Tool", "Depth", "Angle", "Insert"};
    for (int i = 0; i < 7; ++i)
        TypeRow(g, names[i], {QString("Low %1").arg(i + 1), QString("High %1").arg(i + 1)}, i < 6);
    Click(g.cmdOk);
    EXPECT_FALSE(g.isVisible());
    EXPECT_TRUE(g.IsLoaded()) << "hidden, to come back unchanged from the project description";

    Comment& c = Next<Comment>(7);
    QTest::keyClicks(c.Text1, "Bore finish");
    QTest::keyClicks(c.Text2, "JR");
    c.Combo1->setFocus();
    QTest::keyClick(c.Combo1, Qt::Key_Down);  // the first entry
    QTest::keyClicks(c.Text4, "Smoother bores");
    Click(c.CmdOK);

    InnerTable& e = Next<InnerTable>(6);
    for (int col = 1; col <= 7; ++col) EXPECT_EQ(Total(e, col), "12");
    Click(e.CmdOk);
    EXPECT_FALSE(g.IsLoaded()) << "the editor's OK unloads the factor grid";

    auto r = SavedAndReadBack();
    ExpectStandardInner(*r, "L8");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(TrimStr(r->FactorName(i + 1)), names[i]);
        EXPECT_EQ(TrimStr(r->LevelDesc(i + 1, 1)), "Low " + std::to_string(i + 1));
        EXPECT_EQ(r->LevelDesc(i + 1, 2), "High " + std::to_string(i + 1));
        EXPECT_EQ(r->ColumnStatus(i + 1), 2);
    }
    EXPECT_EQ(r->ProjectInfo(1), "Bore finish");
    EXPECT_EQ(r->ProjectInfo(2), "JR");
    EXPECT_EQ(r->ProjectInfo(3), "THE BIGGER THE BETTER (as selected for analysis)");
    EXPECT_EQ(r->ProjectInfo(4), "Smoother bores");
    EXPECT_EQ(r->NumOuterTrials, 0);
}

TEST_F(ManualDesign, L18WithOneTwoLevelAndSevenThreeLevelFactors) {
    Rec.EditArray = "INNER";
    Rec.EditMode = "DESIGN";
    Rec.WhichForm = 4;
    ChooseArray(&DM01InnArray::OptL18);

    FactorGrid& g = Next<FactorGrid>(5);
    EXPECT_EQ(g.ArrayLabel->text(), " L-18");
    EXPECT_FALSE(g.MyVScroll1->isVisible());
    TypeRow(g, "Mould", {"Steel", "Alloy"}, false);
    for (int row = 2; row <= 8; ++row) {
        ClickCell(g.FactGrid, row, kNameCol);
        TypeRow(g, QString("F%1").arg(row), {"lo", "mid", "hi"}, false);
    }
    Click(g.cmdOk);
    Next<Comment>(7);
    Click(Forms::Get<Comment>().CmdOK);

    InnerTable& e = Next<InnerTable>(6);
    EXPECT_EQ(e.txtArrayType->text(), "  L - 18");
    EXPECT_EQ(Total(e, 1), "27");
    for (int col = 2; col <= 8; ++col) EXPECT_EQ(Total(e, col), "36");
    Click(e.CmdOk);

    auto r = SavedAndReadBack();
    ExpectStandardInner(*r, "L18");
    EXPECT_EQ(r->ColumnStatus(1), 2);
    EXPECT_EQ(TrimStr(r->FactorName(1)), "Mould");
    EXPECT_EQ(r->LevelDesc(1, 2), "Alloy");
    EXPECT_EQ(r->LevelDesc(1, 3), "------------");
    for (int c = 2; c <= 8; ++c) {
        EXPECT_EQ(r->ColumnStatus(c), 3);
        EXPECT_EQ(TrimStr(r->FactorName(c)), "F" + std::to_string(c));
        EXPECT_EQ(r->LevelDesc(c, 3), "hi");
        EXPECT_EQ(r->LevelDesc(c, 4), "------------");
    }
    EXPECT_EQ(r->ProjectInfo(1), "");
}

TEST_F(ManualDesign, L9WithAnOuterL4) {
    Rec.EditArray = "INNER";
    Rec.EditMode = "DESIGN";
    Rec.WhichForm = 4;
    ChooseArray(&DM01InnArray::OptL9);
    FactorGrid& g = Next<FactorGrid>(5);
    for (int row = 1; row <= 4; ++row) TypeRow(g, QString("Temp%1").arg(row), {"150", "175", "200"}, row < 4);
    Click(g.cmdOk);
    Click(Next<Comment>(7).CmdOK);
    // One level changed in the editor goes into the design as typed.
    InnerTable& e = Next<InnerTable>(6);
    EXPECT_EQ(Total(e, 3), "18");
    GoTo(e, 9, 3);
    TypeLevel(e, '2');
    EXPECT_EQ(Total(e, 3), QString::number(18 - BuildStandardArray("L9").Level(9, 3) + 2));
    const int changed = BuildStandardArray("L9").Level(9, 3);
    Click(e.CmdOk);
    EXPECT_EQ(Rec.InnerArray(3, 9), 2);
    Rec.InnerArray(3, 9) = static_cast<uint8_t>(changed);  // compare with the standard array below

    // Back on the main screen: Design > Manual Design > Outer Array.
    Rec.LoadStandardArray = 0;
    Rec.EditArray = "OUTER";
    Rec.EditMode = "DESIGN";
    Rec.WhichForm = 4;
    DM01InnArray& s = Next<DM01InnArray>(4);
    EXPECT_EQ(s.Caption(), "Outer Array Selection" + std::string(40, ' ') + "Kestrava-4 (DM01InnArray)");
    Click(s.OptL4);
    Click(s.cmdOk);
    FactorGrid& o = Next<FactorGrid>(5);
    EXPECT_EQ(o.Caption(), "Outer Array Design");
    TypeRow(o, "Humidity", {"Dry", "Wet"});
    TypeRow(o, "Dust", {"None", "Heavy"});
    TypeRow(o, "Voltage", {"210", "240"}, false);
    Click(o.cmdOk);
    // The outer array goes straight to the editor.
    InnerTable& oe = Next<InnerTable>(6);
    EXPECT_EQ(oe.Caption(), "Edit Outer Array");
    EXPECT_EQ(Total(oe, 1), "6");
    Click(oe.CmdOk);

    auto r = SavedAndReadBack();
    ExpectStandardInner(*r, "L9");
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(r->ColumnStatus(c), 3);
        EXPECT_EQ(r->LevelDesc(c, 3), "200");
    }
    ASSERT_EQ(r->NumOuterTrials, 4);
    ASSERT_EQ(r->NumOuterColumns, 3);
    const OrthogonalArray l4 = BuildStandardArray("L4");
    for (int t = 1; t <= 4; ++t)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(r->OuterArray(c, t), l4.Level(t, c));
    EXPECT_EQ(TrimStr(r->NoiseFactorName(1)), "Humidity");
    EXPECT_EQ(TrimStr(r->NoiseLevelDesc(2, 2)), "Heavy");
    EXPECT_EQ(TrimStr(r->NoiseFactorName(3)), "Voltage");
    EXPECT_EQ(r->OuterColumnStatus(3), 2);
}

}  // namespace
}  // namespace kv
