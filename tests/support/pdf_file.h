#pragma once
// Reading back a report printed into a PDF file: where the tests print them, and what a finished file shows.
#include <QByteArray>
#include <QTemporaryDir>
#include <string>

namespace kv::test {

// The folder a test prints its PDF reports into: the one KV_KEEP_REPORTS names (to keep them for a look),
// else `dir`; with its trailing slash.
std::string ReportPdfFolder(const QTemporaryDir& dir);

struct PdfFile {
    bool Read = false;  // the file was there and could be read
    QByteArray Bytes;

    bool StartsAsPdf() const { return Bytes.startsWith("%PDF-"); }
    bool Finished() const { return Bytes.trimmed().endsWith("%%EOF"); }  // not cut off
    qsizetype Pages() const { return Bytes.count("/Type /Page\n") + Bytes.count("/Type /Page\r"); }
};

PdfFile ReadPdf(const std::string& path);

}  // namespace kv::test
