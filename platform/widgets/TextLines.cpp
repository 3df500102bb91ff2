#include "platform/widgets/TextLines.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace platform::textlines {

namespace {

// A widget that has never been shown at its size has not had its resize event:
// the box then lays its text out for a width it does not have. Send it now.
void sendPendingResize(QWidget* w) {
    if (!w->testAttribute(Qt::WA_PendingResizeEvent)) return;
    w->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent e(w->size(), QSize());
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

QStringList displayed(QPlainTextEdit* box) {
    sendPendingResize(box);
    sendPendingResize(box->viewport());
    QTextDocument* doc = box->document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    QStringList lines;
    if (doc->isEmpty()) return lines; // an empty box shows no line of text
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        layout->blockBoundingRect(b); // lays the block out when it is not yet
        const QTextLayout* tl = b.layout();
        const QString text = b.text();
        if (!tl || tl->lineCount() == 0) {
            lines << text;
            continue;
        }
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            QString part = text.mid(line.textStart(), line.textLength());
            // A wrapped line keeps the blank it broke at; the box shows none.
            while (part.endsWith(QLatin1Char(' ')) && i + 1 < tl->lineCount())
                part.chop(1);
            lines << part;
        }
    }
    return lines;
}

} // namespace platform::textlines
