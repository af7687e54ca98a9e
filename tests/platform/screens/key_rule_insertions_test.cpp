// A box held to a key rule judges an insertion of many characters as it judges them put in one at a time,
// each on the text as it then stands: the text the rule sees, kept as the insertion goes in, is the text the
// box holds, and the insertion goes in at the caret or over the selection, wherever the texts before and
// after it happen to match. A table of insertions (digits, points, signs, exponents, blanks, letters,
// characters beyond the keyboard's) at the start, in the middle, at the end and over a selection, into boxes
// of each kind of rule: number boxes taking an insertion whole or refusing it whole, text boxes dropping what
// they refuse, rules judging the whole text or told where each character goes; and random pastes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "analysis/screens/Op01ConfLev.h"
#include "design/auto/auto_entry.h"
#include "design/factor_levels.h"
#include "dynamic/dynamic_setup.h"
#include "oec/evaluation.h"
#include "platform/qt/controls.h"
#include "platform/qt/typed_box.h"
#include "results/results_grid.h"
#include "support/screen_test.h"

namespace kv {
namespace {

// A box of each kind, made afresh for every insertion.
struct BoxKind {
    const char* name;
    std::function<QLineEdit*(QWidget* screen)> make;
};

// The pieces of a text a box puts to its rule one at a time: a character, or an emoji's two halves.
std::vector<QString> Pieces(const QString& text) {
    std::vector<QString> pieces;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        pieces.push_back(text.mid(i, n));
        i += n - 1;
    }
    return pieces;
}

// A box of each kind of rule.
std::vector<BoxKind> Kinds() {
    const auto number = [](KeyRule rule) {
        return [rule](QWidget* screen) {
            auto* box = new QLineEdit(screen);
            KeepInsertionsToKeyRule(box, BoxHolds::Number("The value"), rule);
            return box;
        };
    };
    return {
        {"results cell",
         [](QWidget* screen) {
             return NewGridEditBox(screen, BoxHolds::Number("The result"), ResultKeyAllowed);
         }},
        {"dummy-data bound", number(EntryKeyAllowed)},
        {"signal level", number(SignalValueKeyAccepted)},
        {"confidence level",
         [](QWidget*) {
             Op01ConfLev& d = Forms::Get<Op01ConfLev>();
             d.Load();
             return static_cast<QLineEdit*>(d.Text1);
         }},
        {"criteria value",
         [](QWidget* screen) {
             return NewPlacedGridEditBox(
                 screen, BoxHolds::Number("The value"),
                 [](const TextAroundKey& t, int key) { return EditKeyAccepted(kWorstCol, t, key); });
         }},
        {"factor grid cell (width 9, the whole text)",
         [](QWidget* screen) {
             return NewGridEditBox(screen, BoxHolds::Text(), [](const TextAroundKey& t, int key) {
                 return FactorKeyAccepted(t, key, 9);
             });
         }},
        {"automatic design entry (limit 9, the whole text)",
         [](QWidget* screen) {
             auto* box = new QLineEdit(screen);
             KeepInsertionsToKeyRule(box, BoxHolds::Text(), [](const TextAroundKey& t, int key) {
                 return key >= 32 && key != 127 && AutoEntryKeyAccepted(t, key, 9);
             });
             return box;
         }},
        {"project description (placed)",
         [](QWidget* screen) {
             auto* box = new QLineEdit(screen);
             KeepInsertionsToPlacedKeyRule(box, BoxHolds::Text(), [](const TextAroundKey& t, int key) {
                 return key >= 32 && key != 127 && CommentKeyAccepted(t, key);
             });
             return box;
         }},
        {"signal description (placed, width 30)",
         [](QWidget* screen) {
             auto* box = new QLineEdit(screen);
             KeepInsertionsToPlacedKeyRule(box, BoxHolds::Text(), DescriptionKeyAccepted);
             return box;
         }},
        {"criteria description (placed, width 19)",
         [](QWidget* screen) {
             return NewPlacedGridEditBox(screen, BoxHolds::Text(), [](const TextAroundKey& t, int key) {
                 return EditKeyAccepted(kDescCol, t, key);
             });
         }},
    };
}

// The box of `kind`, holding `seed` with [start, start + length) selected (the caret at `start` when
// nothing is).
QLineEdit* Placed(const BoxKind& kind, QWidget* screen, const QString& seed, int start, int length) {
    QLineEdit* box = kind.make(screen);
    box->setText(seed);
    box->setSelection(start, length);
    if (length == 0) box->setCursorPosition(start);
    return box;
}

// Puts `inserted` into a box of `kind` placed so, whole and one character at a time: the box keeps the same,
// or, holding a number, refuses the whole of what it would not take every character of.
void ExpectInsertedAsOneAtATime(const BoxKind& kind, const QString& seed, int start, int length,
                                const QString& inserted) {
    QWidget screen;
    QLineEdit* whole = Placed(kind, &screen, seed, start, length);
    whole->insert(inserted);
    const QString wholly = whole->text();

    QLineEdit* single = Placed(kind, &screen, seed, start, length);
    bool allTaken = true;
    for (const QString& piece : Pieces(inserted)) {
        // A refusal is heard, though the text may read the same (a piece put over itself).
        const int beeps = ScreenBeepCount();
        single->insert(piece);
        allTaken = allTaken && ScreenBeepCount() == beeps;
    }
    if (NumberBoxName(whole).empty())
        EXPECT_EQ(wholly.toStdString(), single->text().toStdString()) << "kept otherwise";
    else
        EXPECT_EQ(wholly.toStdString(), (allTaken ? single->text() : seed).toStdString())
            << "a number box takes an insertion whole or refuses it whole";
}

using KeyRuleInsertions = test::ScreenTest;

TEST_F(KeyRuleInsertions, AnInsertionIsJudgedAsItsCharactersPutInOneAtATime) {
    const QString seeds[] = {"", "12", "1.5", "ab c", "  x  ", "..3", "1e5"};
    const QString insertions[] = {"123",
                                  "1.5",
                                  "-1.5",
                                  "1e5",
                                  "1e5e",
                                  "1.2.3",
                                  "  12",
                                  " a b ",
                                  "x,y",
                                  "abcdefghijkl",
                                  "e1",
                                  "12 ",
                                  "\xC3\xA9\xE2\x9C\x93",
                                  "\xF0\x9F\x98\x80"
                                  "1",
                                  ".6463*347",
                                  "5e"};
    struct Place {
        const char* name;
        int start, length;  // of the selection the insertion replaces; -1: the end of the seed
    };
    const Place places[] = {{"start", 0, 0}, {"middle", 1, 0}, {"end", -1, 0}, {"over the seed", 0, -1}};

    for (const BoxKind& kind : Kinds())
        for (const QString& seed : seeds)
            for (const Place& place : places)
                for (const QString& inserted : insertions) {
                    const int start = place.start < 0 ? static_cast<int>(seed.size())
                                                      : std::min(place.start, static_cast<int>(seed.size()));
                    const int length =
                        place.length < 0 ? static_cast<int>(seed.size()) - start : place.length;
                    SCOPED_TRACE(std::string(kind.name) + ": \"" + inserted.toStdString() + "\" into \"" +
                                 seed.toStdString() + "\" at the " + place.name);
                    ExpectInsertedAsOneAtATime(kind, seed, start, length, inserted);
                }
    Forms::Unload<Op01ConfLev>();
}

// A paste goes in at the caret, though the texts before and after it share a longer head: a level cell of
// nine characters holding "..3", the caret after the first point, takes ".6463*347" pasted as it takes the
// keys typed one at a time ("..6463*.3"), not as "..6463*33"; the same over a selection.
TEST_F(KeyRuleInsertions, APasteGoesInAtTheCaretWhereverTheTextsMatch) {
    const struct {
        const char* seed;
        int start, length;
        const char* pasted;
        const char* held;
    } cases[] = {
        {"..3", 1, 0, ".6463*347", "..6463*.3"},
        {"..3", 1, 1, ".6463*347", "..6463*33"},  // over the second point
        {"12.12", 3, 0, "12.1xyzw", "12.12.112"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pasted) + " into \"" + c.seed + "\" at " + std::to_string(c.start));
        QWidget screen;
        GridEditBox* cell = NewGridEditBox(&screen, BoxHolds::Text(), [](const TextAroundKey& t, int key) {
            return FactorKeyAccepted(t, key, 9);
        });
        screen.show();
        cell->show();
        cell->setFocus();
        cell->setText(c.seed);
        cell->setSelection(c.start, c.length);
        if (c.length == 0) cell->setCursorPosition(c.start);
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(cell->text().toStdString(), c.held);

        cell->setText(c.seed);
        cell->setSelection(c.start, c.length);
        if (c.length == 0) cell->setCursorPosition(c.start);
        QTest::keyClicks(cell, c.pasted);
        EXPECT_EQ(cell->text().toStdString(), c.held) << "typed key by key";
    }
}

// Random pastes into boxes of every kind, random texts before them, at a random caret or over a random
// selection, from characters the rules weigh (digits, points, signs, exponents, blanks, letters): each
// kept as its characters put in one at a time.
TEST_F(KeyRuleInsertions, RandomPastesAreKeptAsTheirCharactersOneAtATime) {
    std::mt19937 random(20240585);  // fixed, so that a failure comes back
    const QString alphabet = "0123456789..--+ee  ab*,";
    const auto text = [&](int least, int most) {
        QString t;
        for (int n = std::uniform_int_distribution<int>(least, most)(random); n > 0; --n)
            t += alphabet[std::uniform_int_distribution<qsizetype>(0, alphabet.size() - 1)(random)];
        return t;
    };
    const std::vector<BoxKind> kinds = Kinds();
    for (int i = 0; i < 2000; ++i) {
        const BoxKind& kind = kinds[std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(random)];
        const QString seed = text(0, 8);
        const QString pasted = text(1, 10);
        const int start = std::uniform_int_distribution<int>(0, static_cast<int>(seed.size()))(random);
        const int length =
            std::uniform_int_distribution<int>(0, static_cast<int>(seed.size()) - start)(random);
        SCOPED_TRACE(std::string(kind.name) + ": \"" + pasted.toStdString() + "\" into \"" +
                     seed.toStdString() + "\" over [" + std::to_string(start) + ", " +
                     std::to_string(start + length) + ")");
        ExpectInsertedAsOneAtATime(kind, seed, start, length, pasted);
        if (HasFailure()) break;
    }
    Forms::Unload<Op01ConfLev>();
}

// A rule told nothing of the place judges each character at the end of the whole text, one told the place
// judges it there: a blank pasted in front of "ab" is a blank after a text to the first (the factor grid's
// cells, judged so since they were), and a blank at the start of a text to the second.
TEST_F(KeyRuleInsertions, ARuleToldNothingOfThePlaceJudgesAtTheEndOfTheWholeText) {
    const auto rule = [](const TextAroundKey& t, int key) { return FactorKeyAccepted(t, key, 9); };
    QLineEdit whole, placed;
    KeepInsertionsToKeyRule(&whole, BoxHolds::Text(), rule);
    KeepInsertionsToPlacedKeyRule(&placed, BoxHolds::Text(), rule);
    for (QLineEdit* box : {&whole, &placed}) {
        box->setText("ab");
        box->setCursorPosition(0);
        box->insert(" x");
    }
    EXPECT_EQ(whole.text(), " xab");
    EXPECT_EQ(placed.text(), "xab");
}

}  // namespace
}  // namespace kv
