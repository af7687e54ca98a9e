/*
 * Makes up the texts of factor grid rows that a command fills instead of the user. One path
 * returns the fixed texts of a column mark. The other looks up a plan by array name and walks the
 * rows in order, drawing a level count where the plan asks for one and writing into empty cells
 * only. The rows change in place, and the number source is passed in, so the same numbers give the
 * same fill.
 */
#include "design/factor_fill.h"

#include <algorithm>
#include <cmath>

#include "design/interactions.h"

namespace kv {

// FactorRowStatus tests Level 1 first, so the text set there decides the column's status: *UNUSED*
// gives -1, *UPGRADE* gives -2, and the reset marker gives 0, incomplete.
FactorRowTexts ColumnMarkTexts(ColumnMark mark) {
    FactorRowTexts t;
    switch (mark) {
        case ColumnMark::Unused:
            t.name = "COLUMN UNUSED";
            t.level[1] = "*UNUSED*";
            break;
        case ColumnMark::Upgrade:
            t.name = "USED FOR UPGRADE";
            t.level[1] = "*UPGRADE*";
            break;
        case ColumnMark::Reset:
            t.name = kNoFactorName;
            t.level[1] = kNoLevelText;
            break;
    }
    for (int l = 2; l <= 4; ++l) t.level[l] = kNoLevelText;
    return t;
}

namespace {

enum class LevelPlan {
    TwoLevels,         // Levels 1 and 2
    FourLevels,        // Levels 1 to 4
    FirstRowDrawn,     // row 1: Levels 1 to x; other rows: 1 and 2
    Drawn,             // Levels 1 to x
    FirstRowTwo,       // row 1: Levels 1 and 2; other rows: 1 to x
    DrawnCountedHigh,  // Levels 1 to x, Level 3 and 4 only while fewer than five rows have them
};

struct FillPlan {
    DummyFillRule rule;
    LevelPlan plan = LevelPlan::TwoLevels;
    // With u below 1, scale 2 and offset 3 give 3 or 4, 2 and 2 give 2 or 3, and 3 and 2 give 2 to
    // 4.
    double scale = 0, offset = 0;  // x = Int(scale * u + offset)
};

FillPlan PlanFor(const std::string& name) {
    auto is = [&name](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (name == n) return true;
        return false;
    };
    if (is({"L4", "L12"})) return {{true, 3, false}, LevelPlan::TwoLevels};
    if (is({"L8"})) return {{true, 5, true}, LevelPlan::FirstRowDrawn, 2, 3};
    if (is({"L9", "L27", "L81"})) return {{true, 4, true}, LevelPlan::Drawn, 2, 2};
    // Column 1 of these arrays is their only two-level column.
    if (is({"L18", "L54", "M32"})) return {{true, 4, true}, LevelPlan::FirstRowTwo, 2, 2};
    if (is({"L16"})) return {{true, 5, true}, LevelPlan::DrawnCountedHigh, 3, 2};
    if (is({"M16"})) return {{true, 5, false}, LevelPlan::FourLevels};
    if (is({"L32", "L64"})) return {{true, 5, true}, LevelPlan::Drawn, 3, 2};
    // An unknown name gets a rule with fills false, so the fill returns before it draws a number.
    return {};
}

}  // namespace

DummyFillRule DummyFillRuleFor(const std::string& arrayName) { return PlanFor(arrayName).rule; }

void FillDummyFactors(const std::string& arrayName, std::vector<FactorRowTexts>& rows,
                      const std::function<float()>& draw, const std::vector<int>& columnLevels) {
    const FillPlan p = PlanFor(arrayName);
    if (!p.rule.fills) return;
    int highRows = 0;  // rows given a Level 3 or 4 text (the L-16 limit)
    for (size_t index = 0; index < rows.size(); ++index) {
        const int i = static_cast<int>(index) + 1;
        // The draw comes before the name check, so a row left alone still uses up its number and
        // later rows get the same counts either way.
        const int x =
            p.rule.draws ? static_cast<int>(std::floor(p.scale * static_cast<double>(draw()) + p.offset)) : 0;
        FactorRowTexts& row = rows[index];
        if (!IsEmptyGridCell(row.name)) continue;
        row.name = "Factor " + std::to_string(i);
        bool counted = false;
        // Level l sits in grid column l + 1, so a lastCol of 4 stops at Level 3.
        for (int level = 1; level <= p.rule.lastCol - 1; ++level) {
            if (!IsEmptyGridCell(row.level[level])) continue;
            int top = 2;
            switch (p.plan) {
                case LevelPlan::TwoLevels:
                    top = 2;
                    break;
                case LevelPlan::FourLevels:
                    top = 4;
                    break;
                case LevelPlan::FirstRowDrawn:
                    top = i == 1 ? x : 2;
                    break;
                case LevelPlan::Drawn:
                    top = x;
                    break;
                case LevelPlan::FirstRowTwo:
                    top = i == 1 ? 2 : x;
                    break;
                case LevelPlan::DrawnCountedHigh:
                    top = x;
                    if (level >= 3 && highRows >= 5) top = 2;
                    break;
            }
            // The array column caps the plan's count: a draw of 4 on a column holding 3 levels
            // writes three. The floor of 2 keeps Levels 1 and 2, which a complete factor needs; 0
            // means not known and sets no cap.
            if (index + 1 < columnLevels.size() && columnLevels[index + 1] != 0)
                top = std::min(top, std::max(columnLevels[index + 1], 2));
            if (level > top) continue;
            row.level[level] = "F" + std::to_string(i) + "-Lev " + std::to_string(level);
            if (p.plan == LevelPlan::DrawnCountedHigh && level >= 3 && !counted) {
                counted = true;
                ++highRows;
            }
        }
    }
}

}  // namespace kv
