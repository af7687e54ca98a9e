#include "quality/capability_reports.h"

#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "core/report_frame.h"
#include "platform/print/surface.h"
#include "quality/loss.h"
#include "quality/loss_capability.h"
#include "quality/variation_reduction.h"

namespace kv {

namespace {

constexpr double kHeadingX = 1.5;
constexpr double kLineX = 1.8;
constexpr double kFirstHeadingY = 1.25;

// One line of a section: its caption and the figure after it, cut to three decimals (none: the caption is
// the whole line).
struct Item {
    std::string caption;
    std::optional<double> value;
    double down = 0.1;
};

// A section: its heading in 16 points, underlined by a rule as long as 1.5 inches and the word "Current"
// (the rule leaves the print position at its end, and the next line goes down from there), then its lines
// at x 1.8 in `size` points, each after going down by its own step.
void Section(Surface& p, double down, const std::string& heading, double size,
             const std::vector<Item>& items) {
    p.SetFontSize(16);
    p.SetCurrentX(kHeadingX);
    p.SetCurrentY(down < 0 ? kFirstHeadingY : p.CurrentY() + down);
    p.Print(heading);
    const double y = p.CurrentY() + 0.06;
    p.Line(kHeadingX, y, kHeadingX + 1.5 + p.TextWidth("Current"), y);
    p.SetFontSize(size);
    for (const Item& item : items) {
        p.SetCurrentX(kLineX);
        p.SetCurrentY(p.CurrentY() + item.down);
        p.Print(item.value ? item.caption + CutText(*item.value) : item.caption);
    }
}

// The page and its ending; a printer failure anywhere ends the document as it stands and is answered.
bool OnePage(Surface& p, const ReportPage& page, const std::string& title, std::string* failure,
             const std::function<void()>& body) {
    try {
        StartUprightDocument(p);
        PrintPageFrame(p, page.fileName, page.initials);
        PrintReportTitle(p, title);
        body();
        p.EndDoc();
        return true;
    } catch (const std::exception& e) {
        if (failure) *failure = e.what();
        try {
            if (p.DocumentOpen()) p.EndDoc();
        } catch (const std::exception&) {
        }
        return false;
    }
}

}  // namespace

bool PrintVariationData(Surface& p, const VariationRecord& v, const ReportPage& page, std::string* failure) {
    // The figures as the diagram shows them, a typed one as typed; the indices and the savings cut.
    const auto figure = [](const std::string& caption, double value, double down = 0.1) -> Item {
        return {caption + VariationFigureText(value), std::nullopt, down};
    };
    return OnePage(p, page, "Variation Reduction Data", failure, [&] {
        Section(p, -1, "Current Condition", 14,
                {figure("S/N Ratio =  ", v.VarSNCurrent, 0.2),
                 figure("Average =  ", v.VarAvgCurrent),
                 figure("Std Deviation =  ", v.VarStDevCurrent),
                 {"CP =  ", v.VarCpCurrent},
                 {"CPK =  ", v.VarCpkCurrent}});
        Section(p, 0.2, "Improved Condition", 14,
                {figure("S/N Ratio = ", v.VarSNImproved, 0.2),
                 figure("Average:  ", v.VarAvgImproved),
                 figure("Std Deviation =  ", v.VarStDevImproved),
                 {"CP =  ", v.VarCpImproved},
                 {"CPK =  ", v.VarCpkImproved}});
        Section(p, 0.2, "Control Limits and Savings", 14,
                {figure("Nominal Val =  ", v.VarTarget, 0.2),
                 {"Quality Char =  " + v.VarQCText, std::nullopt},
                 figure("LSL =  ", v.VarLSL),
                 figure("USL =  ", v.VarUSL),
                 {"Savings =  ", v.VarSavingsPct}});
        p.SetCurrentX(kLineX);
        p.SetCurrentY(p.CurrentY() + 0.1);
        p.SetFontSize(10);
        p.Print("(Savings represents % of amount of $Loss at the Current Condition)");
    });
}

bool PrintLossCapability(Surface& p, const VariationRecord& v, const CapabilityShown& shown,
                         const ReportPage& page, std::string* failure) {
    auto orNot = [](bool stands, const std::string& caption, double value) -> Item {
        if (stands) return {caption, value};
        return {caption + kNotCalculated, std::nullopt};
    };
    return OnePage(p, page, "Loss and Capability Statistics", failure, [&] {
        Section(p, -1, "Input Parameters", 14,
                {{"Quality Characteristic:  " + v.VarQCText, std::nullopt},
                 {"Average  =  ", v.VarAvgCurrent},
                 {"Nominal/Target  = ", v.VarTarget},
                 {"S/N Raio(SN1)  = ", v.VarSNCurrent},
                 {"LSL   =  ", v.VarLSL},
                 {"USL  =  ", v.VarUSL}});
        Section(p, 0.3, "Calculated Output", 14,
                {{"MSD  =  ", v.VarMSDCurrent},
                 orNot(shown.sigma, "Std. Deviation  =  ", v.VarStDevCurrent),
                 orNot(shown.cp, "CP  = ", v.VarCpCurrent),
                 orNot(shown.cp, "CPK  = ", v.VarCpkCurrent)});
        // This section stays in the heading's size.
        Section(
            p, 0.4, "Additional Calculations", 16,
            {{"S/N Ratio(Input)  =  ", v.VarSNInput},
             {"MSD (calculated)  = ", v.VarMSDCalc},
             {"MSD(Input)  = ", v.VarMSDInput, 0.2},
             {"S/N Ratio (calculated)  =  ", v.VarSNCalc},
             {"S/N Ratios (Current and Improved)  =   " + CutText(v.VarSNPairCurrent) + "    " +
                  CutText(v.VarSNPairImproved),
              std::nullopt, 0.2},
             {"Savings  =  " + CutText(v.VarSavingsPct) + " Cents for each Dollar Loss at current condition",
              std::nullopt}});
    });
}

}  // namespace kv
