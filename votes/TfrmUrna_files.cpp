// The vote-list screen: new list, open, save, the save question and closing.
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "platform/widgets/FileDialog.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/StringGrid.h"
#include "storage/Text.h"
#include "votes/Entry.h"
#include "votes/ListFile.h"
#include "votes/TfrmUrna.h"

namespace {

const char* const kAskSave = "Dados foram atualizados. Deseja salvar ?";
const char* const kAskOverwrite = "Arquivo já existe. Deseja sobrescrever dados ?";
const char* const kNotFound = "Arquivo não encontrado.";
const char* const kNotRegular = "O arquivo \"%1\" não é um arquivo comum. Nada foi aberto.";
const char* const kNotAList = "O arquivo \"%1\" não é uma lista de votos. Nada foi aberto.";
const char* const kCannotWrite = "Não é possivel gravar os dados";
const char* const kCut =
    "Este arquivo tem mais entradas do que uma lista comporta: só as 74 primeiras foram lidas, "
    "o restante não foi lido.\nAo salvar, será perguntado antes de substituir o arquivo.";

const char* const kNewListFilter = "Lista de Candidatos -Urna (*.txt)";
const char* const kListFilter = "Lista de Políticos (*.txt)";

// File dialogs start in the user's own folder.
QString startFolder() {
    return QDir::homePath();
}

bool blank(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 32) return false;
    return true;
}

bool ask(QWidget* parent, const char* text, bool yesByDefault = false) {
    return platform::msgbox::ask(parent, QString::fromUtf8(text), yesByDefault);
}

// A file the open command will not take: `text` names it.
void refuse(QWidget* parent, const char* text, const QString& path) {
    platform::msgbox::inform(parent, QString::fromUtf8(text).arg(storage::text::quotePath(path)),
                             QMessageBox::Warning);
}

} // namespace

bool TfrmUrna::saveConfirmation() {
    // The save button's own state: the panel it lies on may be disabled while editing.
    if (!cmdSalvar->isEnabledTo(pnlMenu2)) return true;
    // Enter saves: a No would throw the entries away.
    if (!ask(this, kAskSave, true)) return true;
    return saveList();
}

void TfrmUrna::spdSomarClick() {
    if (!saveConfirmation()) return;
    QString name = platform::filedialog::saveFileName(this, QStringLiteral("Nova Lista"), startFolder(),
                                                      QString::fromUtf8(kNewListFilter));
    if (name.isEmpty()) return;
    name = votes::entry::withListExtension(name);
    if (name != m_openedFile && QFileInfo::exists(name) && !ask(this, kAskOverwrite)) return;
    listReset();
    setListName(QStringLiteral("Nome Lista: "), name);
    m_currentFile = name;
    m_openedFile = name;
    cmdImprimir->setEnabled(false);
    cmdSalvar->setEnabled(false);
    cmdNovaLinha->setEnabled(true);
    imgSeta->setEnabled(true);
    grdUrna->setEnabled(true);
    grdUrna->setFocus();
}

void TfrmUrna::cmdAbrirClick() {
    if (!saveConfirmation()) return;
    const QString path = platform::filedialog::openFileName(this, QStringLiteral("Abrir uma Lista"),
                                                            startFolder(), QString::fromUtf8(kListFilter));
    if (!path.isEmpty()) {
        // Read before anything changes: a file refused leaves the list as it was.
        const bool exists = QFileInfo::exists(path);
        const votes::listfile::Decoded d = exists ? votes::listfile::read(path) : votes::listfile::Decoded{};
        if (d.status == votes::listfile::Status::NotRegular) {
            refuse(this, kNotRegular, path);
            return;
        }
        if (d.status == votes::listfile::Status::NotAList) {
            refuse(this, kNotAList, path);
            return;
        }
        listReset();
        setListName(QStringLiteral("Nome da Lista: "), path);
        m_currentFile = path;
        m_openedFile = path;
        if (!exists) {
            platform::msgbox::inform(this, QString::fromUtf8(kNotFound));
            return;
        }
        showRead(d);
        cmdNovaLinha->setEnabled(true);
        imgSeta->setEnabled(true);
        grdUrna->setEnabled(true);
    }
    cmdImprimir->setEnabled(true);
}

void TfrmUrna::showRead(const votes::listfile::Decoded& d) {
    m_list.load(d.entries);
    showList();
    // Nothing was read from the file: saving must not replace it unasked.
    if (d.status == votes::listfile::Status::Unreadable) m_openedFile.clear();
    if (d.cut) {
        // What is shown is not the whole file: saving must not replace it unasked.
        m_openedFile.clear();
        platform::msgbox::inform(this, QString::fromUtf8(kCut), QMessageBox::Warning);
    }
}

void TfrmUrna::cmdSalvarClick() {
    saveList();
}

bool TfrmUrna::saveList() {
    if (blank(m_currentFile)) {
        QString name = platform::filedialog::saveFileName(this, QStringLiteral("Salvar a Lista"),
                                                          startFolder(), QString::fromUtf8(kListFilter));
        if (name.isEmpty()) return false;
        name = votes::entry::withListExtension(name);
        setListName(QStringLiteral("Nome Lista: "), name);
        m_currentFile = name;
    }
    if (m_currentFile != m_openedFile && QFileInfo::exists(m_currentFile) && !ask(this, kAskOverwrite))
        return false;
    if (!votes::listfile::write(m_currentFile, entries())) {
        platform::msgbox::inform(this, QString::fromUtf8(kCannotWrite), QMessageBox::Critical);
        return false;
    }
    // Written: the list now belongs to this file, and nothing is left unsaved.
    m_openedFile = m_currentFile;
    cmdSalvar->setEnabled(false);
    grdUrna->setFocus();
    return true;
}

void TfrmUrna::cmdVoltarClick() {
    if (!saveConfirmation()) return;
    done(QDialog::Accepted);
}
