// Figures and texts of any length in the grids' cells and the figure labels: what is shown, and that a
// million characters paint at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/basic/key_text.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/paste_grid.h"
#include "platform/qt/typed_box.h"

namespace kv {
namespace {

// The figure as it was shortened before: every count of its leading digits tried, from all of them down,
// until one fits. Quadratic in the digits, so only for the short figures of the table below.
QString FigureTryingEveryLength(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text) || !IsFigureText(text)) return text;
    const QString t = text.trimmed();
    const bool negative = t.startsWith('-');
    const qsizetype e = t.indexOf(QRegularExpression("[eE]"));
    const qsizetype signs = negative || t.startsWith('+') ? 1 : 0;
    const QString mantissa = t.mid(signs, (e < 0 ? t.size() : e) - signs);
    qsizetype point = mantissa.indexOf('.');
    if (point < 0) point = mantissa.size();
    QString digits = QString(mantissa).remove('.');
    long exponent = (e < 0 ? 0 : t.mid(e + 1).toLong()) + static_cast<long>(point) - 1;
    while (!digits.isEmpty() && digits.front() == '0') {
        digits.remove(0, 1);
        --exponent;
    }
    if (digits.isEmpty()) return QStringLiteral("0");
    QString shortest;
    for (qsizetype n = digits.size(); n >= 1; --n) {
        QString kept = digits.left(n);
        while (kept.size() > 1 && kept.back() == '0') kept.chop(1);
        QString form = negative ? QStringLiteral("-") : QString();
        form += kept.front();
        if (kept.size() > 1) form += "." + kept.mid(1);
        form += QStringLiteral("E%1%2")
                    .arg(QChar(exponent < 0 ? '-' : '+'))
                    .arg(std::labs(exponent), 2, 10, QChar('0'));
        if (fits(form)) return form;
        shortest = form;
    }
    return shortest;
}

// The halving finds what trying every length found, on figures of every shape and every room from none to
// more than the figure, in characters and in the grid font's pixels (where digits, point, sign and "E" differ
// in width).
TEST(FigureThatFits, ShowsWhatTryingEveryLengthShowed) {
    const std::vector<QString> figures = {
        "2226487233.393",
        "-59999920001.885",
        "99999999999.999",
        "1000000000.5",
        ".0000123456",
        "-0.000000012",
        " 1.5E+300 ",
        "+12345678",
        "0.00000000",
        "120000000000000000",
        "100000000000000000000000000000000000000001",
        "-0.000000000000000000000000000000000000000305",
        "98765432109876543210.0123456789e-7",
        "1234567890123456789012345678901234567890123456789012345678901234567890",
        "4.0799999999999999999999999E+76",
        "5e0",
        "7.",
        "000000000000000000000012.5E+0003",
    };
    const QFontMetrics metrics(QApplication::font());
    for (const QString& figure : figures) {
        for (int room = 0; room <= 75; ++room) {
            const auto characters = [room](const QString& t) { return t.size() <= room; };
            EXPECT_EQ(FigureThatFits(figure, characters), FigureTryingEveryLength(figure, characters))
                << figure.toStdString() << " in " << room << " characters";
        }
        for (int room = 0; room <= 420; room += 3) {
            const auto pixels = [&](const QString& t) { return metrics.horizontalAdvance(t) <= room; };
            EXPECT_EQ(FigureThatFits(figure, pixels), FigureTryingEveryLength(figure, pixels))
                << figure.toStdString() << " in " << room << " pixels";
        }
    }
}

// An exponent beyond any whole-number type keeps its value: the figure is shown with its own power of ten,
// moved by where its first digit stands.
TEST(FigureThatFits, AnExponentOfAnyLengthKeepsItsValue) {
    const struct {
        const char* text;
        int room;  // characters
        const char* shown;
    } cases[] = {
        {"000012.5e99999999999999999999", 28, "1.25E+100000000000000000000"},
        {"-0.0000125e-99999999999999999999", 31, "-1.25E-100000000000000000004"},
        {"9999.9e+0000000000000000000000000000000000000000000000001", 20, "9.9999E+04"},
        {"0.001e123456789012345678901234567890", 35, "1E+123456789012345678901234567887"},
        {"9e99999999999999999999", 10, "9E+99999999999999999999"},  // nothing fits: the shortest form
    };
    for (const auto& c : cases) {
        const auto fits = [&c](const QString& t) { return t.size() <= c.room; };
        EXPECT_EQ(FigureThatFits(c.text, fits).toStdString(), c.shown) << c.text;
    }
}

constexpr qsizetype kMillion = 1048576;

QString Repeated(char c, qsizetype n) { return QString(n, QChar(c)); }

// Only forms about as long as the one shown are measured: a million-digit figure in a room of 20 characters
// costs a few hundred characters of measuring, not the figure's length over and over. (Past that, every form
// fits, which ends a search at once and shows in what it found.)
TEST(FigureThatFits, MeasuresOnlyFormsAboutAsLongAsTheOneShown) {
    const QString figure = Repeated('7', kMillion) + ".25";
    constexpr qsizetype kMeasuredAtMost = 16 * 20;
    qsizetype measured = 0;
    const auto fits = [&](const QString& t) {
        if (t != figure) measured += t.size();
        return t.size() <= 20 || measured > kMeasuredAtMost;
    };
    EXPECT_EQ(FigureThatFits(figure, fits).toStdString(),
              ("7." + Repeated('7', 9) + "E+1048575").toStdString());
    EXPECT_LE(measured, kMeasuredAtMost);
}

// A figure is read in one pass, as the pattern it was matched by before reads it.
TEST(IsFigureText, ReadsAsThePatternOfAFigure) {
    static const QRegularExpression pattern(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$)");
    const std::vector<QString> texts = {
        "12.5",
        "-.003",
        "+5.",
        ".",
        "-",
        "",
        " ",
        "1.5E+10",
        "1e",
        "1e+",
        "1e5e5",
        "1.2.3",
        "--5",
        "+-5",
        "\t\v\f\r\n 7 \n",
        "5\u00a0",
        "\u00a05",
        "\u0663",
        "1 2",
        "1-2",
        "e5",
        ".e5",
        "5.e5",
        "0x10",
        "1,5",
        "12345678901234567890x",
        "\u2028"
        "5",
        "5E-0",
    };
    for (const QString& t : texts) EXPECT_EQ(IsFigureText(t), pattern.match(t).hasMatch()) << t.toStdString();
}

// Far beyond what trying every length could do in a day, and a few seconds' margin over what the sanitizers
// need for a million characters.
constexpr qint64 kAtOnceMs = 10000;

// A million-digit figure in a display grid's cell, in a figure label and in a sheet's cell: each shows the
// figure by its first digits in E notation, the tip the figure's beginning and length, and each paints.
TEST(LongFigures, AMillionDigitsPaintAtOnceInACellALabelAndASheet) {
    const QString figure = "-" + Repeated('7', kMillion) + ".5";
    const QString text = Repeated('7', kMillion) + "x";  // no figure
    const QString tiny = "0." + Repeated('0', kMillion) + "31";
    QElapsedTimer clock;
    clock.start();

    DisplayGrid grid;
    grid.SetRows(3);
    grid.SetCols(1);
    grid.SetColWidth(0, 1800);  // 120 pixels
    grid.SetColAlignment(0, 1);
    grid.resize(200, 100);
    grid.SetTextMatrix(0, 0, figure);
    grid.SetTextMatrix(1, 0, text);
    grid.SetTextMatrix(2, 0, tiny);
    const QStyleOptionViewItem shownFigure = grid.CellOption(0, 0);
    EXPECT_TRUE(shownFigure.text.startsWith("-7.77")) << shownFigure.text.toStdString();
    EXPECT_TRUE(shownFigure.text.endsWith("E+1048575")) << shownFigure.text.toStdString();
    const QStyleOptionViewItem shownText = grid.CellOption(1, 0);
    EXPECT_TRUE(shownText.displayAlignment & Qt::AlignLeft) << "a text too wide shows from its first letter";
    EXPECT_LT(shownText.text.size(), 1000) << "the style is given no more of the text than the cell shows";
    EXPECT_TRUE(text.startsWith(shownText.text));
    EXPECT_EQ(grid.CellOption(2, 0).text, "3.1E-1048577");
    EXPECT_EQ(grid.TextMatrix(0, 0), figure) << "the cell keeps the whole figure";
    EXPECT_FALSE(grid.grab().isNull());

    QLabel label;
    label.resize(120, 20);
    SetFigureText(&label, figure);
    EXPECT_TRUE(label.text().startsWith("-7.77")) << label.text().toStdString();
    EXPECT_TRUE(label.text().endsWith("E+1048575")) << label.text().toStdString();
    EXPECT_EQ(label.toolTip(), "-" + Repeated('7', 31) + "...[1048579 characters]");
    EXPECT_FALSE(label.grab().isNull());

    QTableWidget sheet(1, 1);
    UseGridCells(&sheet);
    sheet.setColumnWidth(0, 120);
    sheet.setItem(0, 0, new QTableWidgetItem(figure));
    EXPECT_TRUE(GridCellOption(&sheet, 0, 0, 120, 20).text.endsWith("E+1048575"));
    EXPECT_FALSE(sheet.grab().isNull());

    EXPECT_LT(clock.elapsed(), kAtOnceMs);
}

// A number box, a grid's edit box and a sheet's cell take a paste whole or not at all: a line edit's own
// limit of 32767 characters would cut a longer one to another number (forty thousand zeros after the point
// and a 1 read as 0). A figure of the longest length a box takes goes in whole; one longer is refused whole,
// the box keeping what it held.
TEST(LongFigures, APasteGoesIntoANumberBoxWholeOrNotAtAll) {
    const QString tiny = "0." + Repeated('0', static_cast<qsizetype>(kLongestBoxText) - 3) + "1";
    const QString tinier = "0." + Repeated('0', 40000) + "1";
    const auto digitsAndPoint = [](const TextAroundKey&, int key) {
        return (key >= '0' && key <= '9') || key == '.';
    };
    QElapsedTimer clock;
    clock.start();

    QLineEdit box;
    KeepInsertionsToKeyRule(&box, BoxHolds::Number("Smallest value"), digitsAndPoint);
    box.insert(tiny);
    EXPECT_EQ(box.text(), tiny);
    box.selectAll();
    box.insert(tinier);
    EXPECT_EQ(box.text(), tiny) << "refused whole, never cut";

    QWidget screen;
    GridEditBox* cell = NewGridEditBox(&screen, BoxHolds::Number("The result"), digitsAndPoint);
    cell->insert(tiny);
    EXPECT_EQ(cell->text(), tiny);
    cell->insert(tinier);
    EXPECT_EQ(cell->text(), tiny);

    QLineEdit name;
    KeepInsertionsToKeyRule(&name, BoxHolds::Text(), digitsAndPoint);
    name.insert(tinier);
    EXPECT_EQ(name.text(), "") << "a text box alike";

    PasteGrid sheet;
    sheet.SetRows(1);
    sheet.SetCols(1);
    sheet.setCurrentCell(0, 0);
    sheet.edit(sheet.model()->index(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(sheet.indexWidget(sheet.model()->index(0, 0)));
    ASSERT_NE(editor, nullptr);
    for (const QString& pasted : {tinier, tiny}) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    }
    sheet.CommitEdit();
    sheet.SetTargetCell(0, 0);
    EXPECT_EQ(sheet.Value(), tiny);

    EXPECT_LT(clock.elapsed(), kAtOnceMs);
}

// A box that no key rule holds (the loss, capability and variation screens' boxes, read as numbers when their
// screen computes) is held as it is shown: "1" and 40,000 zeros with "e-40000" pasted is refused whole, not
// cut at 32767 characters to a number of another size, and so is it in a text box; one whose screen sets a
// length keeps that.
TEST(LongFigures, ABoxNoRuleHoldsRefusesWholeAPasteLongerThanItTakesOnceShown) {
    const QString one = "1" + Repeated('0', 40000) + "e-40000";
    const QString longest = "1" + Repeated('0', static_cast<qsizetype>(kLongestBoxText) - 8) + "e-32759";
    QWidget screen;
    auto* plain = new QLineEdit(&screen);
    auto* name = new QLineEdit(&screen);
    KeepInsertionsToKeyRule(name, BoxHolds::Text(), [](const TextAroundKey&, int) { return true; });
    auto* initials = new QLineEdit(&screen);
    initials->setMaxLength(10);
    screen.show();
    for (QLineEdit* box : {plain, name}) {
        QApplication::clipboard()->setText(one);
        box->paste();
        EXPECT_EQ(box->text(), "");
        QApplication::clipboard()->setText(longest);
        box->paste();
        EXPECT_EQ(box->text(), longest);
    }
    EXPECT_EQ(initials->maxLength(), 10);
}

}  // namespace
}  // namespace kv
