/*
 * Keeps the state of a printer (pen position, scale, font, orientation, open document) and passes
 * finished drawing calls to the hooks of a derived class. The pen is held in inches from the
 * printable area's corner, and the scale is applied only when coordinates come in or are read
 * back, so changing the scale never moves the pen. The first output opens the document by itself;
 * EndDoc closes it. An orientation set while a document is open waits for the next page or
 * document.
 */
#include "platform/print/surface.h"

#include <cmath>

#include "platform/basic/vb_error.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

[[noreturn]] void InvalidValue() { throw VbError(kErrInvalidPropertyValue, "Invalid property value"); }

enum ShapeKind { kLine, kBox, kFilledBox };

}  // namespace

Surface::Surface(const PageSetup& setup) : setup_(setup) { SyncFixedScale(); }

// A document still open is not ended here: the derived part is already destroyed, so EndDocument
// could no longer reach it.
Surface::~Surface() = default;

// --- Geometry ---------------------------------------------------------------------------------------------

double Surface::PaperWidthInches() const {
    return pageOrientation_ == vbPRORLandscape ? setup_.PaperHeight : setup_.PaperWidth;
}
double Surface::PaperHeightInches() const {
    return pageOrientation_ == vbPRORLandscape ? setup_.PaperWidth : setup_.PaperHeight;
}
// Landscape turns the sheet a quarter to the left: the top edge becomes the left one.
double Surface::MarginLeftInches() const {
    return pageOrientation_ == vbPRORLandscape ? setup_.MarginTop : setup_.MarginLeft;
}
double Surface::MarginTopInches() const {
    // With the sheet turned to the left, its right edge comes out on top.
    return pageOrientation_ == vbPRORLandscape ? setup_.MarginRight : setup_.MarginTop;
}
double Surface::PrintableWidthInches() const {
    // An 11 inch high sheet with margins of 0.5 at the top and 1 at the bottom leaves 9.5 inches
    // of width in landscape.
    return pageOrientation_ == vbPRORLandscape ? setup_.PaperHeight - setup_.MarginTop - setup_.MarginBottom
                                               : setup_.PaperWidth - setup_.MarginLeft - setup_.MarginRight;
}
double Surface::PrintableHeightInches() const {
    return pageOrientation_ == vbPRORLandscape ? setup_.PaperWidth - setup_.MarginLeft - setup_.MarginRight
                                               : setup_.PaperHeight - setup_.MarginTop - setup_.MarginBottom;
}

// The whole sheet in twips, margins included, whatever the scale mode.
double Surface::Width() const { return PaperWidthInches() * 1440.0; }
double Surface::Height() const { return PaperHeightInches() * 1440.0; }

void Surface::SetPageSetup(const PageSetup& setup) {
    setup_ = setup;
    SyncFixedScale();
}

void Surface::SetOrientation(int orientation) {
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) InvalidValue();
    orientation_ = orientation;
    // Within a document the page in progress keeps its shape; EnsureDocument or NewPage takes over
    // the new orientation later.
    if (!documentOpen_) {
        pageOrientation_ = orientation;
        SyncFixedScale();
    }
}

// --- Scale ------------------------------------------------------------------------------------------------

double Surface::UnitsPerInch(int mode) const {
    switch (mode) {
        case vbTwips:
            return 1440.0;
        case vbPoints:
            return 72.0;
        case vbPixels:
            return setup_.Dpi;
        case vbInches:
            return 1.0;
        case vbMillimeters:
            return 25.4;
        case vbCentimeters:
            return 2.54;
        default:
            // Zero means that the mode has no fixed unit; SetScaleMode uses it to refuse unknown
            // modes.
            return 0;
    }
}

// A fixed mode always spans the printable area of the page in progress.
void Surface::SyncFixedScale() {
    // A user scale keeps its numbers when the page changes shape, and so stretches over the new
    // printable area.
    if (scaleMode_ == vbUser) return;
    const double k = UnitsPerInch(scaleMode_);
    scaleLeft_ = 0;
    scaleTop_ = 0;
    // For 8 printable inches in twips this is 11520, which InchesPerUnitX turns back into 8 /
    // 11520 = 1 / 1440.
    scaleWidth_ = PrintableWidthInches() * k;
    scaleHeight_ = PrintableHeightInches() * k;
}

void Surface::SetScaleMode(int mode) {
    // vbUser is let through and keeps the extents of the mode before it, as a start for a scale of
    // the caller's own.
    if (mode != vbUser && UnitsPerInch(mode) == 0) InvalidValue();
    scaleMode_ = mode;
    SyncFixedScale();
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
    // Equal corners would make a zero extent, by which the conversions divide. Reversed corners
    // are allowed: after Scale(0, 100, 100, 0) on 8 printable inches of height, y = 25 lies at (25
    // - 100) * (8 / -100) = 6 inches from the top.
    if (x2 == x1 || y2 == y1) InvalidValue();
    scaleMode_ = vbUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

void Surface::Scale() { SetScaleMode(vbTwips); }

// Setting one value alone switches to the user scale and leaves the other three as the former mode
// had them.
void Surface::SetScaleLeft(double v) {
    scaleMode_ = vbUser;
    scaleLeft_ = v;
}
void Surface::SetScaleTop(double v) {
    scaleMode_ = vbUser;
    scaleTop_ = v;
}
void Surface::SetScaleWidth(double v) {
    if (v == 0) InvalidValue();
    scaleMode_ = vbUser;
    scaleWidth_ = v;
}
void Surface::SetScaleHeight(double v) {
    if (v == 0) InvalidValue();
    scaleMode_ = vbUser;
    scaleHeight_ = v;
}

double Surface::InchesPerUnitX() const { return PrintableWidthInches() / scaleWidth_; }
double Surface::InchesPerUnitY() const { return PrintableHeightInches() / scaleHeight_; }
double Surface::ToInchesX(double x) const { return (x - scaleLeft_) * InchesPerUnitX(); }
double Surface::ToInchesY(double y) const { return (y - scaleTop_) * InchesPerUnitY(); }

// The inverse of ToInchesX, so after a change of scale the same pen position reads as a different
// number.
double Surface::CurrentX() const { return x_ / InchesPerUnitX() + scaleLeft_; }
double Surface::CurrentY() const { return y_ / InchesPerUnitY() + scaleTop_; }
void Surface::SetCurrentX(double x) { x_ = ToInchesX(x); }
void Surface::SetCurrentY(double y) { y_ = ToInchesY(y); }

// --- Font and measurement ---------------------------------------------------------------------------------

void Surface::SetFontName(const std::string& name) {
    if (name.empty()) InvalidValue();
    font_.Name = name;
}

void Surface::SetFontSize(double points) {
    // Written as a negation so that a NaN is refused too.
    if (!(points > 0) || points > 2160) InvalidValue();
    font_.Size = points;
}

double Surface::MeasureTextWidthPoints(const PrintFont& font, const std::string& text) const {
    return FontTextWidthPoints(font, text);
}

double Surface::MeasureTextHeightPoints(const PrintFont& font) const { return FontTextHeightPoints(font); }

double Surface::TextWidth(const std::string& text) const {
    // The absolute value keeps the size positive on an axis that runs backwards.
    return MeasureTextWidthPoints(font_, text) / 72.0 / std::fabs(InchesPerUnitX());
}

// The text itself is ignored: the result is one line's height, even for a text with line breaks.
double Surface::TextHeight(const std::string&) const {
    return MeasureTextHeightPoints(font_) / 72.0 / std::fabs(InchesPerUnitY());
}

// --- Output -----------------------------------------------------------------------------------------------

void Surface::EnsureDocument() {
    if (documentOpen_) return;
    // Needed when the orientation was changed during the previous document, which left
    // pageOrientation_ behind. The pen is not reset, so a position set before the first output
    // holds.
    pageOrientation_ = orientation_;
    SyncFixedScale();
    BeginDocument();  // a printer that cannot be reached raises here and the document stays closed
    documentOpen_ = true;
    page_ = 1;
}

void Surface::Print(const std::string& text) {
    EnsureDocument();
    DrawText(x_, y_, text, font_);
    x_ = 0;
    // Nothing here checks for the bottom of the page; the caller has to call NewPage.
    y_ += MeasureTextHeightPoints(font_) / 72.0;
}

void Surface::PrintNoLineEnd(const std::string& text) {
    EnsureDocument();
    DrawText(x_, y_, text, font_);
    x_ += MeasureTextWidthPoints(font_, text) / 72.0;
}

void Surface::SetDrawWidth(int width) {
    if (width < 1 || width > 32767) InvalidValue();
    drawWidth_ = width;
}

void Surface::DrawShape(double x1, double y1, double x2, double y2, int kind) {
    // Must come before the conversions, since opening the document can change the printable area
    // and with it the scale.
    EnsureDocument();
    const double ax = ToInchesX(x1), ay = ToInchesY(y1), bx = ToInchesX(x2), by = ToInchesY(y2);
    if (kind == kLine)
        DrawLine(ax, ay, bx, by, drawWidth_);
    else
        DrawBox(ax, ay, bx, by, drawWidth_, kind == kFilledBox);
    // The pen ends at the second point, also for boxes, and stays where it was if the hook throws.
    x_ = bx;
    y_ = by;
}

void Surface::Line(double x1, double y1, double x2, double y2) { DrawShape(x1, y1, x2, y2, kLine); }
void Surface::Box(double x1, double y1, double x2, double y2) { DrawShape(x1, y1, x2, y2, kBox); }
void Surface::FilledBox(double x1, double y1, double x2, double y2) { DrawShape(x1, y1, x2, y2, kFilledBox); }

void Surface::Chart(double left, double top, double width, double height, const ChartModel& chart) {
    EnsureDocument();
    // The rectangle goes on unconverted, so it is given in inches and not in the current scale;
    // the pen does not move.
    DrawChart(left, top, width, height, chart);
}

void Surface::NewPage() {
    // On a closed surface this opens a document and then leaves its first page empty.
    EnsureDocument();
    // The new page's shape is settled before the hook runs, so the derived printer starts the page
    // with it.
    pageOrientation_ = orientation_;
    SyncFixedScale();
    StartNextPage();
    ++page_;
    x_ = 0;
    y_ = 0;
}

void Surface::EndDoc() {
    if (!documentOpen_) return;
    // The state is reset before the hook runs, so the surface is closed even if ending fails, and
    // the next output begins a new document. The document name is cleared only afterwards, on both
    // paths, so it is still set while EndDocument runs.
    documentOpen_ = false;
    page_ = 1;
    x_ = 0;
    y_ = 0;
    try {
        EndDocument();
    } catch (...) {
        documentName_.clear();
        throw;
    }
    documentName_.clear();
}

// --- The program's printer --------------------------------------------------------------------------------

namespace {
// Not owned: whoever installs a printer keeps it alive until another takes its place.
Surface* g_printer = nullptr;
}

Surface& Printer() {
    if (!g_printer) {
        // Built once, on the first call without a printer installed; setting nullptr later leads
        // back to this same recorder with its earlier records.
        static RecordingSurface fallback;
        g_printer = &fallback;
    }
    return *g_printer;
}

// Returns the former printer so that the caller can put it back; this is nullptr if none was set
// and Printer was not yet called.
Surface* SetPrinter(Surface* printer) {
    Surface* previous = g_printer;
    g_printer = printer;
    return previous;
}

}  // namespace kv
