/*
 * Places the entered factors on the columns of the chosen inner array. PlaceAutoDesign turns the
 * design number into a layout, and Place writes names and column codes through Layout.
 * FillAutoLevels then reads the codes back to copy level texts or set markers, so it must run
 * after the placement. Each code packs two things into one float, the kind of placement before the
 * point and the factor's entry behind it. SetAutoColumnOrder has to fill the fixed tables before a
 * two-level layout or the interaction choice uses them.
 */
#include "design/auto/auto_placement.h"

#include <cmath>
#include <initializer_list>

#include "design/factor_levels.h"
#include "design/interactions.h"

namespace kv {
namespace {

// Builds one layout. Factors are named by group and number: A(i) the i-th two-level factor, B(j) the j-th
// three-level, C(k) the k-th four-level one.
class Layout {
  public:
    Layout(ExperimentRecord& r, const AutoDesignState& a) : r_(r), a_(a) {}

    int F2() const { return a_.AutoCount2; }
    int F3() const { return a_.AutoCount3; }
    int F4() const { return a_.AutoCount4; }
    int A(int i) const { return i; }
    // Entries run on across the groups: with two two-level factors AutoOffset3 is 2, so B(1) is
    // entry 3.
    int B(int j) const { return a_.AutoOffset3 + j; }
    int C(int k) const { return a_.AutoOffset4 + k; }
    // The mixed factors (three- then four-level) in entry order, and the kind each takes on a built column.
    int Mixed(int m) const { return m <= F3() ? B(m) : C(m - F3()); }
    int MixedKind(int m) const { return m <= F3() ? kPlacedThreeInBuilt : kPlacedFourBuilt; }

    void Put(int entry, int column, int kind = kPlacedOwnLevels) {
        r_.FactorName(column) = a_.AutoFactorName(entry);
        // Entry 5 of kind 23 gives 23.05. Entries stay below 100, or the fraction would spill into
        // the kind. Level texts are left to FillAutoLevels.
        r_.AutoColumnCode(column) = static_cast<float>(kind) + static_cast<float>(entry) / 100.0f;
    }
    void Upgrade(std::initializer_list<int> columns) {
        // Only the code is set here; FillAutoLevels writes the "*UPGRADE*" name later.
        for (int c : columns) r_.AutoColumnCode(c) = kCodeUpgrade;
    }
    void ClearCodes() {
        for (int c = 1; c <= r_.NumColumns; ++c) r_.AutoColumnCode(c) = kCodeUnused;
    }
    // A1, A2, ... on the columns listed, as far as there are two-level factors.
    void TwoLevelOn(std::initializer_list<int> columns) {
        int i = 0;
        for (int c : columns) {
            if (++i > F2()) break;
            Put(A(i), c);
        }
    }
    // A factor on the first column of a built four-level column, the two others given up to it.
    void Built(int entry, int kind, int column) {
        Put(entry, column, kind);
        switch (column) {
            case 1:
                Upgrade({2, 3});
                break;
            case 4:
                Upgrade({8, 12});
                break;
            case 6:
                Upgrade({11, 13});
                break;
            case 7:
                Upgrade({9, 14});
                break;
            case 13:
                Upgrade({16, 29});
                break;
            default:
                break;
        }
    }

    void TwoLevelByOrder() {
        // Old codes must go first, or a column used by an earlier run would still read as holding
        // a factor.
        ClearCodes();
        int placed = 0;
        for (int i = 1; i <= F2(); ++i) {
            const int c = a_.AutoColumnOrder(i);
            // A two-level array has one column fewer than trials, so column numbers stay below
            // NumTrials.
            if (c < r_.NumTrials) {
                Put(A(i), c);
                ++placed;
            }
        }
        // Factors left over take interaction columns from the highest down. With 8 trials, 7
        // columns and 6 factors, the first four go on 1, 2, 4 and 7; the fifth takes
        // AutoInterColumn(7 - 4 + 1 - 1), column 6, and the sixth column 5.
        for (int i = 1; i <= F2() - placed; ++i) {
            const int c = a_.AutoInterColumn(r_.NumColumns - placed + 1 - i);
            if (c < r_.NumTrials) Put(A(placed + i), c);
        }
    }
    int Order(int i) const { return a_.AutoColumnOrder(i); }
    // Marks the columns given up by built columns 1, 4, 6 and 7, and also 5, 10 and 15. It
    // overwrites codes, so two-level factors must be put down after it.
    void L16UpgradeFrame() { Upgrade({2, 3, 8, 12, 11, 13, 9, 14, 5, 10, 15}); }
    void TwoLevelOnFreeColumns() {
        int k = 0;
        // The code is tested first, so k counts free columns only and A(k) moves on just when one
        // is found.
        for (int c = 1; c <= 31; ++c)
            if (r_.AutoColumnCode(c) == kCodeUnused && ++k <= F2()) Put(A(k), c);
    }

  private:
    ExperimentRecord& r_;
    const AutoDesignState& a_;
};

// The layout of each design number.
void Place(Layout& p, int design) {
    switch (design) {
        case 1:
            for (int i = 1; i <= p.F2(); ++i) p.Put(p.A(i), p.Order(i));
            break;
        case 2:
        case 10:
            for (int i = 1; i <= p.F2(); ++i) p.Put(p.A(i), i);
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 15:
        case 16:
        case 17:
        case 21:
        case 31:
        case 60:
            p.TwoLevelByOrder();
            break;
        case 8:
        case 9:
            // Columns 1 to 3 go to the built column, so the first two-level factor lands on column
            // 4.
            for (int i = 1; i <= p.F2(); ++i) p.Put(p.A(i), i + 3);
            if (design == 8)
                p.Built(p.C(1), kPlacedFourBuilt, 1);
            else
                p.Built(p.B(1), kPlacedThreeInBuilt, 1);
            break;
        case 12:
        case 22:
        case 26:
            for (int j = 1; j <= p.F3(); ++j) p.Put(p.B(j), j);
            break;
        case 13:
            for (int j = 1; j <= p.F3(); ++j) p.Put(p.B(j), j);
            // Kind 2 with entry 1 is stored as 2.01, marking a two-level factor in a three-level
            // column.
            p.Put(p.A(1), 4, kPlacedTwoInThree);
            break;
        case 14:
            for (int j = 1; j <= p.F3(); ++j) p.Put(p.B(j), j);
            p.Put(p.A(1), 3, kPlacedTwoInThree);
            p.Put(p.A(2), 4, kPlacedTwoInThree);
            break;
        case 18:
        case 19:
        case 20:
        case 201: {
            // Three mixed factors on the built columns 1, 4 and 7: four-level ones first.
            const int columns[] = {1, 4, 7};
            int m = 0;
            for (int k = 1; k <= p.F4(); ++k) p.Built(p.C(k), kPlacedFourBuilt, columns[m++]);
            for (int j = 1; j <= p.F3(); ++j) p.Built(p.B(j), kPlacedThreeInBuilt, columns[m++]);
            // These six are what the built columns 1, 4 and 7 leave of 15, once 2, 3, 8, 12, 9 and
            // 14 are given up.
            p.TwoLevelOn({5, 6, 10, 11, 13, 15});
            break;
        }
        case 23:
            for (int j = 1; j <= p.F3(); ++j) p.Put(p.B(j), j);
            p.Put(p.A(1), 4, kPlacedTwoInThree);
            break;
        case 24:
            p.Put(p.A(1), 1);
            p.Put(p.A(2), 2, kPlacedTwoInThree);
            for (int j = 1; j <= p.F3(); ++j) p.Put(p.B(j), j + 2);
            break;
        case 25:
            if (p.F2() == 1) p.Put(p.A(1), 1);
            // Three-level factors start at column 2 even when no two-level factor takes column 1.
            for (int j = 1; j <= p.F3(); ++j) p.Put(p.B(j), j + 1);
            break;
        case 27:
            for (int j = 1; j <= p.F3(); ++j) p.Put(p.B(j), j);
            for (int i = 1; i <= p.F2(); ++i) p.Put(p.A(i), p.F3() + i, kPlacedTwoInThree);
            break;
        case 28:
            for (int k = 1; k <= p.F4(); ++k) p.Put(p.C(k), k);
            break;
        case 29:
        case 35:
            for (int k = 1; k <= p.F4(); ++k) p.Put(p.C(k), k);
            for (int j = 1; j <= p.F3(); ++j) p.Put(p.B(j), p.F4() + j, kPlacedThreeInFour);
            break;
        case 30:
        case 61:
            // Column 1 is kept for a single two-level factor. With three four-level and two
            // three-level factors, columns 2 to 4 and then 5 and 6 are used.
            for (int k = 1; k <= p.F4(); ++k) p.Put(p.C(k), k + 1);
            for (int j = 1; j <= p.F3(); ++j) p.Put(p.B(j), p.F4() + 1 + j, kPlacedThreeInFour);
            if (p.F2() == 1) p.Put(p.A(1), 1);
            break;
        case 32:
        case 33: {
            // Free columns are found by their code, so a second run starts from a clean slate too.
            p.ClearCodes();
            const int positions[] = {1, 4, 7, 13};
            for (int k = 1; k <= p.F4() && k <= 4; ++k) p.Built(p.C(k), kPlacedFourBuilt, positions[k - 1]);
            // Three-level factors on the last positions, in order.
            const int first = 4 - p.F3();
            for (int j = 1; j <= p.F3(); ++j)
                if (first + j - 1 >= 0) p.Built(p.B(j), kPlacedThreeInBuilt, positions[first + j - 1]);
            p.TwoLevelOnFreeColumns();
            break;
        }
        case 36:
        case 37:
        case 38:
        case 39:
        case 40:
        case 43:
        case 44:
        case 45:
        case 46:
        case 47:
        case 48:
        case 49:
        case 50:
        case 51:
        case 52: {
            const int columns[] = {1, 4, 6, 7};
            // The first bound keeps the index inside the columns table, the second stops at the
            // last mixed factor.
            for (int m = 1; m <= 4 && m <= p.F3() + p.F4(); ++m)
                p.Put(p.Mixed(m), columns[m - 1], p.MixedKind(m));
            p.L16UpgradeFrame();
            p.TwoLevelOn({5, 10, 15});
            break;
        }
        case 41:
            p.Built(p.Mixed(1), p.MixedKind(1), 1);
            for (int i = 1; i <= p.F2(); ++i) p.Put(p.A(i), i + 3);
            break;
        case 42:
            p.Built(p.Mixed(1), p.MixedKind(1), 1);
            p.Built(p.Mixed(2), p.MixedKind(2), 4);
            // Built columns 1 and 4 use up 1, 2, 3, 4, 8 and 12, which leaves these nine of 15.
            p.TwoLevelOn({5, 6, 7, 9, 10, 11, 13, 14, 15});
            break;
        case 53:
        case 54:
        case 55:
        case 56:
        case 57:
        case 58:
        case 59: {
            const int columns[] = {1, 4, 6};
            for (int m = 1; m <= 3 && m <= p.F3() + p.F4(); ++m)
                p.Put(p.Mixed(m), columns[m - 1], p.MixedKind(m));
            p.L16UpgradeFrame();
            p.TwoLevelOn({5, 7, 9, 15});
            break;
        }
        default:
            break;
    }
}

}  // namespace

void SetAutoColumnOrder(AutoDesignState& a) {
    // The interaction of two of the first 16 columns never falls on another of those 16, so up to
    // 16 factors leave their pairwise interactions clear of main columns. The other 15 are the
    // interaction columns below, from highest to lowest.
    constexpr int16_t order[] = {1,  2,  4,  7,  8,  11, 13, 14, 16, 19, 21, 22, 25, 26, 28, 31,
                                 30, 29, 27, 24, 23, 20, 18, 17, 15, 12, 10, 9,  6,  5,  3};
    for (int i = 1; i <= 31; ++i) a.AutoColumnOrder(i) = order[i - 1];
    // Runs downwards from column 63 at position 32 to column 32 at position 63.
    for (int i = 32; i <= 63; ++i) a.AutoColumnOrder(i) = static_cast<int16_t>(95 - i);
    // Each row holds the interaction column, then its two source columns: {15, 7, 8} means 7 x 8
    // lies in 15.
    constexpr int16_t inter[15][3] = {{3, 1, 2},   {5, 1, 4},   {6, 2, 4},    {9, 1, 8},    {10, 2, 8},
                                      {12, 4, 8},  {15, 7, 8},  {17, 1, 16},  {18, 2, 16},  {20, 4, 16},
                                      {23, 7, 16}, {24, 8, 16}, {27, 11, 16}, {29, 13, 16}, {30, 14, 16}};
    for (int i = 1; i <= 15; ++i) {
        a.AutoInterColumn(i) = inter[i - 1][0];
        a.AutoInterPair(i, 1) = inter[i - 1][1];
        a.AutoInterPair(i, 2) = inter[i - 1][2];
    }
}

void PlaceAutoDesign(ExperimentRecord& r, const AutoDesignState& a) {
    const float d = r.DesignNumber;
    // 20.1 is the one design number with a fraction; every other is whole.
    const int design = d == 20.1f ? 201 : (d == std::floor(d) && d >= 0 && d <= 99 ? static_cast<int>(d) : 0);
    Layout layout(r, a);
    Place(layout, design);
}

int AutoCodeEntry(float code) {
    // 101, not 100: the stored fraction may lie just below entry / 100.
    const float fraction = code - std::floor(code);
    // As a float, 23.05 is about 23.049999: times 100 it would floor to 4, times 101 it gives 5.05
    // and so 5. Entry 63 gives 63.63, still 63.
    return static_cast<int>(std::floor(fraction * 101.0f));
}

std::string AutoInteractionColumnName(int first, int second) {
    // "INTER COLS 1 x  2" while it fits what the file keeps of a name, else a shorter form that keeps both
    // columns.
    return InteractionColumnName(std::to_string(first), " " + std::to_string(second));
}

// The column code is not touched; a caller that frees a column sets it as well, as
// OpenInteractionColumns does.
void MarkColumnUnused(ExperimentRecord& r, int column) {
    r.FactorName(column) = kUnusedColumnName;
    r.LevelDesc(column, 1) = "*UNUSED*";
    // The factor grid's own marker of a level without a description.
    for (int l = 2; l <= kMaxLevels; ++l) r.LevelDesc(column, l) = kNoLevelText;
}

void FillAutoLevels(ExperimentRecord& r, const AutoDesignState& a) {
    // Without a design there are no columns, and the loop below does nothing.
    if (r.DesignNumber == 0) r.NumColumns = 0;
    for (int c = 1; c <= r.NumColumns; ++c) {
        const float code = r.AutoColumnCode(c);
        // Factor codes start at 1.01, while the markers are the whole numbers 0, -1 and -2, which
        // a float holds exactly, so comparing with == works.
        if (code >= 1) {
            const int e = AutoCodeEntry(code);
            for (int l = 1; l <= kMaxLevels; ++l) r.LevelDesc(c, l) = a.AutoLevelName(e, l);
        } else if (code == kCodeUnused) {
            MarkColumnUnused(r, c);
        } else if (code == kCodeUpgrade) {
            MarkColumnUnused(r, c);
            // Comes after MarkColumnUnused, which would overwrite the name; the level texts stay
            // those of an unused column.
            r.FactorName(c) = kUpgradeColumnName;
        } else if (code == kCodeInteraction) {
            r.LevelDesc(c, 1) = "*INTER*";
        }
    }
}

}  // namespace kv
