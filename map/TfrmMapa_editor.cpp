// The map screen: opening the data editor and the figures import.
#include <QFrame>
#include <memory>

#include "editor/FiguresImport.h"
#include "editor/TfrmEditar.h"
#include "map/TfrmMapa.h"
#include "platform/widgets/MessageBox.h"

void TfrmMapa::cmdEdicaoClick() {
    menuCloseRule();
    if (!m_dbAvailable) {
        platform::msgbox::inform(this,
                                 QStringLiteral("Sem o banco de dados a edição de dados não está disponível: "
                                                "o programa funciona parcialmente."));
        return;
    }
    {
        const auto frm = std::make_unique<TfrmEditar>(*m_db, m_folders, this);
        frm->exec();
    }
    // The national sums include what the editor saved.
    nationalTotalsReload();
}

void TfrmMapa::imgTituloDblClick() {
    ImportarDadosEstados();
}

void TfrmMapa::ImportarDadosEstados() {
    editor::importFigures(editor::importFolder(m_folders.program, m_folders.data));
    platform::msgbox::notice(this, QStringLiteral(" "), QStringLiteral("OK"));
}
