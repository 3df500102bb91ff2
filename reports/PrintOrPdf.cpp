/*
 * Falls back from printing to a PDF and builds the user's message from both outcomes.
 */
#include "reports/PrintOrPdf.h"

#include <QDir>

#include "platform/TempFolder.h"

namespace reports::printorpdf {

Result printOrPdf(const Steps& steps) {
    const Job job = steps.print();
    if (job == Job::Printed) return {};
    Result r;
    const Folder folder = steps.temporaryFolder();
    if (folder.problem.empty()) r.pdf = steps.writePdf(folder.path);
    // The first line says why printing failed; the second gives the PDF's path, else the folder's
    // problem, else kNoPdf.
    r.message = QString::fromUtf8(job == Job::NoPrinter ? kNoPrinter : kPrintFailed) + QLatin1Char('\n');
    if (!r.pdf.isEmpty())
        r.message += QString::fromUtf8(kAsPdf).arg(QDir::toNativeSeparators(r.pdf));
    else
        r.message += QString::fromUtf8(folder.problem.empty() ? kNoPdf : folder.problem.c_str());
    return r;
}

Folder readyTemporaryFolder() {
    const platform::folders::TempFolder temp = platform::folders::tempFolder();
    return {temp.path, platform::folders::readyForWriting(temp)};
}

} // namespace reports::printorpdf
