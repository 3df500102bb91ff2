// The vote list printed, or else written as a PDF in the temporary folder: which
// steps run after each outcome, what the user is told and which file is opened.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "reports/PrintOrPdf.h"

namespace {

using reports::printorpdf::Folder;
using reports::printorpdf::Job;

// This is the path the pdf step returns when writing succeeds. The cases expect it inside the
// message and as the file to open.
const QString kPdf = QStringLiteral("/run/user/1000/veluma/Veluma_Lista_a1B2c3.pdf");
// This is the folder step's problem text. A non-empty problem stops the sequence before the pdf
// step and becomes the second part of the message.
const std::string kFolderProblem =
    "A pasta temporária \"/tmp/veluma-1000\" não pôde ser usada: ela pertence a outro usuário.";

// A successful print runs only the print step, with an empty message and nothing to open. Either
// failure runs the folder step next, and then the pdf step unless the folder reports a problem.
TEST(PrintOrPdf, EachOutcomeLeadsToItsStepsMessageAndFile) {
    const struct {
        const char* what;
        Job job;
        std::string folderProblem;
        bool pdfWritten;
        std::vector<std::string> steps;
        QString message;
        QString opened;
    } cases[] = {
        {"printed", Job::Printed, "", true, {"print"}, QString(), QString()},
        {"no printer, the PDF written",
         Job::NoPrinter,
         "",
         true,
         {"print", "folder", "pdf"},
         QStringLiteral("Não há impressora instalada.\nA lista foi gravada como PDF em\n"
                        "/run/user/1000/veluma/Veluma_Lista_a1B2c3.pdf\n"
                        "e será aberta no visualizador de documentos."),
         kPdf},
        {"the job failed, the PDF written",
         Job::Failed,
         "",
         true,
         {"print", "folder", "pdf"},
         QStringLiteral("Não foi possível imprimir a lista.\nA lista foi gravada como PDF em\n"
                        "/run/user/1000/veluma/Veluma_Lista_a1B2c3.pdf\n"
                        "e será aberta no visualizador de documentos."),
         kPdf},
        {"no printer, the PDF not written",
         Job::NoPrinter,
         "",
         false,
         {"print", "folder", "pdf"},
         QStringLiteral("Não há impressora instalada.\n"
                        "Também não foi possível gravar a lista como PDF na pasta temporária."),
         QString()},
        {"the job failed, the PDF not written",
         Job::Failed,
         "",
         false,
         {"print", "folder", "pdf"},
         QStringLiteral("Não foi possível imprimir a lista.\n"
                        "Também não foi possível gravar a lista como PDF na pasta temporária."),
         QString()},
        {"no printer, the folder unusable",
         Job::NoPrinter,
         kFolderProblem,
         true,
         {"print", "folder"},
         QStringLiteral("Não há impressora instalada.\nA pasta temporária \"/tmp/veluma-1000\" não pôde "
                        "ser usada: ela pertence a outro usuário."),
         QString()},
        {"the job failed, the folder unusable",
         Job::Failed,
         kFolderProblem,
         true,
         {"print", "folder"},
         QStringLiteral("Não foi possível imprimir a lista.\nA pasta temporária \"/tmp/veluma-1000\" não "
                        "pôde ser usada: ela pertence a outro usuário."),
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> steps;
        std::string pdfFolder;
        // The three callbacks are passed in the order print, folder, pdf. Each one records its
        // name, so the whole sequence of calls is compared at once.
        const reports::printorpdf::Result r = reports::printorpdf::printOrPdf({
            [&] {
                steps.push_back("print");
                return c.job;
            },
            [&] {
                steps.push_back("folder");
                return Folder{"/run/user/1000/veluma/", c.folderProblem};
            },
            [&](const std::string& folder) {
                steps.push_back("pdf");
                pdfFolder = folder;
                // A null QString from this step means the PDF was not written. That outcome gives
                // the second message line and no file to open.
                return c.pdfWritten ? kPdf : QString();
            },
        });
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.pdf, c.opened);
        // The pdf step must receive the folder path returned by the folder step. This is checked
        // only when the pdf step actually ran.
        if (!pdfFolder.empty()) {
            EXPECT_EQ(pdfFolder, "/run/user/1000/veluma/");
        }
    }
}

} // namespace
