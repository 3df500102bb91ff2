#include "reports/widgets/OpenReport.h"

#include <QApplication>
#include <QUrl>

#include "platform/Shell.h"
#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/MessageBox.h"

namespace reports {

void writeAndOpen(QWidget* owner, const ListReport& report, const std::string& tempFolder) {
    bool written = false;
    {
        BusyPointer busy;
        written = writeReplacing(tempFolder, report.fileName, document(report, reportDate(QDate::currentDate())));
        if (written)
            platform::shell::open(QUrl::fromLocalFile(QString::fromStdString(tempFolder + report.fileName)));
    }
    if (!written) platform::msgbox::inform(owner, QString::fromUtf8(kCannotWrite), QMessageBox::Warning);
}

} // namespace reports
