// A figure of many digits pasted into the results grid, as Edit > Results takes it: the cell keeps every
// digit, shows the figure by its first ones at once, and OK names it; a figure longer than a box takes is
// refused whole, at once, naming its cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include "platform/basic/key_text.h"
#include "platform/qt/paste_grid.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"
#include "results/results_screen_fixture.h"

namespace kv {
namespace {

using LongResultPaste = test::ResultsScreenTest;

constexpr qsizetype kMillion = 1048576;
// Far beyond what the old painter took (minutes for 20,000 digits), a few seconds' margin over what the
// sanitizers need for a million.
constexpr qint64 kAtOnceMs = 10000;

QString Sevens(qsizetype n) { return QString(n, QChar('7')); }

TEST_F(LongResultPaste, ManyDigitsPastedIntoACellPaintAtOnceAndOkNamesThemAMillionInABlockAreRefused) {
    RE01Resgrid& g = test::OpenPistonResultsForEdit();

    // One figure on the clipboard goes into the open cell; Return moves on and the cell shows the figure.
    const QString typed = Sevens(20000);
    QApplication::clipboard()->setText(typed);
    QTest::keyClick(g.Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g.Text1->text(), typed) << "every digit pasted is in the box";
    QTest::keyClick(g.Text1, Qt::Key_Return);
    EXPECT_EQ(g.MainGrid->TextMatrix(0, 0), typed);
    const QString shown = g.MainGrid->CellOption(0, 0).text;
    EXPECT_TRUE(shown.startsWith("7.7")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("E+19999")) << shown.toStdString();

    // A block of two cells, the first of a million digits, is refused naming that cell and its length, and
    // nothing of it is pasted.
    QElapsedTimer clock;
    clock.start();
    const QString below = g.MainGrid->TextMatrix(2, 0);
    QApplication::clipboard()->setText(Sevens(kMillion) + "\r\n5\r\n");
    Boxes().Expect(CellNotTakenText("trial 2, sample 1", {0, 0, kMillion}), "Paste", vbOK);
    QTest::keyClick(g.Text1, Qt::Key_V, Qt::ControlModifier);
    Boxes().Verify();
    EXPECT_EQ(g.MainGrid->TextMatrix(2, 0), below);
    QTest::keyClick(g.Text1, Qt::Key_Return);
    EXPECT_FALSE(g.grab().isNull());
    EXPECT_LT(clock.elapsed(), kAtOnceMs);

    // OK names the first figure no result can be, by its first digits and its length, and stays.
    Boxes().Expect("The result of trial 1, sample 1 (" + Sevens(32).toStdString() +
                       "...[20000 characters]) lies beyond the range",
                   "", vbOK);
    g.CmdOk->click();
    Boxes().Verify();
    EXPECT_TRUE(g.isVisible());
}

// A figure of the longest length a box takes pasted into the open cell by Ctrl+V, as the user pastes it, and
// Return: the cell's key rule judges the paste in a time that grows with its length alone, Return writes it
// into the cell, which shows it in E notation, and what reads the cell on the way (the line of all results,
// the typed work Escape asks about, OK naming the figure) comes back at once too. One more digit, or a
// million, is refused whole at once, the box keeping what it held, its note naming the cell and the length.
TEST_F(LongResultPaste, TheLongestFigurePastedIntoTheOpenCellComesBackAtOnceOnReturnAndALongerIsRefused) {
    RE01Resgrid& g = test::OpenPistonResultsForEdit();
    const qsizetype longest = static_cast<qsizetype>(kLongestBoxText);
    {
        QElapsedTimer clock;
        clock.start();
        QApplication::clipboard()->setText(Sevens(longest));
        g.Text1->selectAll();
        QTest::keyClick(g.Text1, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(g.Text1->text().size(), longest) << "every digit pasted is in the box";
        QTest::keyClick(g.Text1, Qt::Key_Return);
        EXPECT_FALSE(g.grab().isNull());
        ASSERT_LT(clock.elapsed(), kAtOnceMs);
        EXPECT_EQ(g.MainGrid->TextMatrix(0, 0).size(), longest);
        const QString shown = g.MainGrid->CellOption(0, 0).text;
        EXPECT_TRUE(shown.startsWith("7.77") && shown.endsWith("E+" + QString::number(longest - 1)))
            << shown.toStdString();
        EXPECT_EQ(g.lblAvgStDev->text(), "") << "no line while a cell holds no result";
        EXPECT_TRUE(g.TypedWorkChanged());
        Boxes().Expect("The result of trial 1, sample 1 (" + Sevens(32).toStdString() + "...[" +
                           std::to_string(longest) + " characters]) lies beyond the range",
                       "", vbOK);
        g.CmdOk->click();
        Boxes().Verify();
        EXPECT_LT(clock.elapsed(), kAtOnceMs);
    }
    // The next cell, holding its result.
    g.MainGrid->SetRow(1);
    const QString held = g.Text1->text();
    ASSERT_FALSE(held.isEmpty());
    for (const qsizetype digits : {longest + 1, kMillion}) {
        SCOPED_TRACE(std::to_string(digits) + " digits");
        QElapsedTimer clock;
        clock.start();
        QApplication::clipboard()->setText(Sevens(digits));
        g.Text1->selectAll();
        QTest::keyClick(g.Text1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(g.Text1->text(), held) << "refused whole";
        const QLabel* note = RefusedKeyNote(g.Text1);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text().toStdString(), TooLongPasteText(NumberBoxName(g.Text1), digits));
        QTest::keyClick(g.Text1, Qt::Key_Return);
        EXPECT_FALSE(g.grab().isNull());
        EXPECT_LT(clock.elapsed(), kAtOnceMs);
        EXPECT_EQ(g.MainGrid->TextMatrix(1, 0), held);
        g.MainGrid->SetRow(1);
    }
}

}  // namespace
}  // namespace kv
