// Every box of the design screens whose text goes into the experiment file, typed key by key through its key
// rule, saved and read back by File > Open: what comes back is what the box showed.
#include <gtest/gtest.h>

#include <QTest>

#include "core/screens/shared_state.h"
#include "design/design_fixture.h"
#include "design/screens/Comment.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

class TypedTexts : public test::DesignTest {
  protected:
    // Types `text` key by key into the cell's box and answers what the box shows.
    static QString TypeCell(FactorGrid& g, int row, int col, const QString& text) {
        ClickCell(g.FactGrid, row, col);
        EXPECT_EQ(g.FactGrid->Col(), col);
        Type(g, text);
        return g.Text1->text();
    }
    // A text as the box shows it, without the blanks at its end that a field of the file adds or drops.
    static std::string Shown(const QString& t) {
        const std::string s = t.toStdString();
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    // A new manual design's factor grid.
    static FactorGrid& NewDesign(const char* editArray, const char* array) {
        Rec.EditArray = editArray;
        Rec.EditMode = "DESIGN";
        Rec.CurrentArrayName = array;
        Rec.WhichForm = ScreenCode::FactorGrid;
        FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
        Click(g.CmdTest);
        return g;
    }
};

TEST_F(TypedTexts, ComeBackFromTheFileAsTheBoxesShowedThem) {
    UseSaveFolder();
    // Control factors on an M-16, whose columns take four levels; the test fill completes the design.
    FactorGrid& g = NewDesign("INNER", "M16");
    QString inner[3][5];
    inner[0][0] = TypeCell(g, 1, kNameCol, "Sixteen-letter-n q");
    inner[0][1] = TypeCell(g, 1, kLevel1Col, "lead and t");
    inner[0][2] = TypeCell(g, 1, kLevel2Col, "\"quoted\" 2");
    inner[0][3] = TypeCell(g, 1, kLevel3Col, "  lead and t");
    inner[0][4] = TypeCell(g, 1, kLevel4Col, "x,y\"z");
    inner[1][0] = TypeCell(g, 2, kNameCol, "  \"Cylinder\" temperature");
    inner[1][1] = TypeCell(g, 2, kLevel1Col, "  lead and t");
    inner[1][2] = TypeCell(g, 2, kLevel2Col, "a  b");
    inner[1][3] = TypeCell(g, 2, kLevel3Col, "thirteen char");
    inner[1][4] = TypeCell(g, 2, kLevel4Col, "fourteen chars");
    // What the key rules leave of the texts of the reports that came with the work.
    EXPECT_EQ(inner[0][0], "Sixteen-letter-n ");
    EXPECT_EQ(inner[0][1], "lead and ");
    EXPECT_EQ(inner[0][2], "quoted 2");
    EXPECT_EQ(inner[0][3], "lead and t");
    EXPECT_EQ(inner[0][4], "xyz");
    EXPECT_EQ(inner[1][0], "Cylinder temperat");
    EXPECT_EQ(inner[1][1], "lead and ");
    EXPECT_EQ(inner[1][4], "fourteen char");
    ClickCell(g.FactGrid, 3, kNameCol);
    Click(g.cmdOk);

    Comment& c = Next<Comment>(ScreenCode::Comment);
    QLineEdit* boxes[] = {c.Text1, c.Text2, c.Text3, c.Text4};
    const std::string typed[] = {"  \"Piston\", rings", "\"J. Doe\"", " Bore, in mm", std::string(80, 'o')};
    QString project[4];
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setFocus();
        QTest::keyClicks(boxes[i], QString::fromStdString(typed[i]));
        project[i] = boxes[i]->text();
    }
    EXPECT_EQ(project[0], "Piston rings");
    EXPECT_EQ(project[1], "J. Doe");
    EXPECT_EQ(project[2], "Bore in mm");
    EXPECT_EQ(project[3].size(), 71);
    Click(c.CmdOK);
    Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
    SaveAs("TEXTS1");

    // Noise factors on an L-4: names of 17, levels of 9.
    FactorGrid& o = NewDesign("OUTER", "L4");
    QString noise[3];
    noise[0] = TypeCell(o, 1, kNameCol, "  \"Humidity\" at the inlet");
    noise[1] = TypeCell(o, 1, kLevel1Col, "  lead and t");
    noise[2] = TypeCell(o, 1, kLevel2Col, "wet season");
    EXPECT_EQ(noise[0], "Humidity at the i");
    EXPECT_EQ(noise[1], "lead and ");
    EXPECT_EQ(noise[2], "wet seaso");
    ClickCell(o.FactGrid, 2, kNameCol);
    Click(o.cmdOk);
    Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
    SaveAs("TEXTS2");

    OpenOnMainScreen("TEXTS2");
    ASSERT_EQ(Rec.CurrentFileName, "TEXTS2.KVW");
    const auto held = [](const std::string& t) { return t.substr(0, t.find_last_not_of(' ') + 1); };
    for (int r = 1; r <= 2; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(held(Rec.FactorName(r)), Shown(inner[r - 1][0]));
        for (int l = 1; l <= 4; ++l) EXPECT_EQ(held(Rec.LevelDesc(r, l)), Shown(inner[r - 1][l])) << l;
    }
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Rec.ProjectInfo(i), Shown(project[i - 1])) << i;
    EXPECT_EQ(held(Rec.NoiseFactorName(1)), Shown(noise[0]));
    EXPECT_EQ(held(Rec.NoiseLevelDesc(1, 1)), Shown(noise[1]));
    EXPECT_EQ(held(Rec.NoiseLevelDesc(1, 2)), Shown(noise[2]));
}

}  // namespace
}  // namespace kv
