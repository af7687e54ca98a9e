#include "design/condition_reports.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "design/report_steps.h"
#include "platform/basic/conversions.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

// The list of all conditions, in hundredths of an inch: counted whole, a position that reaches the limit
// exactly is not taken for one past it, as sums of 0.35 and 0.15 in binary fractions can be.
constexpr int kListTop = 125;
constexpr int kListFull = 950;
constexpr int kHeadingRoom = 40;
constexpr int kHeadingStep = 35;
constexpr int kItemStep = 15;
constexpr double Inches(int hundredths) { return hundredths / 100.0; }

// The limit above is that of a printable area as tall as the sheet, where the frame's bottom rule lies at
// 10.2 in. On a printer with unprintable edges the rule moves up with the printable height, and the limit
// moves up as far, so that the lowest item keeps its room above the rule and the footer.
int ListFull(const Surface& p) {
    const int rule = static_cast<int>(std::floor(BodyBottomInches(p) * 100 + 1e-6));
    return kListFull - std::max(0, 1020 - rule);
}

// The one-condition table, in twips.
constexpr double kTableWidth = 5760;   // one table, 4 in
constexpr double kPairWidth = 10440;   // two tables side by side, 7.25 in
constexpr double kHalfWidth = 5040;    // each of the two, 3.5 in
constexpr double kRightOffset = 5400;  // left edge of the right table from the left one's
constexpr double kGapMiddle = 5220;    // the line between them
constexpr double kDescOffset = 2880;   // level description column
constexpr int kMostInOneTable = 32;

ConditionRec ItemOf(const ExperimentRecord& r, int item, int condition) {
    return r.ConditionTable.InBounds(item, condition) ? r.ConditionTable(item, condition) : ConditionRec{};
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

void StartPage(Surface& p, const ExperimentRecord& r, const AppState& app, const std::string& title) {
    PrintPageFrame(p, r, app);
    PrintReportTitle(p, title);
}

void NewListPage(Surface& p, const ExperimentRecord& r, const AppState& app, const std::string& title) {
    ReportStep([&] { p.NewPage(); });
    StartPage(p, r, app, title + " (cont)");
}

// One table of the one-condition report: headings, a rule, an empty line and one line per item.
void ConditionTable(Surface& p, const ExperimentRecord& r, double left, double width, int first, int last) {
    double levelX = left + width;
    ReportStep([&] {
        levelX = left + width - p.TextWidth("Level #");
        p.SetCurrentX(left);
        p.PrintNoLineEnd("Factors");
        p.SetCurrentX(left + kDescOffset);
        p.PrintNoLineEnd("Level Description");
        p.SetCurrentX(levelX);
        p.Print("Level #");
    });
    ReportStep([&] {
        p.SetDrawWidth(1);
        p.Line(left, p.CurrentY(), left + width, p.CurrentY());
        p.Print();
    });
    for (int i = first; i <= last; ++i) {
        const ConditionRec item = ItemOf(r, i, 1);
        ReportStep([&] {
            p.SetCurrentX(left);
            p.PrintNoLineEnd(item.FactorName);
            p.SetCurrentX(left + kDescOffset);
            p.PrintNoLineEnd(item.LevelDesc);
            p.SetCurrentX(levelX);
            p.Print(item.LevelNumber);
        });
    }
}

}  // namespace

void PrintConditionList(Surface& p, const ExperimentRecord& r, const AppState& app, const std::string& title,
                        int conditions, int items, const Table<int16_t>& order) {
    const std::string word =
        Upper(TrimStr(title)) == "NOISE CONDITIONS" ? "Noise Condition " : "Trial Condition ";
    StartUprightDocument(p);
    const int full = ListFull(p);
    StartPage(p, r, app, title);
    int y = kListTop;
    for (int i = 1; i <= conditions; ++i) {
        if (y + kHeadingRoom > full) {
            NewListPage(p, r, app, title);
            y = kListTop;
        }
        y += kHeadingStep;
        const std::string run = std::to_string(order.InBounds(i) ? order(i) : 0);
        ReportStep([&] {
            PrintTextAt(p, 1.0, Inches(y),
                        word + std::to_string(i) + " (Randomly selected order " + run + ")");
        });
        for (int k = 1; k <= items; ++k) {
            if (y > full) {
                NewListPage(p, r, app, title);
                y = kListTop;
                ReportStep([&] { PrintTextAt(p, 1.0, Inches(y), word + std::to_string(i) + " (cont)"); });
            }
            y += kItemStep;
            const ConditionRec item = ItemOf(r, k, i);
            ReportStep([&] {
                PrintTextAt(p, 2.0, Inches(y), item.FactorName);
                PrintTextAt(p, 4.0, Inches(y), item.LevelDesc);
                PrintTextAt(p, 5.2, Inches(y), item.LevelNumber);
            });
        }
    }
    ReportStep([&] { p.EndDoc(); });
}

void PrintTrialCondition(Surface& p, const ExperimentRecord& r, const AppState& app, const std::string& title,
                         int condition, int items, int runNumber) {
    StartUprightDocument(p);
    StartPage(p, r, app, title);
    double paper = 0;
    ReportStep([&] {
        p.SetScaleMode(vbTwips);
        paper = p.Width();
        p.SetCurrentY(2160);
    });
    const std::string heading =
        std::string(title == "Trial Conditions" ? "Trial Condition " : "Noise Condition ") +
        std::to_string(condition) + " (Randomly Selected Order " + std::to_string(runNumber) + ")";
    ReportStep([&] {
        p.SetCurrentX((paper - p.TextWidth(heading)) / 2);
        p.Print(heading);
    });
    ReportStep([&] {
        p.Print();
        p.SetDrawWidth(3);
        const double left = (paper - kTableWidth) / 2;
        p.Line(left, p.CurrentY(), left + kTableWidth, p.CurrentY());
        p.Print();
    });

    if (items <= kMostInOneTable) {
        ConditionTable(p, r, (paper - kTableWidth) / 2, kTableWidth, 1, items);
    } else {
        const double left = (paper - kPairWidth) / 2;
        const int half = (items + 1) / 2;
        double top = 0, bottom = 0;
        ReportStep([&] { top = p.CurrentY(); });
        ConditionTable(p, r, left, kHalfWidth, 1, half);
        ReportStep([&] {
            bottom = p.CurrentY();
            p.SetCurrentY(top);
        });
        ConditionTable(p, r, left + kRightOffset, kHalfWidth, half + 1, items);
        ReportStep([&] {
            p.SetDrawWidth(1);
            p.Line(left + kGapMiddle, bottom, left + kGapMiddle, top);
        });
    }
    ReportStep([&] { p.EndDoc(); });
}

}  // namespace kv
