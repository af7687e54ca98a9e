/*
 * Converts between the setup picture, the size bars and inches on paper, and stores the accepted
 * choice. Sizes come from the picture at its own scale, while the printer supplies the limits of
 * paper and printable area. Those limits depend on orientation, so they have to be read again when
 * it changes.
 */
#include "core/print_setup.h"

#include "core/shell_utilities.h"
#include "platform/basic/conversions.h"
#include "platform/print/surface.h"

namespace kv {

void ResetGraphPrintSettings(GraphPrintSettings& s) { s = GraphPrintSettings{}; }

PrintDimensions GetPrintDimensions(Surface& printer, int orientation) {
    printer.SetScaleMode(vbInches);
    printer.SetOrientation(orientation);
    PrintDimensions d;
    // Width and Height come in twips, 1440 to the inch, whereas the Scale values follow the inches
    // set above.
    d.PrintPaperWidth = printer.Width() / 1440;
    d.PrintPaperHeight = printer.Height() / 1440;
    d.PrintAreaWidth = printer.ScaleWidth();
    d.PrintAreaHeight = printer.ScaleHeight();
    return d;
}

int SizeBarMaximum(double areaInches) { return CInt(areaInches * 100); }

int SizeBarValue(double shapeTwips, double areaInches) {
    // 2000 twips are 4 inches, giving 400; in a printable width of 3.5 inches the result is 350.
    return CInt(MinOf(shapeTwips / kSetupTwipsPerInch, areaInches) * 100);
}

std::string SizeBarLabel(int value) { return StrSingle(static_cast<float>(value) / 100.0f); }

double GraphOffset(int position, double paperInches, double areaInches, double graphInches) {
    switch (position) {
        case 0:
            return (paperInches - areaInches) / 2;
        case 2:
            // For paper 8.5, area 8 and graph 4 inches the margin is 0.25, so the offset is 4.25;
            // position 0 gives 0.25 and the centre 2.25.
            return paperInches - (paperInches - areaInches) / 2 - graphInches;
        default:
            return (paperInches - graphInches) / 2;
    }
}

void AcceptGraphPrintSettings(GraphPrintSettings& s, int hpos, int vpos, int selectedOrientation,
                              double graphWidthTwips, double graphHeightTwips) {
    s.GraphPrintVPos = static_cast<int16_t>(vpos);
    s.GraphPrintHPos = static_cast<int16_t>(hpos);
    s.PrintSetupAccepted = -1;
    s.GraphPrintOrientation = selectedOrientation != vbPRORPortrait ? 1 : 0;
    s.GraphPrintWidth = graphWidthTwips / kSetupTwipsPerInch;
    s.GraphPrintHeight = graphHeightTwips / kSetupTwipsPerInch;
}

}  // namespace kv
