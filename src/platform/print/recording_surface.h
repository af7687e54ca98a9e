#pragma once
// A printer that keeps every call instead of printing, so that tests can read what a report drew and where.
// Positions are inches from the top-left corner of the printable area; text metrics come from the engine's
// tables, so a layout is the same on every machine.
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart_model.h"
#include "platform/print/surface.h"

namespace kv {

struct PrintRecord {
    enum class Kind { Text, Line, Box, FilledBox, Chart, NewPage, EndDoc };
    Kind kind = Kind::Text;
    int document = 0;  // 1 for the first document begun on the surface
    int page = 0;      // page within the document
    // Text: top-left corner (x1, y1) and bottom-right corner (x2, y2) of the printed line.
    // Line and boxes: their two points. Chart: its rectangle's corners, and the chart as it was drawn.
    // NewPage and EndDoc: nothing.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    PrintFont font;     // texts
    int drawWidth = 0;  // lines and boxes
    std::shared_ptr<const ChartModel> chart;
    int orientation = vbPRORPortrait;

    double CentreX() const { return (x1 + x2) / 2; }
    double CentreY() const { return (y1 + y2) / 2; }
};

class RecordingSurface : public Surface {
  public:
    explicit RecordingSurface(const PageSetup& setup = {});

    const std::vector<PrintRecord>& Records() const { return records_; }
    void Clear();

    // Texts that are not empty, of every page or of one page (page > 0) of one document (0: the last one).
    std::vector<PrintRecord> Texts(int page = 0, int document = 0) const;
    // Lines and boxes, likewise.
    std::vector<PrintRecord> Shapes(int page = 0, int document = 0) const;
    // Charts, likewise.
    std::vector<PrintRecord> Charts(int page = 0, int document = 0) const;
    // The n-th text (from 1) equal to `text`, or nullptr.
    const PrintRecord* FindText(const std::string& text, int occurrence = 1) const;
    // Documents begun and ended so far; pages of a document (0: the last one begun).
    int DocumentsBegun() const { return documents_; }
    int DocumentsEnded() const;
    int PageCount(int document = 0) const;

    // Makes the printer fail as an unreachable one does (BeginDocument raises), to test callers that go on.
    void SetOffline(bool offline) { offline_ = offline; }

  protected:
    void BeginDocument() override;
    void DrawText(double x, double y, const std::string& text, const PrintFont& font) override;
    void DrawLine(double x1, double y1, double x2, double y2, int drawWidth) override;
    void DrawBox(double x1, double y1, double x2, double y2, int drawWidth, bool filled) override;
    void DrawChart(double left, double top, double width, double height, const ChartModel& chart) override;
    void StartNextPage() override;
    void EndDocument() override;

  private:
    PrintRecord Make(PrintRecord::Kind kind) const;
    void AddShape(PrintRecord::Kind kind, double x1, double y1, double x2, double y2, int drawWidth);
    std::vector<PrintRecord> Select(int page, int document, int what) const;

    std::vector<PrintRecord> records_;
    int documents_ = 0;
    int page_ = 0;
    bool offline_ = false;
};

}  // namespace kv
