#pragma once
// The vote list on the default printer, or else as a PDF in the temporary
// folder: when the job is not printed, the PDF is written there (when the
// folder can be used) and the user is told what happened and where the PDF is.

#include <QString>
#include <functional>
#include <string>

namespace reports::printorpdf {

inline const char* const kNoPrinter = "Não há impressora instalada.";
inline const char* const kPrintFailed = "Não foi possível imprimir a lista.";
inline const char* const kAsPdf =
    "A lista foi gravada como PDF em\n%1\ne será aberta no visualizador de documentos.";
inline const char* const kNoPdf = "Também não foi possível gravar a lista como PDF na pasta temporária.";

enum class Job { Printed, NoPrinter, Failed };

// The temporary folder made ready for the PDF.
struct Folder {
    std::string path;    // ends with '/'
    std::string problem; // why it cannot be used; empty when it can
};

struct Steps {
    std::function<Job()> print;                          // the job on the default printer
    std::function<Folder()> temporaryFolder;             // asked only when the job was not printed
    std::function<QString(const std::string&)> writePdf; // into that folder: the file's path, or empty
};

struct Result {
    QString message; // for the user; empty when the list was printed
    QString pdf;     // the PDF to open; empty when none was written
};

// Runs the steps in order, as far as each outcome leads.
Result printOrPdf(const Steps& steps);

// The program's temporary folder for the environment as it is now, made ready
// for a file (platform::folders::readyForWriting).
Folder readyTemporaryFolder();

} // namespace reports::printorpdf
