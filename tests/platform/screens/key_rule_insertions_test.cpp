// A box held to a key rule judges an insertion of many characters as it judges them put in one at a time,
// each on the text as it then stands: the text the rule sees, kept as the insertion goes in, is the text the
// box holds. A table of insertions (digits, points, signs, exponents, blanks, letters, characters beyond
// the keyboard's) at the start, in the middle, at the end and over a selection, into boxes of each kind of
// rule: number boxes taking an insertion whole or refusing it whole, text boxes dropping what they refuse,
// rules judging the whole text or told where each character goes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/screens/Op01ConfLev.h"
#include "design/auto/auto_entry.h"
#include "design/factor_levels.h"
#include "dynamic/dynamic_setup.h"
#include "oec/evaluation.h"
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

// Whether a box, which sees the text before an edit and after it, finds the edit where it was made, so that
// its rule judges the characters where they went.
bool SeenWhereMade(const QString& was, qsizetype at, qsizetype replaced, const QString& inserted) {
    const auto [head, tail] = EditBetween(was, was.left(at) + inserted + was.mid(at + replaced));
    return head == at && tail == was.size() - at - replaced;
}

using KeyRuleInsertions = test::ScreenTest;

TEST_F(KeyRuleInsertions, AnInsertionIsJudgedAsItsCharactersPutInOneAtATime) {
    const auto number = [](KeyRule rule) {
        return [rule](QWidget* screen) {
            auto* box = new QLineEdit(screen);
            KeepInsertionsToKeyRule(box, BoxHolds::Number("The value"), rule);
            return box;
        };
    };
    const std::vector<BoxKind> kinds = {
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
    const QString seeds[] = {"", "12", "1.5", "ab c", "  x  "};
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
                                  "1"};
    struct Place {
        const char* name;
        int start, length;  // of the selection the insertion replaces; -1: the end of the seed
    };
    const Place places[] = {{"start", 0, 0}, {"middle", 1, 0}, {"end", -1, 0}, {"over the seed", 0, -1}};

    for (const BoxKind& kind : kinds)
        for (const QString& seed : seeds)
            for (const Place& place : places)
                for (const QString& inserted : insertions) {
                    const int start = place.start < 0 ? static_cast<int>(seed.size())
                                                      : std::min(place.start, static_cast<int>(seed.size()));
                    const int length =
                        place.length < 0 ? static_cast<int>(seed.size()) - start : place.length;
                    // Where a road would see the edit elsewhere, it is no measure of the rule.
                    if (!SeenWhereMade(seed, start, length, inserted)) continue;
                    SCOPED_TRACE(std::string(kind.name) + ": \"" + inserted.toStdString() + "\" into \"" +
                                 seed.toStdString() + "\" at the " + place.name);
                    QWidget screen;
                    const auto placed = [&] {
                        QLineEdit* box = kind.make(&screen);
                        box->setText(seed);
                        box->setSelection(start, length);
                        if (length == 0) box->setCursorPosition(start);
                        return box;
                    };
                    QLineEdit* whole = placed();
                    whole->insert(inserted);
                    const QString wholly = whole->text();

                    QLineEdit* single = placed();
                    bool allTaken = true, seen = true;
                    for (const QString& piece : Pieces(inserted)) {
                        const QString before = single->text();
                        const int at =
                            single->hasSelectedText() ? single->selectionStart() : single->cursorPosition();
                        seen = seen && SeenWhereMade(before, at, single->selectedText().size(), piece);
                        single->insert(piece);
                        allTaken = allTaken && single->text() != before;
                    }
                    if (!seen) continue;
                    if (NumberBoxName(whole).empty())
                        EXPECT_EQ(wholly.toStdString(), single->text().toStdString()) << "kept otherwise";
                    else
                        EXPECT_EQ(wholly.toStdString(), (allTaken ? single->text() : seed).toStdString())
                            << "a number box takes an insertion whole or refuses it whole";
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
