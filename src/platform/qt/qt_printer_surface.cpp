/*
 * Turns the drawing calls of the Surface base, given in inches, into QPainter calls on a QPrinter
 * that prints on paper or writes a PDF. The constructor settles which of the two it is, and
 * BeginDocument then creates the printer and painter that the Draw methods use unchecked, so a
 * document must be open before they run. A PDF is written under a temporary name and gets its
 * report name in Finish, once painting has ended well. The fonts drawn and the fonts measured both
 * come from ToQFont, which keeps layout and output in step.
 */
#include "platform/qt/qt_printer_surface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/basic/vb_error.h"
#include "platform/qt/chart_control.h"

namespace kv {
namespace {

constexpr int kPdfDpi = 600;  // the resolution of a laser printer, so line widths in device pixels look alike
constexpr double kTextUnitsPerPoint = 10;  // text is drawn in tenths of a point
constexpr int kMeasurePixelSize = 1000;    // fonts are measured this large, then scaled to their size

[[noreturn]] void PrinterError() { throw VbError(kErrPrinter, "Printer error"); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Geometry of the system's default printer in portrait.
PageSetup DefaultPrinterSetup(const QPrinterInfo& info) {
    // Probed in the same HighResolution mode that BeginDocument prints in, so the resolution read
    // here suits the document to come.
    QPrinter probe(info, QPrinter::HighResolution);
    probe.setPageOrientation(QPageLayout::Portrait);
    const QPageLayout layout = probe.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Inch);
    const QMarginsF m = layout.margins(QPageLayout::Inch);
    PageSetup s;
    s.PaperWidth = full.width();
    s.PaperHeight = full.height();
    s.MarginLeft = m.left();
    s.MarginTop = m.top();
    s.MarginRight = m.right();
    s.MarginBottom = m.bottom();
    s.Dpi = probe.resolution();
    return s;
}

// The report fonts find their metric twins even where fontconfig has no aliases for them.
void RegisterFontSubstitutes() {
    static const bool done = [] {
        QFont::insertSubstitution("Times New Roman", "Liberation Serif");
        QFont::insertSubstitution("Arial", "Liberation Sans");
        QFont::insertSubstitution("Courier New", "Liberation Mono");
        return true;
    }();
    (void)done;
}

}  // namespace

// A 12 pt font becomes 120 pixels. The floor of 1 is for sizes that round to 0, since Qt takes
// only pixel sizes above zero.
QFont ToQFont(const PrintFont& font) {
    QFont f(Q(font.Name));
    // A whole pixel size in tenths of a point: a point size would be rounded to whole device pixels (10 pt at
    // 600 dpi would print at 9.96 pt); drawing at 720 units to the inch keeps every size to 0.1 pt exact.
    f.setPixelSize(std::max(1, qRound(font.Size * kTextUnitsPerPoint)));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

// Metrics of a font, measured on a large copy of it so that no pixel rounding creeps in; scale a result by
// the font's size over kMeasurePixelSize to have points.
QFontMetricsF MeasuringMetrics(const PrintFont& font) {
    // Size 100 leaves ToQFont as 1000 pixels. The copy keeps bold and italic, which change the
    // widths.
    PrintFont big = font;
    big.Size = kMeasurePixelSize / kTextUnitsPerPoint;
    return QFontMetricsF(ToQFont(big));
}

}  // namespace

std::string ReportsFolder(const std::string& savePath) {
    QString base = savePath.empty() ? QDir::homePath() + "/Kestrava-4" : Q(savePath);
    while (base.size() > 1 && base.endsWith('/')) base.chop(1);
    return (base + "/Reports/").toStdString();
}

// "A/B: C" begun on 5 March 2024 at 14:07 gives "A-B- C 2024-03-05 1407.pdf".
std::string ReportFileName(const std::string& reportName, const QDateTime& when) {
    QString name = Q(reportName);
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = '-';
    name = name.trimmed();
    while (name.startsWith('.')) name.remove(0, 1);
    while (name.endsWith('.')) name.chop(1);
    // Trimmed a second time because removing dots can bare a blank: ". Means" has become " Means"
    // by now.
    name = name.trimmed();
    if (name.isEmpty()) name = "Report";
    return (name + " " + when.toString("yyyy-MM-dd hhmm") + ".pdf").toStdString();
}

// toPdf_ starts true and is cleared only here, when a default printer is found; the page setup
// then comes from that printer.
QtPrinterSurface::QtPrinterSurface(Destination destination, std::function<std::string()> pdfFolder)
    : pdfFolder_(std::move(pdfFolder)) {
    RegisterFontSubstitutes();
    if (destination == Destination::DefaultPrinterElsePdf) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            toPdf_ = false;
            SetPageSetup(DefaultPrinterSetup(info));
        }
    }
    if (toPdf_) {
        PageSetup s;  // Letter with a laser printer's margins
        s.Dpi = kPdfDpi;
        SetPageSetup(s);
    }
}

// An open painter means a document was never ended. Finish can throw, and an exception leaving a
// destructor would end the program, so it is swallowed here.
QtPrinterSurface::~QtPrinterSurface() {
    try {
        if (painter_) Finish();
    } catch (...) {
        // A document cut short by the end of the program keeps whatever was written of it.
    }
}

// The open printer's own resolution counts while there is one; before that, the page setup's
// figure stands in.
double QtPrinterSurface::DeviceDpi() const { return printer_ ? printer_->resolution() : Dpi(); }

double QtPrinterSurface::ToDevice(double inches) const { return inches * DeviceDpi(); }

// The painter's origin is the printable corner, so the margins come off the position but not off
// the size. At 600 dpi with a 0.25 inch left margin, x = 1 becomes 450.
QRectF QtPrinterSurface::PaperRectToDevice(double x, double y, double width, double height) const {
    return QRectF(ToDevice(x - MarginLeftInches()), ToDevice(y - MarginTopInches()), ToDevice(width),
                  ToDevice(height));
}

QPainter& QtPrinterSurface::Painter() {
    EnsureDocument();
    return *painter_;
}

void QtPrinterSurface::ApplyOrientation() {
    printer_->setPageOrientation(PageOrientation() == vbPRORLandscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}

void QtPrinterSurface::BeginDocument() {
    const PageSetup& s = Setup();
    if (toPdf_) {
        folder_ = pdfFolder_ ? pdfFolder_() : ReportsFolder({});
        if (!QDir().mkpath(Q(folder_))) PrinterError();
        // Taken once, so that the temporary name and the final name in Finish both carry the time
        // the document began, however long it runs.
        started_ = QDateTime::currentDateTime();
        partPath_ =
            (QDir(Q(folder_)).filePath(".printing-" + started_.toString("yyyyMMdd-hhmmss-zzz") + ".pdf.part"))
                .toStdString();
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The format is set explicitly because the temporary name ends in ".part", which tells Qt
        // nothing about a PDF.
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(Q(partPath_));
        printer_->setResolution(s.Dpi);
        printer_->setPageSize(QPageSize(QSizeF(s.PaperWidth, s.PaperHeight), QPageSize::Inch));
        printer_->setPageMargins(QMarginsF(s.MarginLeft, s.MarginTop, s.MarginRight, s.MarginBottom),
                                 QPageLayout::Inch);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    }
    printer_->setFullPage(false);
    printer_->setDocName(Q(DocumentName().empty() ? std::string("Kestrava-4 report") : DocumentName()));
    printer_->setCreator("Kestrava-4");
    // Must come before the painter begins, as that opens the first page; StartNextPage does the
    // same before each later one.
    ApplyOrientation();
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        // Clears painter_ too, so the destructor won't try to finish a document that never
        // started.
        Abandon();
        PrinterError();
    }
}

void QtPrinterSurface::DrawText(double x, double y, const std::string& text, const PrintFont& font) {
    if (text.empty()) return;
    const double unitsPerInch = 72 * kTextUnitsPerPoint;
    // Qt places text by its baseline while y is the top of the line, so the ascent is added. An
    // ascent of 900 on the measuring copy gives 90 units for a 10 pt font.
    const double ascent =
        MeasuringMetrics(font).ascent() * font.Size / kMeasurePixelSize * kTextUnitsPerPoint;
    // Saved and restored because the scale to 720 units an inch would otherwise distort the lines
    // and boxes drawn next, which use device pixels.
    painter_->save();
    painter_->scale(DeviceDpi() / unitsPerInch, DeviceDpi() / unitsPerInch);
    painter_->setFont(ToQFont(font));
    painter_->setPen(Qt::black);
    painter_->drawText(QPointF(x * unitsPerInch, y * unitsPerInch + ascent), Q(text));
    painter_->restore();
}

// The ends are converted from inches, but drawWidth is already in device pixels: a width of 3 at
// 600 dpi is 0.005 inch.
void QtPrinterSurface::DrawLine(double x1, double y1, double x2, double y2, int drawWidth) {
    QPen pen(Qt::black, drawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_->setPen(pen);
    painter_->drawLine(QPointF(ToDevice(x1), ToDevice(y1)), QPointF(ToDevice(x2), ToDevice(y2)));
}

void QtPrinterSurface::DrawBox(double x1, double y1, double x2, double y2, int drawWidth, bool filled) {
    QPen pen(Qt::black, drawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_->setPen(pen);
    painter_->setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    // Normalized so that the two corners may be given in either order.
    painter_->drawRect(
        QRectF(QPointF(ToDevice(x1), ToDevice(y1)), QPointF(ToDevice(x2), ToDevice(y2))).normalized());
    // The painter is shared with charts and later drawing, which a leftover black brush would
    // fill.
    painter_->setBrush(Qt::NoBrush);
}

void QtPrinterSurface::DrawChart(double left, double top, double width, double height,
                                 const ChartModel& chart) {
    RenderChart(*painter_, QRectF(ToDevice(left), ToDevice(top), ToDevice(width), ToDevice(height)), chart);
}

void QtPrinterSurface::StartNextPage() {
    ApplyOrientation();
    if (!printer_->newPage()) PrinterError();
}

void QtPrinterSurface::EndDocument() { Finish(); }

// Ends the painting; a PDF then takes its final name, never replacing an earlier report of the same name.
void QtPrinterSurface::Finish() {
    // The painter has to end and go before the printer it paints on. With painter_ empty from
    // here, an error thrown below can't make the destructor finish the document twice.
    const bool ended = painter_->end();
    painter_.reset();
    printer_.reset();
    if (!toPdf_) {
        if (!ended) PrinterError();
        return;
    }
    if (!ended) {
        QFile::remove(Q(partPath_));
        PrinterError();
    }
    const QFileInfo name(Q(ReportFileName(DocumentName(), started_)));
    QString target = QDir(Q(folder_)).filePath(name.fileName());
    // A second "ANOVA 2024-03-05 1407.pdf" becomes "ANOVA 2024-03-05 1407 (2).pdf", then (3) and
    // so on. completeBaseName drops only the last suffix, so dots inside a report's name survive.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QDir(Q(folder_)).filePath(name.completeBaseName() + QString(" (%1).pdf").arg(n));
    if (!QFile::rename(Q(partPath_), target)) {
        QFile::remove(Q(partPath_));
        throw VbError(kErrPathFileAccess, "Path/File access error");
    }
    // Reached only after the rename succeeded; on a failure the path of the previous PDF stays,
    // and PrintOnProgramPrinter relies on the change to see a new file.
    lastPdfPath_ = target.toStdString();
}

void QtPrinterSurface::Abandon() {
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    printer_.reset();
    if (toPdf_ && !partPath_.empty()) QFile::remove(Q(partPath_));
}

// An advance of 5230 on the 1000-pixel copy is 52.3 points at size 10.
double QtPrinterSurface::MeasureTextWidthPoints(const PrintFont& font, const std::string& text) const {
    return MeasuringMetrics(font).horizontalAdvance(Q(text)) * font.Size / kMeasurePixelSize;
}

double QtPrinterSurface::MeasureTextHeightPoints(const PrintFont& font) const {
    return MeasuringMetrics(font).height() * font.Size / kMeasurePixelSize;
}

namespace {
// Held in a function so that it exists from its first use, and a folder can be set before the
// printer is created.
std::function<std::string()>& ProgramPdfFolder() {
    static std::function<std::string()> folder;
    return folder;
}
}  // namespace

// Handing back the old function lets a caller put it back later.
std::function<std::string()> SetProgramPdfFolder(std::function<std::string()> folder) {
    std::function<std::string()> old = std::move(ProgramPdfFolder());
    ProgramPdfFolder() = std::move(folder);
    return old;
}

QtPrinterSurface& ProgramPrinter() {
    // Never destroyed: the printer must not outlive the application object at exit.
    static QtPrinterSurface* printer = [] {
        auto* p = new QtPrinterSurface(QtPrinterSurface::Destination::DefaultPrinterElsePdf, [] {
            // Looked up at each call rather than captured, so a folder set after the printer was
            // created still takes effect.
            const auto& folder = ProgramPdfFolder();
            return folder ? folder() : ReportsFolder("");
        });
        // Runs on the first call only; later calls leave alone a printer that has since been
        // installed instead.
        SetPrinter(p);
        return p;
    }();
    return *printer;
}

}  // namespace kv
