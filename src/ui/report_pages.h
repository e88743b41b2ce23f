#pragma once

#include <QByteArray>
#include <QString>

namespace report {
struct AttemptReport;
}
namespace review {
struct PacingReplay;
}

// The report of one attempt as A4 PDF pages, vector with text as text:
// page 1 the header and the per-question table, page 2 the Pacing and Path
// picture with its paragraph, then the results by topic. Painted from the
// report's content; nothing is worked out here.
namespace reportpages {

struct Content {
    const report::AttemptReport &report;
    const review::PacingReplay &replay;
    const QString &chartTitle;
};

// Writes the report to a file. Empty when written, else why not.
QString writeFile(const QString &path, const Content &c);

// The report as the bytes of a PDF file; empty when it could not be made.
QByteArray pdfBytes(const Content &c);

} // namespace reportpages
