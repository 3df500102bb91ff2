// The vote-list screen: the grid, its cells and the loading of a row into the edit fields.
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "platform/widgets/ImageBox.h"
#include "platform/widgets/StringGrid.h"
#include "storage/Text.h"
#include "votes/Entry.h"
#include "votes/TfrmUrna.h"

using votes::entry::Column;

namespace {

// The choice of a pick list for a text: the last item equal to it, or none.
int lastEqualItem(const QComboBox* c, const std::string& text) {
    const QString wanted = storage::text::toWidget(text);
    int found = -1;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i) == wanted) found = i;
    return found;
}

} // namespace

std::vector<votes::listfile::Entry> TfrmUrna::entries() const {
    if (!grdUrna) return {}; // never shown yet
    return m_list.all();
}

void TfrmUrna::showList() {
    grdUrna->setRowCount(1 + m_list.rows());
    for (int r = 1; r <= m_list.rows(); ++r)
        showRow(r);
}

void TfrmUrna::showRow(int r) {
    for (int c = 0; c < votes::listfile::kColumns; ++c)
        grdUrna->setCell(c, r, m_list.row(r)[std::size_t(c)]);
}

void TfrmUrna::grdUrnaClick() {
    rowLoading();
}

void TfrmUrna::grdUrnaDblClick() {
    imgSetaClick();
}

void TfrmUrna::grdUrnaDrawCell(QPainter& p, int col, int row, const QRect& rect) {
    QColor background = Qt::white, text = Qt::black;
    if (row == 0)
        background = QColor(128, 128, 128), text = QColor(255, 255, 0);
    else if (row % 2 == 1)
        background = QColor(165, 165, 245);
    p.fillRect(rect, background);
    // One line a cell: the line breaks of a text show as blanks.
    QString shown = storage::text::toWidget(grdUrna->cell(col, row));
    shown.replace(QLatin1String("\r\n"), QLatin1String(" "));
    shown.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    p.setFont(grdUrna->font());
    p.setPen(text);
    p.drawText(QPoint(rect.left(), rect.top() + QFontMetrics(grdUrna->font()).ascent()), shown);
}

void TfrmUrna::rowLoading() {
    const votes::listfile::Entry& t = m_list.row(grdUrna->row());
    bool empty = true;
    for (const std::string& s : t)
        empty = empty && s.empty();
    if (empty) {
        editFieldClearing();
    } else {
        cmbAno->setCurrentIndex(lastEqualItem(cmbAno, t[Column::Ano]));
        cmbCargo->setCurrentIndex(lastEqualItem(cmbCargo, t[Column::Cargo]));
        cmbPartido->setCurrentIndex(lastEqualItem(cmbPartido, t[Column::Partido]));
        uncheckVenceu();
        if (t[Column::Venceu] == "S")
            optSim->setChecked(true);
        else if (t[Column::Venceu] == "N")
            optNao->setChecked(true);
        txtNome->setText(storage::text::toWidget(storage::text::trim(t[Column::Nome])));
        txtTexto->setPlainText(votes::entry::textToBox(storage::text::trim(t[Column::Texto])));
    }
    placeArrow();
}

void TfrmUrna::placeArrow() {
    // A row out of view has no rectangle: the arrow goes to the grid's top.
    imgSeta->move(imgSeta->x(), grdUrna->y() + grdUrna->cellRect(0, grdUrna->row()).top());
}
