// The data editor: saving the grid and listing it in the report.
#include <QTableWidgetItem>

#include "editor/EditorReport.h"
#include "editor/GridSave.h"
#include "editor/Storable.h"
#include "editor/TfrmEditar.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageButton.h"
#include "reports/widgets/OpenReport.h"
#include "storage/Text.h"

void TfrmEditar::checkStorable(const editor::Grid& grid) {
    for (int row = 1; row < grdUrna->rowCount(); ++row)
        for (int column = 1; column < editor::kSigla; ++column) {
            // The cell as typed: the grid's program text has already lost what cannot be kept.
            const QTableWidgetItem* item = grdUrna->item(row, column);
            const QString text = item ? item->text() : QString();
            const QString bad = editor::firstUnstorable(text);
            if (bad.isEmpty()) continue;
            const QString unit = storage::text::toWidget(editor::unitName(grid, std::size_t(row)));
            const QString title =
                QString::fromUtf8(editor::columnLayout()[std::size_t(column)].header).trimmed();
            throw editor::SaveError(
                QStringLiteral("O texto \"%1\" da coluna %2 de %3 tem o caractere \"%4\", que o "
                               "banco de dados não guarda. Nada foi salvo.")
                    .arg(storage::text::quote(text), title, unit, bad)
                    .toStdString());
        }
}

bool TfrmEditar::save() {
    bool stored = false;
    guarded(this, [&] {
        const editor::Grid grid = cells();
        // Refused whole, like a figure that is not a number: nothing is stored.
        checkStorable(grid);
        editor::saveGrid(m_folders.dbPath, grid);
        stored = true;
    });
    // After a failure the edits are still unsaved: leaving asks again.
    if (stored) cmdSalvar->setEnabled(false);
    return stored;
}

void TfrmEditar::cmdSalvarClick() {
    save();
}

void TfrmEditar::cmdImprimirClick() {
    reports::writeAndOpen(this, editor::editorReport(cells()), m_folders.temp);
}
