#pragma once
// Print jobs on the default printer, and the same drawing as a PDF file.
//
// A job's drawing gets an active painter and its device; it calls newPage()
// between pages. Pages are landscape: the program's printouts are wide lists. With a redirect installed
// (tests), the default printer is a PDF file, or is missing, or fails, as the redirect says.

#include <QString>
#include <functional>

#include "platform/StandIn.h"

class QPainter;
class QPagedPaintDevice;

namespace platform::printer {

using Draw = std::function<bool(QPainter&, QPagedPaintDevice&)>; // false: the drawing failed

enum class Outcome { Printed, NoPrinter, Failed };

// One job on the default printer, at the printer's own resolution.
Outcome printOnDefault(const QString& jobName, const Draw& draw);

// The drawing as a PDF file (A4 landscape, 600 dots per inch, the margins of a common printer).
bool printToPdf(const QString& path, const QString& title, const Draw& draw);

// Writes the PDF to a new file of unique name in `folder`; its path, or empty on failure.
QString printToNewPdf(const QString& folder, const QString& baseName, const QString& title, const Draw& draw);

// Test hook: the newest redirect stands for the default printer.
class Redirect : public StandIn<Redirect> {
public:
    enum class Mode { Pdf, NoPrinter, Fails };
    explicit Redirect(const QString& pdfPath, Mode mode = Mode::Pdf) : m_path(pdfPath), m_mode(mode) {}

    int jobs() const { return m_jobs; }

private:
    friend Outcome printOnDefault(const QString&, const Draw&);
    QString m_path;
    Mode m_mode;
    int m_jobs = 0;
};

} // namespace platform::printer
