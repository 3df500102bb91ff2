#include "reports/widgets/OpenReport.h"

#include <QApplication>
#include <QUrl>

#include "platform/Shell.h"
#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/MessageBox.h"

namespace reports {

void writeAndOpen(QWidget* owner, const ListReport& report, const std::string& tempFolder) {
    BusyPointer busy;
    writeAndOpenPage(owner, report.fileName, document(report, reportDate(QDate::currentDate())), tempFolder);
}

void writeAndOpenPage(QWidget* owner, const std::string& fileName, const std::string& bytes,
                      const std::string& tempFolder) {
    bool written = false;
    {
        BusyPointer busy;
        written = writeReplacing(tempFolder, fileName, bytes);
        if (written)
            platform::shell::open(QUrl::fromLocalFile(QString::fromStdString(tempFolder + fileName)));
    }
    if (!written) platform::msgbox::inform(owner, QString::fromUtf8(kCannotWrite), QMessageBox::Warning);
}

} // namespace reports
