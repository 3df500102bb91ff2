/*
 * Writes report pages to the temporary folder and opens them: writeAndOpen builds today's document
 * from a ListReport and passes it to writeAndOpenPage, which writes it, opens it on success and
 * warns otherwise.
 */
#include "reports/widgets/OpenReport.h"

#include <QApplication>
#include <QUrl>

#include "platform/Shell.h"
#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/MessageBox.h"

namespace reports {

void writeAndOpen(QWidget* owner, const ListReport& report, const platform::folders::TempFolder& temp) {
    BusyPointer busy;
    writeAndOpenPage(owner, report.fileName, document(report, reportDate(QDate::currentDate())), temp);
}

void writeAndOpenPage(QWidget* owner, const std::string& fileName, const std::string& bytes,
                      const platform::folders::TempFolder& temp) {
    std::string problem;
    {
        BusyPointer busy;
        problem = writeToTemp(temp, fileName, bytes);
        // An empty problem text means the write succeeded; only then is the file opened.
        if (problem.empty())
            platform::shell::open(QUrl::fromLocalFile(QString::fromStdString(temp.path + fileName)));
    }
    if (!problem.empty())
        platform::msgbox::inform(owner, QString::fromUtf8(problem.c_str()), QMessageBox::Warning);
}

} // namespace reports
