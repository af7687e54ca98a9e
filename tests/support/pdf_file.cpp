#include "support/pdf_file.h"

#include <QFile>
#include <cstdlib>

namespace kv::test {

std::string ReportPdfFolder(const QTemporaryDir& dir) {
    const char* keep = std::getenv("KV_KEEP_REPORTS");
    return keep ? std::string(keep) : dir.path().toStdString() + "/";
}

PdfFile ReadPdf(const std::string& path) {
    PdfFile f;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return f;
    f.Read = true;
    f.Bytes = file.readAll();
    return f;
}

}  // namespace kv::test
