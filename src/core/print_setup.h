#pragma once
// Graph print settings: the size, position and orientation a graph screen prints its graph with, chosen on
// the graph print setup form. The form shows them at 500 of its twips to the inch; the arithmetic of that
// picture lives here so that it is the same for the form and for the tests.
#include <cstdint>
#include <string>

namespace kv {

class Surface;

struct GraphPrintSettings {
    double GraphPrintWidth = 4.0;       // inches
    double GraphPrintHeight = 3.0;      // inches
    int16_t GraphPrintHPos = 1;         // 0 left, 1 centre, 2 right
    int16_t GraphPrintVPos = 1;         // 0 top, 1 centre, 2 bottom
    int16_t GraphPrintOrientation = 0;  // 1 landscape, 0 portrait
    int16_t PrintSetupAccepted = 0;     // -1 after Accept
};

// Form twips per inch of paper in the setup's picture.
inline constexpr double kSetupTwipsPerInch = 500;

// The values every showing of the setup starts from: 4 by 3 inches, centred, portrait, not accepted.
void ResetGraphPrintSettings(GraphPrintSettings& s);

// Paper and printable area in inches, as the printer gives them in one orientation.
struct PrintDimensions {
    double PrintPaperWidth = 0, PrintPaperHeight = 0;
    double PrintAreaWidth = 0, PrintAreaHeight = 0;
};
// Sets the printer to inches and to `orientation` (1 portrait, 2 landscape), then reads its dimensions. The
// printer keeps that orientation.
PrintDimensions GetPrintDimensions(Surface& printer, int orientation);

// A size bar counts hundredths of an inch, from 0.10 inch to the printable extent.
inline constexpr int kSizeBarMinimum = 10;
int SizeBarMaximum(double areaInches);
// The bar's value for a graph of `shapeTwips` on the picture: its size, cut to the printable extent.
int SizeBarValue(double shapeTwips, double areaInches);
// The label beside a bar: the value in inches as the run-time writes a single (" 4", " 4.25", " .1").
std::string SizeBarLabel(int value);

// Offset of the graph on the paper, in inches, for a position 0 (left or top), 1 (centre) or 2 (right or
// bottom): the edges align with the printable area taken as centred on the paper.
double GraphOffset(int position, double paperInches, double areaInches, double graphInches);

// Accept: the chosen positions, the orientation (1 landscape when the printer's code is not portrait, else 0)
// and the graph's size in inches from its picture.
void AcceptGraphPrintSettings(GraphPrintSettings& s, int hpos, int vpos, int selectedOrientation,
                              double graphWidthTwips, double graphHeightTwips);

}  // namespace kv
