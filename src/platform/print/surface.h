#pragma once
// The printer as the report routines see it: a drawing surface for the current page with a settable
// coordinate system, a current position, a font, a line width, text measurement, lines and boxes, new pages
// and the end of the document. Backends (a recording one for tests, a Qt one for paper and PDF) supply only
// the drawing; the model of units and positions lives here, so every backend behaves alike.
//
// Positions handed to the backends are inches from the top-left corner of the printable area of the page.
#include <string>

#include "platform/print/font_metrics.h"

namespace kv {

class ChartModel;

// Scale modes with their customary numbers.
enum ScaleModeValue : int {
    vbUser = 0,
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7,
};

enum PrinterOrientation : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };

// Run-time errors of the printer: 482 when the printer cannot be reached, 380 for a setting out of range.
inline constexpr int kErrPrinter = 482;
inline constexpr int kErrInvalidPropertyValue = 380;

// Paper and printable area of a printer, in inches, as it stands in portrait; landscape turns it.
struct PageSetup {
    double PaperWidth = 8.5;  // Letter
    double PaperHeight = 11.0;
    // The unprintable edges a laser printer keeps.
    double MarginLeft = 0.25;
    double MarginTop = 0.25;
    double MarginRight = 0.25;
    double MarginBottom = 0.25;
    int Dpi = 600;  // device pixels per inch: the unit of DrawWidth and of the pixel scale
};

class Surface {
  public:
    explicit Surface(const PageSetup& setup = {});
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // --- Coordinate system -------------------------------------------------------------------------------
    // A fixed mode measures from the printable area's top-left corner; the user scale maps ScaleLeft/ScaleTop
    // to that corner and ScaleWidth/ScaleHeight to the printable area's size. Changing the scale keeps the
    // current position where it is on the paper.
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);
    void Scale(double x1, double y1, double x2,
               double y2);  // user scale: (x1, y1) top-left, (x2, y2) bottom-right
    void Scale();           // back to twips
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    void SetScaleLeft(double v);  // each of these four switches to the user scale
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);

    double CurrentX() const;
    double CurrentY() const;
    void SetCurrentX(double x);
    void SetCurrentY(double y);

    // Full paper size in twips, whatever the scale; it follows the orientation.
    double Width() const;
    double Height() const;
    int Orientation() const { return orientation_; }
    // Takes effect at once when no page is in progress, else from the next page.
    void SetOrientation(int orientation);

    // --- Font
    // -----------------------------------------------------------------------------------------------
    const PrintFont& Font() const { return font_; }
    const std::string& FontName() const { return font_.Name; }
    double FontSize() const { return font_.Size; }
    bool FontBold() const { return font_.Bold; }
    bool FontItalic() const { return font_.Italic; }
    bool FontUnderline() const { return font_.Underline; }
    void SetFontName(const std::string& name);
    void SetFontSize(double points);
    void SetFontBold(bool on) { font_.Bold = on; }
    void SetFontItalic(bool on) { font_.Italic = on; }
    void SetFontUnderline(bool on) { font_.Underline = on; }

    // Width and height of a text in the current font and units. The height is that of a printed line.
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text = "Y") const;

    // --- Output
    // --------------------------------------------------------------------------------------------- Prints
    // the text with its top-left corner at the current position; then the position moves to the left edge of
    // the next line (down by the line's height). An empty text prints an empty line.
    void Print(const std::string& text = {});
    // Prints the text and leaves the position just after it on the same line.
    void PrintNoLineEnd(const std::string& text);

    int DrawWidth() const { return drawWidth_; }  // device pixels
    void SetDrawWidth(int width);
    // Straight line; the current position moves to its end.
    void Line(double x1, double y1, double x2, double y2);
    // Rectangle outline (or solid rectangle) with opposite corners (x1, y1) and (x2, y2); the current
    // position moves to (x2, y2).
    void Box(double x1, double y1, double x2, double y2);
    void FilledBox(double x1, double y1, double x2, double y2);
    // A chart drawn into a rectangle of the page, in inches from the printable area's top-left corner
    // whatever the scale mode. The current position does not move.
    void Chart(double left, double top, double width, double height, const ChartModel& chart);

    // Ends the current page and starts the next; the position returns to the top-left corner.
    void NewPage();
    // Ends the document and sends it to its destination. Without output since the last end, nothing happens.
    void EndDoc();
    // Number of the page that output goes to.
    int Page() const { return page_; }
    bool DocumentOpen() const { return documentOpen_; }
    // The name of the document in progress or the next one (a PDF is named after it); cleared by EndDoc.
    const std::string& DocumentName() const { return documentName_; }
    void SetDocumentName(const std::string& name) { documentName_ = name; }

    // Geometry of the current page in inches.
    double PrintableWidthInches() const;
    double PrintableHeightInches() const;
    double PaperWidthInches() const;
    double PaperHeightInches() const;
    double MarginLeftInches() const;
    double MarginTopInches() const;
    int Dpi() const { return setup_.Dpi; }

  protected:
    // Opens the document when none is open, as the first output does.
    void EnsureDocument();

    // Backend hooks. Coordinates are inches from the printable area's top-left corner of the current page.
    virtual void BeginDocument() = 0;  // may raise VbError kErrPrinter when the printer cannot be reached
    virtual void DrawText(double x, double y, const std::string& text, const PrintFont& font) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, int drawWidth) = 0;
    virtual void DrawBox(double x1, double y1, double x2, double y2, int drawWidth, bool filled) = 0;
    virtual void DrawChart(double left, double top, double width, double height, const ChartModel& chart) = 0;
    virtual void StartNextPage() = 0;  // the orientation for the new page is Orientation()
    virtual void EndDocument() = 0;
    // Text metrics in points: the engine's tables unless a backend measures with the real font.
    virtual double MeasureTextWidthPoints(const PrintFont& font, const std::string& text) const;
    virtual double MeasureTextHeightPoints(const PrintFont& font) const;

    // Lets a backend give the geometry of its printer (a new printer, or a page size it reports).
    void SetPageSetup(const PageSetup& setup);
    const PageSetup& Setup() const { return setup_; }
    int PageOrientation() const { return pageOrientation_; }

  private:
    void SyncFixedScale();
    double UnitsPerInch(int mode) const;
    double InchesPerUnitX() const;
    double InchesPerUnitY() const;
    double ToInchesX(double x) const;
    double ToInchesY(double y) const;
    void DrawShape(double x1, double y1, double x2, double y2, int kind);

    PageSetup setup_;
    int scaleMode_ = vbTwips;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    double x_ = 0, y_ = 0;  // current position, inches from the printable top-left
    PrintFont font_;
    int drawWidth_ = 1;
    int orientation_ = vbPRORPortrait;      // as set
    int pageOrientation_ = vbPRORPortrait;  // of the page in progress
    int page_ = 1;
    bool documentOpen_ = false;
    std::string documentName_;
};

// The program's printer object. Until the screens install their printer, output goes to a recording
// surface that keeps it in memory. SetPrinter does not take ownership and returns the previous printer.
Surface& Printer();
Surface* SetPrinter(Surface* printer);

}  // namespace kv
