#pragma once
// The design tests' fixture: the screen-test fixture with an INI file naming a data folder, either the source
// tree's data/ (the installed arrays) or a folder of the test's own that a test fills with doctored files.
#include <QDir>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/F01Openfile.h"
#include "core/screens/F02SaveAs.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "design/array_editor.h"
#include "design/screens/FactorGrid.h"
#include "design/screens/InnerTable.h"
#include "platform/ini/profile.h"
#include "support/screen_test.h"

namespace kv::test {

inline std::string SourceDataFolder() {
    const char* root = std::getenv("KV_SOURCE_DIR");
    if (root && *root) return std::string(root) + "/data/";
    const std::string here = __FILE__;
    return here.substr(0, here.rfind("/tests/")) + "/data/";
}

class DesignTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UseDataFolder(SourceDataFolder());
    }

    // Points the INI file's data folder at `folder` (ending in '/').
    void UseDataFolder(const std::string& folder) {
        std::ofstream(ProgramConfigDir() + "/" + kIniFileName) << "[Paths]\r\nDataPath=" << folder << "\r\n";
    }

    // An INI file naming the installed data folder and a save folder in the test's home, which the
    // experiment keeps as its own; answers that folder.
    std::string UseSaveFolder() {
        const std::string saves = HomeDir() + "/Kestrava-4";
        QDir().mkpath(QString::fromStdString(saves));
        std::ofstream(ProgramConfigDir() + "/" + kIniFileName)
            << "[Paths]\r\nDataPath=" << SourceDataFolder() << "\r\nSAVEPATH=" << saves << "\r\n";
        Rec.SavePath = saves;
        return saves;
    }
    // The Save As dialog that ends a design: `name` and OK.
    void SaveAs(const char* name) {
        F02SaveAs& save = Next<F02SaveAs>(ScreenCode::F02SaveAs);
        save.FileText->setText(name);
        Click(save.CmdOK);
        EXPECT_FALSE(save.IsLoaded());
    }
    // File > Open on the main screen, as a user reads a file back, `name` typed into the dialog.
    void OpenOnMainScreen(const char* name) {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        CaseForms();
        OnModal<F01Openfile>([name](F01Openfile& d) {
            d.FileText->clear();
            QTest::keyClicks(d.FileText, name);
            d.CmdOK->click();
        });
        Forms::Get<C00MainScreen>().Menu("MnuFile_Open")->trigger();
        Pump();
        EXPECT_TRUE(ModalActionsDone());
    }

    // A data folder of the test's own holding copies of the installed files named, so that a test can spoil
    // one of them.
    std::string OwnDataFolder() {
        const std::string dir = HomeDir() + "/data/";
        QDir().mkpath(QString::fromStdString(dir));
        return dir;
    }
    void WriteDataFile(const std::string& folder, const std::string& name, const std::string& text) {
        std::ofstream(folder + name, std::ios::binary) << text;
    }
    void CopyInstalled(const std::string& folder, const std::string& name) {
        std::ifstream in(SourceDataFolder() + name, std::ios::binary);
        std::ofstream(folder + name, std::ios::binary) << in.rdbuf();
    }

    // Near the left edge: a wide option button answers clicks on its mark and caption only.
    static void Click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(10, b->width() / 2), b->height() / 2));
        Pump();
    }

    // --- The factor grid, driven through its edit box as a user types.
    static void Type(FactorGrid& g, const QString& text) { QTest::keyClicks(g.Text1, text); }
    static void CtrlRight(FactorGrid& g) { QTest::keyClick(g.Text1, Qt::Key_Right, Qt::ControlModifier); }
    static void CtrlLeft(FactorGrid& g) { QTest::keyClick(g.Text1, Qt::Key_Left, Qt::ControlModifier); }
    static void Down(FactorGrid& g) { QTest::keyClick(g.Text1, Qt::Key_Down); }
    static void Up(FactorGrid& g) { QTest::keyClick(g.Text1, Qt::Key_Up); }
    static void ClickCell(DisplayGrid* grid, int row, int col) {
        QTableWidget* t = grid->table();
        const QRect r = t->visualRect(t->model()->index(row, col));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        Pump();
    }
    // Fills the row the edit box is on, starting on its name: the name, then each level after Ctrl+Right;
    // then goes down to the next row's name (Down lands on its Level 1, Ctrl+Left on the name).
    static void TypeRow(FactorGrid& g, const QString& name, const QStringList& levels,
                        bool toNextRow = true) {
        Type(g, name);
        for (const QString& l : levels) {
            CtrlRight(g);
            Type(g, l);
        }
        if (!toNextRow) return;
        Down(g);
        while (g.FactGrid->Col() > kNameCol) CtrlLeft(g);
    }
    static QString Cell(FactorGrid& g, int row, int col) { return g.FactGrid->TextMatrix(row, col); }

    // An L8 stored from the array editor, its levels `level(column, trial)`: every column named "F<c>" and
    // described by two levels, "lo" and "hi".
    static void StoreL8(const std::function<int(int, int)>& level) {
        Rec.NumTrials = 8;
        Rec.NumColumns = 7;
        for (int c = 1; c <= 7; ++c) {
            Rec.FactorName(c) = "F" + std::to_string(c);
            Rec.LevelDesc(c, 1) = "lo";
            Rec.LevelDesc(c, 2) = "hi";
            for (int t = 1; t <= 8; ++t) Rec.InnerArray(c, t) = static_cast<uint8_t>(level(c, t));
        }
        SetColumnStatusForDefault(Rec);
    }
    // The same with the columns `high` holding levels 1 to 3 (as an older file may), the others 1 and 2.
    static void StoreL8(std::initializer_list<int> high) {
        const std::vector<int> three(high);
        StoreL8([three](int c, int t) {
            return std::find(three.begin(), three.end(), c) != three.end() ? t % 3 + 1 : t % 2 + 1;
        });
    }

    // Clicks Level 4 of a grid row whose Levels 1..`described` hold texts. The box stops at the first empty
    // level unless the row's array column holds fewer levels (`held`): then `message` is shown, the box and
    // the selection go back to the column's last level, and what the user types next lands in no cell.
    void ExpectRowHoldsLevels(FactorGrid& g, int row, int described, int held, const std::string& message) {
        SCOPED_TRACE("row " + std::to_string(row));
        const int landing = kNameCol + std::min(described + 1, 4);
        if (landing - kNameCol <= held) {
            ClickCell(g.FactGrid, row, kLevel4Col);
            EXPECT_EQ(g.FactGrid->Col(), landing);
            return;
        }
        ClickCell(g.FactGrid, row, kNameCol);  // what the box holds goes into its cell first
        const std::vector<QString> before = RowTexts(g, row);
        Boxes().Expect(message, "", vbOK);
        ClickCell(g.FactGrid, row, kLevel4Col);
        Boxes().Verify();
        EXPECT_EQ(g.FactGrid->Row(), row);
        EXPECT_EQ(g.FactGrid->Col(), kNameCol + held);
        const QTableWidget* t = g.FactGrid->table();
        for (int col = kNameCol + held + 1; col <= kLevel4Col; ++col)
            EXPECT_FALSE(t->selectionModel()->isSelected(t->model()->index(row, col))) << "col " << col;
        EXPECT_TRUE(t->selectionModel()->isSelected(t->model()->index(row, kNameCol + held)));
        Type(g, "CC");
        ClickCell(g.FactGrid, row, kNameCol);
        EXPECT_EQ(RowTexts(g, row), before) << "nothing typed after the refusal reaches a cell";
    }
    static std::vector<QString> RowTexts(FactorGrid& g, int row) {
        std::vector<QString> texts;
        for (int col = kNameCol; col <= kLevel4Col; ++col) texts.push_back(Cell(g, row, col));
        return texts;
    }

    // --- The array editor.
    static QString Cell(InnerTable& e, int trial, int col) { return e.ArrayGrid->TextMatrix(trial, col); }
    static QString Total(InnerTable& e, int col) { return e.TotalGrid->TextMatrix(0, col); }
    static void TypeLevel(InnerTable& e, char digit) { QTest::keyClick(e.ArrayGrid->table(), digit); }
    static void GoTo(InnerTable& e, int trial, int col) { ClickCell(e.ArrayGrid, trial, col); }
    // OK refused because the factor of `column` has `levels` levels while the column's highest is `highest`,
    // or, with `missing`, while that level never appears in it: the message names the column, the factor and
    // what is wrong (the whole text when the column is short of the factor's levels or misses one, whose
    // advice names Reset Col only when the editor's standard column runs exactly the factor's levels), and
    // the editor stays (answered, so that a caller stops where it went).
    [[nodiscard]] bool ExpectLevelCountRefusal(InnerTable& e, int column, int highest,
                                               const std::string& factor, int levels, int missing = 0) {
        const std::string n = std::to_string(levels);
        const std::string head = "In column # " + std::to_string(column) +
                                 (missing ? " level " + std::to_string(missing) + " never appears"
                                          : " the highest level is " + std::to_string(highest)) +
                                 ", but the factor assigned to it (" + factor + ") has " + n + " levels.\n\r";
        Table<int16_t> status(1, column);
        status(column) = static_cast<int16_t>(levels);
        const std::string reset =
            e.HasReference && FirstLevelCountBreach(e.WorkArray, e.ArrayRows, column, status).column == 0
                ? ", or use Reset Col to put back the column's standard levels."
                : ".";
        if (missing)
            Boxes().Expect(head + "Every level of a factor, 1 to " + n +
                               ", must appear in its column.\n\rType level " + std::to_string(missing) +
                               " into the trials that are to run it" + reset,
                           "", vbOK);
        else if (highest > levels)
            Boxes().Expect(head, "", vbOK);
        else
            Boxes().Expect(head +
                               "The highest level in a column must equal the number of levels of its "
                               "factor.\n\rType the factor's levels 1 to " +
                               n + " into the column" + reset,
                           "", vbOK);
        Click(e.CmdOk);
        Boxes().Verify();
        return e.IsLoaded() && e.isVisible();
    }
    // The editor's OK on column `col`, whose factor `factor` is described with `levels` levels, as a road
    // lays the column out: refused as shown when the column's highest level is not the factor's count;
    // refused with every trial at 1 (short of the factor's levels), with every trial at `levels` (level 1
    // never run) and, where the array takes the key, with one trial a level above; accepted with the column's
    // own levels, those above the factor's count typed as 1 (dummy treatment), which OK stores. Answers
    // whether every step went as expected.
    [[nodiscard]] bool ExpectColumnHeldToItsFactor(InnerTable& e, int col, const std::string& factor,
                                                   int levels, bool inner) {
        const int rows = e.ArrayRows;
        std::vector<int> shown(static_cast<size_t>(rows) + 1, 0);
        for (int t = 1; t <= rows; ++t) shown[static_cast<size_t>(t)] = Cell(e, t, col).toInt();
        const int highest = *std::max_element(shown.begin(), shown.end());
        auto dummy = [&](int t) {
            const int level = shown[static_cast<size_t>(t)];
            return level > levels ? 1 : level;
        };
        auto fill = [&](const std::function<int(int)>& level) {
            for (int t = 1; t <= rows; ++t) {
                GoTo(e, t, col);
                TypeLevel(e, static_cast<char>('0' + level(t)));
            }
        };
        if (highest != levels && !ExpectLevelCountRefusal(e, col, highest, factor, levels)) return false;
        fill([](int) { return 1; });
        if (!ExpectLevelCountRefusal(e, col, 1, factor, levels)) return false;
        fill([&](int) { return levels; });
        if (!ExpectLevelCountRefusal(e, col, levels, factor, levels, 1)) return false;
        fill(dummy);
        if (levels < ArrayKeyLimit(rows)) {
            GoTo(e, rows, col);
            TypeLevel(e, static_cast<char>('0' + levels + 1));
            if (!ExpectLevelCountRefusal(e, col, levels + 1, factor, levels)) return false;
            GoTo(e, rows, col);
            TypeLevel(e, static_cast<char>('0' + dummy(rows)));
        }
        Boxes().Clear();
        Click(e.CmdOk);
        EXPECT_TRUE(Boxes().Shown().empty());
        bool stored = !e.IsLoaded() || !e.isVisible();
        for (int t = 1; t <= rows; ++t) {
            EXPECT_EQ((inner ? Rec.InnerArray : Rec.OuterArray)(col, t), dummy(t)) << "trial " << t;
            stored = stored && (inner ? Rec.InnerArray : Rec.OuterArray)(col, t) == dummy(t);
        }
        return stored && Boxes().Shown().empty();
    }
};

}  // namespace kv::test
