#pragma once
// The printer on paper: the system's default printer when one is set up, else a PDF file in the reports
// folder, named after the report and the time it began. Fonts are those the reports name; Times New Roman
// and Arial resolve to their metric twins (Liberation Serif and Sans) through fontconfig.
#include <QDateTime>
#include <QFont>
#include <QRectF>
#include <functional>
#include <memory>
#include <string>

#include "platform/print/surface.h"

class QPainter;
class QPrinter;

namespace kv {

class QtPrinterSurface : public Surface {
  public:
    enum class Destination { DefaultPrinterElsePdf, Pdf };

    // `pdfFolder` answers the folder that PDFs go into; it is asked when a document begins, so it follows the
    // program's save folder.
    QtPrinterSurface(Destination destination, std::function<std::string()> pdfFolder);
    ~QtPrinterSurface() override;

    // True when documents become PDF files (no printer is set up, or PDFs were asked for).
    bool PrintsToPdf() const { return toPdf_; }
    // The PDF file the last ended document was written to; empty before, or when it went to a printer.
    const std::string& LastPdfPath() const { return lastPdfPath_; }

    // The painter of the page in progress, opening the document if none is open (charts print through it).
    // Its coordinates are device pixels with the origin at the printable area's top-left corner.
    QPainter& Painter();
    // A rectangle given in inches from the paper's top-left corner, in the painter's coordinates.
    QRectF PaperRectToDevice(double x, double y, double width, double height) const;
    double DeviceDpi() const;

  protected:
    void BeginDocument() override;
    void DrawText(double x, double y, const std::string& text, const PrintFont& font) override;
    void DrawLine(double x1, double y1, double x2, double y2, int drawWidth) override;
    void DrawBox(double x1, double y1, double x2, double y2, int drawWidth, bool filled) override;
    void DrawChart(double left, double top, double width, double height, const ChartModel& chart) override;
    void StartNextPage() override;
    void EndDocument() override;
    double MeasureTextWidthPoints(const PrintFont& font, const std::string& text) const override;
    double MeasureTextHeightPoints(const PrintFont& font) const override;

  private:
    double ToDevice(double inches) const;
    void ApplyOrientation();
    void Finish();
    void Abandon();

    bool toPdf_ = true;
    std::function<std::string()> pdfFolder_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QDateTime started_;
    std::string folder_;    // of the PDF being written
    std::string partPath_;  // the PDF being written, renamed to its final name when the document ends
    std::string lastPdfPath_;
};

// Qt font of a printer font, without kerning (the printer measures a text as the sum of its characters). Its
// size is a pixel size in tenths of a point: draw it with 720 units to the inch.
QFont ToQFont(const PrintFont& font);

// The folder of PDF reports: "Reports/" under the save folder, or under ~/Kestrava-4/ when it is empty.
std::string ReportsFolder(const std::string& savePath);
// "<report> yyyy-MM-dd hhmm.pdf", with the characters a file name cannot hold replaced; "Report" when empty.
std::string ReportFileName(const std::string& reportName, const QDateTime& when);

// The folder the program's printer puts its PDFs into, asked each time a document begins; the application
// sets it (the reports folder of the save folder). Answers the one it replaces.
std::function<std::string()> SetProgramPdfFolder(std::function<std::string()> folder);
// The program's printer, created on first use and installed as Printer(); PDFs go into the folder above.
QtPrinterSurface& ProgramPrinter();

}  // namespace kv
