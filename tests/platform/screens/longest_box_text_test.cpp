// A box takes a text up to the longest a box takes whole and refuses whole, at once, an edit that would make
// its text longer, by every road text comes in: the paste keys, the box's menu, a drop, an input method, a
// paste by code and a typed key. Every kind of box: one no rule holds, a number box, a text box, a grid's
// edit box, one that hands pasted blocks to its grid, a sheet's cell editor, an editable list's box and a box
// of lines. Nothing of the text goes in (the box is never laid out for it), the box keeps what it held, and
// its note names it and the length.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/key_text.h"
#include "platform/qt/paste_grid.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"
#include "support/screen_test.h"

namespace kv {
namespace {

constexpr auto kLongest = static_cast<qsizetype>(kLongestBoxText);
// Generous for the sanitizers: a text laid out even once takes longer.
constexpr qint64 kAtOnceMs = 5000;

// A million characters as a sheet or a document copies them: tabs and line breaks among digits.
QString MillionWithBreaks() {
    const QString piece = "1234567\t89\r\n";
    QString text;
    text.reserve(1000000);
    while (text.size() + piece.size() <= 1000000) text += piece;
    return text + QString(1000000 - text.size(), '5');
}

bool Digit(const TextAroundKey&, int key) { return key >= '0' && key <= '9'; }
bool Printable(const TextAroundKey&, int key) { return key >= 32 && key != 127; }

// A box of each kind, placed on `screen` (shown), holding "12" with the caret after the 1; `text` reads it.
struct Kind {
    const char* name;
    std::function<QWidget*(QWidget* screen)> make;
    // A paste there goes to its grid as a block: its road is tried with one cell of a million characters.
    bool blocks = false;
};

QString TextOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
    return static_cast<const QPlainTextEdit*>(box)->toPlainText();
}

bool ModifiedOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->isModified();
    return static_cast<const QPlainTextEdit*>(box)->document()->isModified();
}

QLineEdit* Line(QLineEdit* box) {
    box->setText("12");
    box->setCursorPosition(1);
    return box;
}

std::vector<Kind> Kinds() {
    return {
        {"a box no rule holds", [](QWidget* screen) { return Line(new QLineEdit(screen)); }},
        {"a number box",
         [](QWidget* screen) {
             auto* box = new QLineEdit(screen);
             KeepInsertionsToKeyRule(box, BoxHolds::Number("Smallest value"), Digit);
             return Line(box);
         }},
        {"a text box",
         [](QWidget* screen) {
             auto* box = new QLineEdit(screen);
             KeepInsertionsToKeyRule(box, BoxHolds::Text(), Printable);
             return Line(box);
         }},
        {"a grid's edit box",
         [](QWidget* screen) {
             GridEditBox* box = NewGridEditBox(screen, BoxHolds::Number("The result"), Digit);
             box->show();
             return Line(box);
         }},
        {"a grid's edit box handing blocks to its grid",
         [](QWidget* screen) {
             GridEditBox* box = NewGridEditBox(screen, BoxHolds::Number("The result"), Digit);
             PasteBlocksIntoGrid(box, [](const QString&) { ADD_FAILURE() << "a cell went to the grid"; });
             box->show();
             return Line(box);
         },
         true},
        {"a sheet's cell editor",
         [](QWidget* screen) -> QWidget* {
             auto* sheet = new PasteGrid(screen);
             sheet->SetRows(2);
             sheet->SetCols(2);
             sheet->SetTargetCell(0, 0);
             sheet->SetValue("12");
             sheet->setCurrentCell(0, 0);
             sheet->edit(sheet->model()->index(0, 0));
             auto* editor = qobject_cast<QLineEdit*>(sheet->indexWidget(sheet->model()->index(0, 0)));
             if (editor) editor->setCursorPosition(1);
             return editor;
         },
         true},
        {"an editable list's box",
         [](QWidget* screen) {
             auto* list = new QComboBox(screen);
             list->setEditable(true);
             return Line(list->lineEdit());
         }},
        {"a box of lines",
         [](QWidget* screen) {
             auto* box = new QPlainTextEdit(screen);
             box->setPlainText("12");
             QTextCursor at = box->textCursor();
             at.setPosition(1);
             box->setTextCursor(at);
             return box;
         }},
    };
}

// What puts a text into a box.
struct Road {
    const char* name;
    std::function<void(QWidget* box, const QString& text)> put;
    bool lineEditsOnly = false;
};

// The widget that takes a box's mouse: a box of lines' viewport.
QWidget* MouseTarget(QWidget* box) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) return lines->viewport();
    return box;
}

std::vector<Road> Roads() {
    return {
        {"Ctrl+V",
         [](QWidget* box, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](QWidget* box, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the box's menu",
         [](QWidget* box, const QString& text) {
             QApplication::clipboard()->setText(text);
             test::PasteByMenu(MouseTarget(box));
         }},
        {"a drop",
         [](QWidget* box, const QString& text) {
             QMimeData data;
             data.setText(text);
             QWidget* target = MouseTarget(box);
             // A drop comes to the box a drag entered.
             QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(target, &enter);
             QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(target, &drop);
         }},
        {"an input method",
         [](QWidget* box, const QString& text) {
             QInputMethodEvent typed;
             typed.setCommitString(text);
             QApplication::sendEvent(box, &typed);
         }},
        {"a paste by code",
         [](QWidget* box, const QString& text) {
             QApplication::clipboard()->setText(text);
             static_cast<QLineEdit*>(box)->paste();
         },
         true},
    };
}

using LongestBoxText = test::ScreenTest;

TEST_F(LongestBoxText, EveryKindOfBoxRefusesWholeByEveryRoadATextLongerThanItTakes) {
    const QString million = MillionWithBreaks();
    const QString cell(1000000, '7');  // one cell: a block goes to its grid, to be judged cell by cell
    for (const Kind& kind : Kinds())
        for (const Road& road : Roads()) {
            SCOPED_TRACE(std::string(kind.name) + ", by " + road.name);
            QWidget screen;
            screen.resize(400, 200);
            QWidget* box = kind.make(&screen);
            ASSERT_NE(box, nullptr);
            if (road.lineEditsOnly && !qobject_cast<QLineEdit*>(box)) continue;
            screen.show();
            box->setFocus();
            Pump();
            const QString& text = kind.blocks ? cell : million;
            const bool modified = ModifiedOf(box);

            QElapsedTimer clock;
            clock.start();
            road.put(box, text);
            EXPECT_LT(clock.elapsed(), kAtOnceMs) << "the refusal took " << clock.elapsed() << " ms";
            EXPECT_EQ(TextOf(box), "12") << "nothing of it goes in, and the box keeps what it held";
            EXPECT_EQ(ModifiedOf(box), modified);
            const QLabel* note = RefusedKeyNote(box);
            ASSERT_NE(note, nullptr) << "refused unseen";
            EXPECT_NE(note->text().toStdString().find(TooLongPasteText("", 2 + text.size()).substr(20)),
                      std::string::npos)
                << note->text().toStdString();
            EXPECT_FALSE(screen.grab().isNull());
        }
}

// A text of the longest length goes in whole, by a paste or key by key; one more key is refused, named; a
// text set longer by code is kept whole and may be shortened, never lengthened.
TEST_F(LongestBoxText, ATextOfTheLongestLengthIsTakenAndOneKeyMoreIsRefused) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        QWidget screen;
        screen.resize(400, 200);
        QWidget* box = kind.make(&screen);
        ASSERT_NE(box, nullptr);
        screen.show();
        box->setFocus();
        Pump();
        auto* line = qobject_cast<QLineEdit*>(box);
        auto* lines = qobject_cast<QPlainTextEdit*>(box);
        const auto selectAll = [&] { line ? line->selectAll() : lines->selectAll(); };

        const QString longest(kLongest, '1');
        QApplication::clipboard()->setText(longest);
        selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(TextOf(box), longest) << "the longest text goes in whole";

        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_1);
        EXPECT_EQ(TextOf(box), longest) << "one key more";
        const QLabel* note = RefusedKeyNote(box);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text().toStdString(), KeyRefusedText('1', TooLongKeyReason()));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(TextOf(box).size(), kLongest - 1);
        QTest::keyClick(box, Qt::Key_2);
        EXPECT_EQ(TextOf(box), QString(kLongest - 1, '1') + "2") << "a key within the length";

        // A text set by code is the program's: kept whole, however long.
        const QString longer(kLongest + 10, '3');
        line ? line->setText(longer) : lines->setPlainText(longer);
        EXPECT_EQ(TextOf(box), longer);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(TextOf(box).size(), longer.size() - 1) << "shortened";
        QTest::keyClick(box, Qt::Key_3);
        QTest::keyClick(box, Qt::Key_3);
        EXPECT_EQ(TextOf(box).size(), longer.size() - 1) << "never lengthened past the longest";
    }
}

}  // namespace
}  // namespace kv
