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
#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/Printer.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/TextLines.h"
#include "reports/PrintOrPdf.h"
#include "reports/VotePrintout.h"
#include "storage/Text.h"
#include "votes/Entry.h"
#include "votes/TfrmUrna.h"

namespace {

// The base font of the printout.
QFont printFont() {
    QFont f(QStringLiteral("Arial"), 10);
    // The style hint lets font matching fall back to another sans-serif face where Arial is not
    // installed.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

reports::printorpdf::Job jobOutcome(platform::printer::Outcome outcome) {
    // Printed and NoPrinter map one to one; Failed, and any value outside the switch, end as
    // Failed.
    switch (outcome) {
    case platform::printer::Outcome::Printed:
        return reports::printorpdf::Job::Printed;
    case platform::printer::Outcome::NoPrinter:
        return reports::printorpdf::Job::NoPrinter;
    case platform::printer::Outcome::Failed:
        break;
    }
    return reports::printorpdf::Job::Failed;
}

} // namespace

void TfrmUrna::cmdImprimirClick() {
    std::vector<reports::voteprint::Row> rows;
    for (const votes::listfile::Entry& e : entries()) {
        reports::voteprint::Row r;
        // Columns before Texto become plain widget text; the Texto column goes through textToBox
        // instead, so it holds the text as the edit panel's box would show it.
        for (int c = 0; c < votes::entry::Texto; ++c)
            r[c] = storage::text::toWidget(e[c]);
        r[votes::entry::Texto] = votes::entry::textToBox(e[votes::entry::Texto]);
        rows.push_back(r);
    }
    std::array<QString, votes::listfile::kColumns> headings;
    // The headings are the grid's row 0, the header row.
    for (int c = 0; c < votes::listfile::kColumns; ++c)
        headings[c] = storage::text::toWidget(grdUrna->cell(c, 0));
    const QString title = reports::voteprint::title(lblNomeArquivo->text(), QDate::currentDate());

    // The text lines are the lines the edit panel's text box shows for each text.
    const reports::voteprint::LineBreaker lines = [this](const QString& text) {
        // Each text is laid out in txtTexto itself, so the printed lines break where that box
        // breaks them; this overwrites the box, which is why it is cleared after printing.
        txtTexto->clear();
        txtTexto->setPlainText(text);
        return platform::textlines::displayed(txtTexto);
    };
    const platform::printer::Draw draw = [&](QPainter& p, QPagedPaintDevice& device) {
        // Fonts, metrics and pages are worked out inside the draw call, against whatever device it
        // is given, so the printer and the PDF each get pages measured for themselves.
        const auto fonts = reports::voteprint::fonts(printFont());
        const auto metrics = reports::voteprint::measure(fonts, &device, device.height());
        const auto pages = reports::voteprint::layout(rows, headings, title, metrics, lines);
        return reports::voteprint::paint(pages, fonts, p, [&] { return device.newPage(); });
    };

    reports::printorpdf::Result result;
    {
        const BusyPointer busy;
        // Three steps are handed over: print on the default printer, ready a temporary folder, and
        // write a new PDF into that folder.
        result = reports::printorpdf::printOrPdf({
            [&] { return jobOutcome(platform::printer::printOnDefault(title, draw)); },
            &reports::printorpdf::readyTemporaryFolder,
            [&](const std::string& folder) {
                return platform::printer::printToNewPdf(QDir::cleanPath(QString::fromStdString(folder)),
                                                        QStringLiteral("Veluma_Lista"), title, draw);
            },
        });
        txtTexto->clear();
    }
    // An empty message means there is nothing to tell the user.
    if (result.message.isEmpty()) return;
    platform::msgbox::inform(this, result.message, QMessageBox::Warning);
    if (!result.pdf.isEmpty()) platform::shell::open(QUrl::fromLocalFile(result.pdf));
}
