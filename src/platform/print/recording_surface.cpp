/*
 * Stores each drawing call as a record in one list, in call order, stamped with the current
 * document, page and orientation. The base class opens a document before it draws, which sets the
 * two counters that Make copies into the records. The reading methods keep no index: they scan the
 * whole list and filter it by these stamps.
 */
#include "platform/print/recording_surface.h"

#include "platform/basic/vb_error.h"

namespace kv {

RecordingSurface::RecordingSurface(const PageSetup& setup) : Surface(setup) {}

// Meant for use between documents: the base class is not told, so a document still open there goes
// on with records numbered from 0. The offline setting survives.
void RecordingSurface::Clear() {
    records_.clear();
    documents_ = 0;
    page_ = 0;
}

PrintRecord RecordingSurface::Make(PrintRecord::Kind kind) const {
    PrintRecord r;
    r.kind = kind;
    r.document = documents_;
    r.page = page_;
    r.orientation = PageOrientation();
    return r;
}

void RecordingSurface::BeginDocument() {
    // Raised before the counters change, so a failed start is not counted as a document.
    if (offline_) throw VbError(kErrPrinter, "Printer error");
    ++documents_;
    page_ = 1;
}

void RecordingSurface::DrawText(double x, double y, const std::string& text, const PrintFont& font) {
    PrintRecord r = Make(PrintRecord::Kind::Text);
    r.x1 = x;
    r.y1 = y;
    // Measurements come in points and positions are inches: a text 36 points wide drawn at x = 1
    // ends at 1.5.
    r.x2 = x + MeasureTextWidthPoints(font, text) / 72.0;
    r.y2 = y + MeasureTextHeightPoints(font) / 72.0;
    r.text = text;
    r.font = font;
    records_.push_back(std::move(r));
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2, int drawWidth) {
    AddShape(PrintRecord::Kind::Line, x1, y1, x2, y2, drawWidth);
}

void RecordingSurface::DrawBox(double x1, double y1, double x2, double y2, int drawWidth, bool filled) {
    AddShape(filled ? PrintRecord::Kind::FilledBox : PrintRecord::Kind::Box, x1, y1, x2, y2, drawWidth);
}

void RecordingSurface::AddShape(PrintRecord::Kind kind, double x1, double y1, double x2, double y2,
                                int drawWidth) {
    PrintRecord r = Make(kind);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.drawWidth = drawWidth;
    records_.push_back(r);
}

void RecordingSurface::DrawChart(double left, double top, double width, double height,
                                 const ChartModel& chart) {
    PrintRecord r = Make(PrintRecord::Kind::Chart);
    r.x1 = left;
    r.y1 = top;
    r.x2 = left + width;
    r.y2 = top + height;
    // The record holds its own copy of the chart, so the caller's may go away; copies of the
    // record share it.
    r.chart = std::make_shared<const ChartModel>(chart);
    records_.push_back(std::move(r));
}

void RecordingSurface::StartNextPage() {
    // Counted up first, so the record carries the number of the page it opens: the first break in
    // a document is stamped page 2.
    ++page_;
    records_.push_back(Make(PrintRecord::Kind::NewPage));
}

void RecordingSurface::EndDocument() { records_.push_back(Make(PrintRecord::Kind::EndDoc)); }

// what: 0 texts, 1 shapes, 2 charts.
std::vector<PrintRecord> RecordingSurface::Select(int page, int document, int what) const {
    // Ending a document leaves documents_ alone, so 0 still selects the last one after it has
    // ended.
    const int doc = document > 0 ? document : documents_;
    std::vector<PrintRecord> out;
    for (const PrintRecord& r : records_) {
        if (r.document != doc || (page > 0 && r.page != page)) continue;
        const bool isText = r.kind == PrintRecord::Kind::Text;
        const bool isShape = r.kind == PrintRecord::Kind::Line || r.kind == PrintRecord::Kind::Box ||
                             r.kind == PrintRecord::Kind::FilledBox;
        const bool isChart = r.kind == PrintRecord::Kind::Chart;
        if (what == 0 ? (isText && !r.text.empty()) : what == 1 ? isShape : isChart) out.push_back(r);
    }
    return out;
}

std::vector<PrintRecord> RecordingSurface::Texts(int page, int document) const {
    return Select(page, document, 0);
}

std::vector<PrintRecord> RecordingSurface::Shapes(int page, int document) const {
    return Select(page, document, 1);
}

std::vector<PrintRecord> RecordingSurface::Charts(int page, int document) const {
    return Select(page, document, 2);
}

// Searches all documents. The count drops only on an equal text, so occurrence 2 passes the first
// match and returns the second. The pointer goes into the list and holds only until the next
// drawing call or Clear.
const PrintRecord* RecordingSurface::FindText(const std::string& text, int occurrence) const {
    for (const PrintRecord& r : records_)
        if (r.kind == PrintRecord::Kind::Text && r.text == text && --occurrence == 0) return &r;
    return nullptr;
}

int RecordingSurface::DocumentsEnded() const {
    int n = 0;
    for (const PrintRecord& r : records_)
        if (r.kind == PrintRecord::Kind::EndDoc) ++n;
    return n;
}

int RecordingSurface::PageCount(int document) const {
    const int doc = document > 0 ? document : documents_;
    if (doc == 0) return 0;
    // The first page has no NewPage record, so two breaks make three pages, and a document with
    // nothing drawn has one.
    int pages = 1;
    for (const PrintRecord& r : records_)
        if (r.document == doc && r.kind == PrintRecord::Kind::NewPage) ++pages;
    return pages;
}

}  // namespace kv
