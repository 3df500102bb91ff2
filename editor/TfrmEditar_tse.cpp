// The data editor: the governors and the capitals' mayors from the electoral
// court's candidates file.
#include <QStandardPaths>

#include "editor/TfrmEditar.h"
#include "editor/TsePreview.h"
#include "editor/TseSource.h"
#include "editor/TseUpdate.h"
#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/ChangesDialog.h"
#include "platform/widgets/FileDialog.h"
#include "storage/Database.h"
#include "storage/Text.h"

void TfrmEditar::cmdTseClick() {
    // Closes any open in-place editor and keeps its text, before the dialogs take the focus and
    // before showHolders rewrites cells.
    grdUrna->commitOpenEditor();
    const QString path = platform::filedialog::openFileName(
        this, QStringLiteral("Arquivo de candidatos do TSE (consulta_cand)"),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
        QStringLiteral("Arquivos do TSE (*.zip *.csv);;Todos os arquivos (*)"));
    // A cancelled file dialog changes nothing.
    if (path.isEmpty()) return;
    editor::tse::Plan plan;
    {
        // The busy pointer and this connection on dbPath end with the block, so neither is kept
        // while the changes wait for confirmation.
        BusyPointer busy;
        const editor::tse::Candidates file = editor::tse::readCandidates(path);
        storage::Database db(m_folders.dbPath);
        plan = editor::tse::planUpdate(db, file);
    }
    // Declining stores nothing and leaves the grid as it was.
    if (!platform::changes::confirm(this, editor::tse::previewHeading(plan), editor::tse::previewLines(plan),
                                    editor::tse::sameLine(plan)))
        return;
    {
        BusyPointer busy;
        editor::tse::storeUpdate(m_folders.dbPath, plan);
    }
    showHolders(plan);
}

void TfrmEditar::showHolders(const editor::tse::Plan& plan) {
    for (const editor::tse::Change& c : plan.changes) {
        int row = 0;
        // The row is the one whose slot code is the change's unit; when none matches, the row
        // stays 0.
        for (int r = 1; r < editor::kRows; ++r)
            if (editor::slotCodes()[std::size_t(r)] == c.unit) row = r;
        // A unit with no row, or with a row beyond those loaded, is stored but not shown.
        if (row == 0 || row >= grdUrna->rowCount()) continue;
        const bool governor = c.office == editor::tse::Office::Governor;
        setCell(governor ? editor::kGovernador : editor::kPrefeito, row,
                storage::text::fromWidget(c.newName));
        setCell(governor ? editor::kPartidoGovernador : editor::kPartidoPrefeito, row,
                storage::text::fromWidget(c.newSigla));
        // The key also goes to its zero-width column, so a later save writes this holder by the
        // new key.
        setCell(governor ? editor::kChaveGovernador : editor::kChavePrefeito, row, std::to_string(c.key));
    }
}
