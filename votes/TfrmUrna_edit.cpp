// The vote-list screen: the list reset, the edit panel, update, cancel and new entry.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QThread>
#include <algorithm>

#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/StringGrid.h"
#include "storage/Text.h"
#include "votes/Entry.h"
#include "votes/TfrmUrna.h"

using votes::entry::Column;

namespace {

const char* const kListFull = "A lista já tem 74 entradas, o máximo que um arquivo de lista comporta.\n"
                              "Salve esta lista e comece uma nova para registrar mais votos.";

std::string chosen(const QComboBox* c) {
    return c->currentIndex() < 0 ? std::string() : storage::text::fromWidget(c->currentText());
}

} // namespace

void TfrmUrna::listReset() {
    m_list.reset();
    showList();
    setListName(QStringLiteral("Nome Lista: "), {});
    // The shown list belongs to no file until one is opened, named or saved.
    m_currentFile.clear();
    m_openedFile.clear();
    grdUrna->setRow(1); // loads the row
}

void TfrmUrna::setListName(const QString& prefix, const QString& path) {
    lblNomeArquivo->setText(prefix + path);
    lblNomeArquivo->adjustSize();
}

void TfrmUrna::uncheckVenceu() {
    // Radio buttons of one group refuse to be all unchecked; let go of the group for a moment.
    for (QRadioButton* b : {optSim, optNao})
        b->setAutoExclusive(false);
    optSim->setChecked(false);
    optNao->setChecked(false);
    for (QRadioButton* b : {optSim, optNao})
        b->setAutoExclusive(true);
}

void TfrmUrna::editFieldClearing() {
    cmbAno->setCurrentIndex(-1);
    cmbCargo->setCurrentIndex(-1);
    cmbPartido->setCurrentIndex(-1);
    txtNome->clear();
    txtTexto->clear();
    uncheckVenceu();
}

void TfrmUrna::enableAtualizar() {
    cmdAtualizar->setEnabled(true);
}
void TfrmUrna::cmbAnoClick() {
    enableAtualizar();
}
void TfrmUrna::cmbCargoClick() {
    enableAtualizar();
}
void TfrmUrna::cmbPartidoClick() {
    enableAtualizar();
}
void TfrmUrna::optSimClick() {
    enableAtualizar();
}
void TfrmUrna::txtNomeChange() {
    enableAtualizar();
}
void TfrmUrna::txtTextoChange() {
    enableAtualizar();
    // The box takes at most 500 characters as stored: what the user types or pastes
    // beyond them is taken back (only that), so nothing is cut off unseen on update.
    const QString text = txtTexto->toPlainText();
    int cursor = 0;
    const QString kept = votes::entry::limitedEdit(m_acceptedText, text, cursor);
    if (kept != text) {
        const QSignalBlocker quiet(txtTexto);
        txtTexto->setPlainText(kept);
        QTextCursor c = txtTexto->textCursor();
        c.setPosition(std::clamp(cursor, 0, static_cast<int>(kept.size())));
        txtTexto->setTextCursor(c);
    }
    m_acceptedText = kept;
}

void TfrmUrna::imgSetaClick() {
    openEditPanel();
}

void TfrmUrna::openEditPanel() {
    // The row opened is the row the arrow marks: one scrolled out of view comes back first.
    grdUrna->showCurrentRow();
    pnlEdicao->show();
    pnlEdicao->raise();
    rowLoading();
    cmbAno->setFocus();
    cmdAtualizar->setEnabled(false);
    grdUrna->setEnabled(false);
    pnlMenu2->setEnabled(false);
    cmdNovaLinha->setEnabled(false);
}

void TfrmUrna::cmdAtualizarClick() {
    const int r = grdUrna->row();
    m_list.setField(r, Column::Ano, chosen(cmbAno));
    m_list.setField(r, Column::Cargo, chosen(cmbCargo));
    if (optSim->isChecked())
        m_list.setField(r, Column::Venceu, "S");
    else if (optNao->isChecked())
        m_list.setField(r, Column::Venceu, "N");
    m_list.setField(r, Column::Nome, storage::text::fromWidget(txtNome->text()));
    m_list.setField(r, Column::Partido, chosen(cmbPartido));
    m_list.setField(r, Column::Texto, votes::entry::textFromBox(txtTexto->toPlainText()));
    showRow(r);
    cmdSalvar->setEnabled(true);
    cmdImprimir->setEnabled(true);
    cmdAtualizar->setEnabled(false);
    cmdCancelarEdicaoClick();
    grdUrna->setFocus();
}

void TfrmUrna::cmdCancelarEdicaoClick() {
    pnlEdicao->hide();
    grdUrna->setEnabled(true);
    pnlMenu2->setEnabled(true);
    cmdNovaLinha->setEnabled(true);
    editFieldClearing();
    grdUrna->setFocus();
}

void TfrmUrna::cmdNovaLinhaClick() {
    // A list file holds at most this many entries: refuse before anything is lost.
    if (!m_list.addRow()) {
        platform::msgbox::inform(this, QString::fromUtf8(kListFull), QMessageBox::Warning);
        return;
    }
    editFieldClearing();
    grdUrna->setRowCount(1 + m_list.rows()); // the new row starts empty, as the list's
    grdUrna->setRow(m_list.rows());          // loads the (empty) row: the arrow moves to it
    if (newEntryPauseMs > 0) {
        repaint();
        QThread::msleep(static_cast<unsigned long>(newEntryPauseMs));
    }
    openEditPanel();
}
