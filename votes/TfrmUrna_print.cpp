// The vote-list screen: printing the list.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QUrl>

#include "platform/Shell.h"
#include "platform/TempFolder.h"
#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/Printer.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/TextLines.h"
#include "reports/VotePrintout.h"
#include "storage/Text.h"
#include "votes/Entry.h"
#include "votes/TfrmUrna.h"

namespace {

const char* const kNoPrinter = "Não há impressora instalada.";
const char* const kPrintFailed = "Não foi possível imprimir a lista.";
const char* const kAsPdf =
    "A lista foi gravada como PDF em\n%1\ne será aberta no visualizador de documentos.";
const char* const kNoPdf = "Também não foi possível gravar a lista como PDF na pasta temporária.";

// The base font of the printout.
QFont printFont() {
    QFont f(QStringLiteral("Arial"), 10);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace

void TfrmUrna::cmdImprimirClick() {
    std::vector<reports::voteprint::Row> rows;
    for (const votes::listfile::Entry& e : entries()) {
        reports::voteprint::Row r;
        for (int c = 0; c < votes::entry::Texto; ++c)
            r[c] = storage::text::toWidget(e[c]);
        r[votes::entry::Texto] = votes::entry::textToBox(e[votes::entry::Texto]);
        rows.push_back(r);
    }
    std::array<QString, votes::listfile::kColumns> headings;
    for (int c = 0; c < votes::listfile::kColumns; ++c)
        headings[c] = storage::text::toWidget(grdUrna->cell(c, 0));
    const QString title = reports::voteprint::title(lblNomeArquivo->text(), QDate::currentDate());

    // The text lines are the lines the edit panel's text box shows for each text.
    const reports::voteprint::LineBreaker lines = [this](const QString& text) {
        txtTexto->clear();
        txtTexto->setPlainText(text);
        return platform::textlines::displayed(txtTexto);
    };
    const platform::printer::Draw draw = [&](QPainter& p, QPagedPaintDevice& device) {
        const auto fonts = reports::voteprint::fonts(printFont());
        const auto metrics = reports::voteprint::measure(fonts, &device, device.height());
        const auto pages = reports::voteprint::layout(rows, headings, title, metrics, lines);
        return reports::voteprint::paint(pages, fonts, p, [&] { return device.newPage(); });
    };

    platform::printer::Outcome outcome;
    QString pdf;
    std::string tempProblem; // why the temporary folder was not used
    {
        const BusyPointer busy;
        outcome = platform::printer::printOnDefault(title, draw);
        if (outcome != platform::printer::Outcome::Printed) {
            const platform::folders::TempFolder temp = platform::folders::tempFolder();
            tempProblem = platform::folders::readyForWriting(temp);
            if (tempProblem.empty())
                pdf = platform::printer::printToNewPdf(QDir::cleanPath(QString::fromStdString(temp.path)),
                                                       QStringLiteral("Veluma_Lista"), title, draw);
        }
        txtTexto->clear();
    }
    if (outcome == platform::printer::Outcome::Printed) return;

    QString text =
        QString::fromUtf8(outcome == platform::printer::Outcome::NoPrinter ? kNoPrinter : kPrintFailed);
    text += QLatin1Char('\n');
    if (!pdf.isEmpty())
        text += QString::fromUtf8(kAsPdf).arg(QDir::toNativeSeparators(pdf));
    else
        text += QString::fromUtf8(tempProblem.empty() ? kNoPdf : tempProblem.c_str());
    platform::msgbox::inform(this, text, QMessageBox::Warning);
    if (!pdf.isEmpty()) platform::shell::open(QUrl::fromLocalFile(pdf));
}
