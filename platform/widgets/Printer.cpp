/*
 * Runs a drawing function against either the default printer or a PDF writer. printOnDefault first
 * asks the newest test redirect, which may write a PDF, report no printer or fail. Each path opens
 * a painter and runs the drawing, and it succeeds only when the painter begins and ends and the
 * drawing returns true. printToNewPdf writes to a temporary file with a unique suffix, keeps the
 * file on success and removes it on failure.
 */
#include "platform/widgets/Printer.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

namespace platform::printer {

namespace {

constexpr int kPdfResolution = 600;
const QMarginsF kPdfMargins(6.35, 6.35, 6.35, 6.35); // millimetres

bool drawOn(QPdfWriter& writer, const Draw& draw) {
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, kPdfMargins, QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&writer)) return false;
    const bool drawn = draw(p, writer);
    // end() is called even when the drawing failed, so the painter is always closed.
    return p.end() && drawn;
}

} // namespace

Outcome printOnDefault(const QString& jobName, const Draw& draw) {
    if (Redirect* redirect = Redirect::newest()) {
        // The job is counted in every mode, so a test sees that a job was asked for.
        ++redirect->m_jobs;
        switch (redirect->m_mode) {
        case Redirect::Mode::NoPrinter:
            return Outcome::NoPrinter;
        case Redirect::Mode::Fails:
            return Outcome::Failed;
        case Redirect::Mode::Pdf:
            return printToPdf(redirect->m_path, jobName, draw) ? Outcome::Printed : Outcome::Failed;
        }
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return Outcome::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    if (!p.begin(&printer)) return Outcome::Failed;
    const bool drawn = draw(p, printer);
    // A printer left in its error state fails the job even when painting succeeded.
    if (!p.end() || !drawn || printer.printerState() == QPrinter::Error) return Outcome::Failed;
    return Outcome::Printed;
}

bool printToPdf(const QString& path, const QString& title, const Draw& draw) {
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Veluma"));
    return drawOn(writer, draw);
}

QString printToNewPdf(const QString& folder, const QString& baseName, const QString& title,
                      const Draw& draw) {
    // A name nobody else can have chosen beforehand, in a folder others may write to.
    QTemporaryFile file(folder + QLatin1Char('/') + baseName + QStringLiteral("_XXXXXX.pdf"));
    file.setAutoRemove(false);
    if (!file.open()) return {};
    bool ok = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Veluma"));
        ok = drawOn(writer, draw);
    }
    file.close();
    if (!ok) {
        file.remove();
        return {};
    }
    return file.fileName();
}

} // namespace platform::printer
