/*
 * Readies the temporary folder, writes the page through writeReplacing(), and turns each failure
 * into the user's message.
 */
#include "reports/TempFile.h"

#include "reports/HtmlReport.h"

namespace reports {

std::string writeToTemp(const platform::folders::TempFolder& temp, const std::string& fileName,
                        const std::string& bytes) {
    const std::string problem = platform::folders::readyForWriting(temp);
    if (!problem.empty()) return std::string(kCannotWrite) + "\n" + problem;
    return writeReplacing(temp.path, fileName, bytes) ? std::string() : kCannotWrite;
}

} // namespace reports
