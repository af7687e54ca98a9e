/*
 * Turns the rows of the inner or outer array into readable conditions and writes them to a text
 * file. SourceOf picks the sizes and tables of one kind, ListedColumns drops the marked columns,
 * and ItemOf joins name, description and level for each column left. BuildConditionTable stores
 * the result in the record, where the file lines and the printed reports read it, while
 * ConditionItems returns one condition without touching the record. The run order is drawn
 * separately and handed in, so it has to be drawn before a file is written.
 */
#include "design/conditions.h"

#include <cmath>

#include "core/title_graphics.h"
#include "design/report_steps.h"
#include "platform/basic/conversions.h"
#include "platform/basic/datetime.h"
#include "platform/basic/random.h"
#include "platform/basic/text_file.h"

namespace kv {

namespace {

constexpr const char* kMakerAddress = "www.brellon.example";

std::string RTrim(const std::string& s) {
    const size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// Widths count characters: an accented letter is one byte in the file.
std::string PadRight(const std::string& s, size_t width) {
    // A text already at the width is returned whole, which also keeps the unsigned subtraction
    // from wrapping round.
    const size_t length = Utf8Length(s);
    return length >= width ? s : s + std::string(width - length, ' ');
}

// The result may refer to `none` itself, so callers pass a static string that outlives the call.
const std::string& TextOr(const Table<std::string>& t, int i, const std::string& none) {
    return t.InBounds(i) ? t(i) : none;
}

const std::string& TextOr(const Table2<std::string>& t, int i, int j, const std::string& none) {
    return t.InBounds(i, j) ? t(i, j) : none;
}

// A cell outside the array reads as level 0, which ItemOf then shows as the text "0".
int LevelOf(const Table2<uint8_t>& array, int column, int condition) {
    return array.InBounds(column, condition) ? array(column, condition) : 0;
}

// Position in the result gives the item number: with columns 1 to 4 and column 3 marked "*", it
// holds 1, 2, 4, so item 3 is column 4.
std::vector<int> ListedColumns(int columns, const Table2<std::string>& descriptions) {
    static const std::string none;
    std::vector<int> listed;
    for (int c = 1; c <= columns; ++c)
        if (IsListedColumn(TextOr(descriptions, c, 1, none))) listed.push_back(c);
    return listed;
}

ConditionRec ItemOf(const Table<std::string>& names, const Table2<std::string>& descriptions,
                    const Table2<uint8_t>& array, int column, int condition) {
    static const std::string none;
    const int level = LevelOf(array, column, condition);
    return {TextOr(names, column, none), TextOr(descriptions, column, level, none), std::to_string(level)};
}

std::string RunNumberText(const Table<int16_t>& order, int condition) {
    return std::to_string(order.InBounds(condition) ? order(condition) : 0);
}

}  // namespace

// The comparison is exact, so "trial" in small letters selects the noise conditions.
ConditionKind KindOfMode(const std::string& conditionMode) {
    return conditionMode == "TRIAL" ? ConditionKind::Trial : ConditionKind::Noise;
}

// The printed reports choose their wording by comparing against these titles, so a changed text
// here must be changed there too.
std::string ConditionTitle(ConditionKind kind) {
    return kind == ConditionKind::Trial ? "Trial Conditions" : "Noise Conditions";
}

// The pointers lead into `r`, which must outlive the result. Rebuilding r.ConditionTable leaves
// them valid, as none of them points to it.
ConditionSource SourceOf(const ExperimentRecord& r, ConditionKind kind) {
    if (kind == ConditionKind::Trial)
        return {r.NumTrials, r.NumColumns, &r.FactorName, &r.LevelDesc, &r.InnerArray};
    return {r.NumOuterTrials, r.NumOuterColumns, &r.NoiseFactorName, &r.NoiseLevelDesc, &r.OuterArray};
}

bool IsListedColumn(const std::string& level1Description) {
    const std::string t = TrimStr(level1Description);
    // An empty description counts as listed, and testing for it first keeps t[0] from being read
    // on an empty text.
    return t.empty() || t[0] != '*';
}

int16_t BuildConditionTable(ExperimentRecord& r, int conditions, int columns, const Table<std::string>& names,
                            const Table2<std::string>& descriptions, const Table2<uint8_t>& array) {
    const std::vector<int> listed = ListedColumns(columns, descriptions);
    const int items = static_cast<int>(listed.size());
    // A table of no items or no conditions holds nothing at all.
    if (items == 0 || conditions <= 0) {
        // The old table is dropped so that no items of an earlier array remain. The count returned
        // can still be above 0 when there are no conditions.
        r.ConditionTable = Table2<ConditionRec>();
        return static_cast<int16_t>(items);
    }
    r.ConditionTable.ReDim(1, items, 1, conditions);
    for (int c = 1; c <= conditions; ++c)
        for (int k = 1; k <= items; ++k)
            r.ConditionTable(k, c) =
                ItemOf(names, descriptions, array, listed[static_cast<size_t>(k - 1)], c);
    return static_cast<int16_t>(items);
}

int16_t BuildConditionTable(ExperimentRecord& r, const ConditionSource& s) {
    return BuildConditionTable(r, s.conditions, s.columns, *s.names, *s.descriptions, *s.array);
}

std::vector<ConditionRec> ConditionItems(const ConditionSource& s, int condition) {
    std::vector<ConditionRec> items;
    for (int c : ListedColumns(s.columns, *s.descriptions))
        items.push_back(ItemOf(*s.names, *s.descriptions, *s.array, c, condition));
    return items;
}

void DrawRunOrder(Table<int16_t>& order, int16_t& count, int n) { DrawRunOrder(order, count, n, Rnd); }

void DrawRunOrder(Table<int16_t>& order, int16_t& count, int n, const std::function<float()>& next) {
    // `count` is both the progress of the loop and the index of the last entry filled.
    count = 0;
    if (n <= 0) {
        order = Table<int16_t>();
        return;
    }
    order.ReDim(1, n);
    // Draws are repeated until each number has come up once. With n = 4, a draw of 0.5 gives 2.5
    // and so run 2, a draw of 0.1 gives 0.5 and so 0, which is discarded, and a second 2 is
    // discarded as well. The source must therefore sooner or later yield every number from 1 to n,
    // or the loop does not end.
    do {
        // Formed in single precision: the product can round up to n + 1 when the draw lies just below 1,
        // which is no run number and is thrown away like a 0.
        const float product = next() * static_cast<float>(n + 1);
        int x = static_cast<int>(std::floor(product));
        if (x > n) x = 0;
        // The scan covers entries not filled yet, so it relies on ReDim leaving no old run numbers
        // in them.
        for (int k = 1; k <= n && x != 0; ++k)
            if (order(k) == x) x = 0;
        if (x > 0) order(++count) = static_cast<int16_t>(x);
    } while (count < n);
}

// With short texts the level starts at character 44 (18 + 5 + 15 + 5, then the level); a name of
// 20 characters shifts the rest of its line by 2.
std::string ConditionItemLine(const ConditionRec& item) {
    return PadRight(RTrim(item.FactorName), 18) + " --  " + PadRight(RTrim(item.LevelDesc), 15) + " --  " +
           RTrim(item.LevelNumber);
}

std::vector<std::string> ConditionFileLines(ExperimentRecord& r, ConditionKind kind,
                                            const Table<int16_t>& order, const std::string& note,
                                            const std::string& dateText, const std::string& fileName) {
    const bool trial = kind == ConditionKind::Trial;
    const ConditionSource s = SourceOf(r, kind);
    // Must come before the loop below, which reads the items from r.ConditionTable and not from
    // the source.
    const int items = BuildConditionTable(r, s);

    std::vector<std::string> lines;
    lines.push_back("   ");
    if (trial) {
        lines.push_back("Description of Experimental Trial Conditions (" + fileName + ")");
        lines.push_back("[Number of Trial = " + std::to_string(r.NumTrials) +
                        "  Number of samples in each trial = " + std::to_string(r.NumResultsPerTrial) + "]");
    } else {
        lines.push_back("Description of Experimental Noise Conditions (" + fileName + ")");
        lines.push_back("[# of Noise Conditions = " + std::to_string(r.NumOuterTrials) +
                        "  # of colums in Outer Array = " + std::to_string(r.NumOuterColumns) + "]");
    }
    lines.emplace_back();
    lines.emplace_back();
    for (int c = 1; c <= s.conditions; ++c) {
        lines.push_back((trial ? "Trial # " : "Condition # ") + std::to_string(c) +
                        " (Random order to conduct test is " + RunNumberText(order, c) + ")");
        // The rule is as long as the heading above it when both numbers have one digit: 45 for a
        // trial, and 4 more because "Condition # " is that much longer than "Trial # ".
        lines.push_back(std::string(trial ? 45 : 49, '='));
        for (int k = 1; k <= items; ++k) lines.push_back(ConditionItemLine(r.ConditionTable(k, c)));
        lines.emplace_back();
        lines.emplace_back();
    }
    if (trial) {
        lines.push_back("Run at least one sample in each trial condition by exposing them to each of the");
        lines.push_back("noise conditions when present.");
    }
    lines.emplace_back();
    for (const std::string& line : TextLines(note)) lines.push_back(line);
    lines.push_back(std::string(79, '_'));
    lines.push_back(std::string("Kestrava-4, Ver. 7.5+ ") + (trial ? "Trial" : "Noise") + " Output, " +
                    kMakerName + " " + kMakerAddress + " " + dateText);
    return lines;
}

WriteOutcome WriteConditionFile(ExperimentRecord& r, ConditionKind kind, const std::string& path,
                                const Table<int16_t>& order, const std::string& note) {
    // The lines are built inside the callback, so r.ConditionTable is refilled as part of the
    // writing.
    return WriteTextFile("The conditions", path, [&](TextFileWriter& out) {
        for (const std::string& line : ConditionFileLines(r, kind, order, note, DateText(), FileNameOf(path)))
            out.Line(line);
    });
}

}  // namespace kv
