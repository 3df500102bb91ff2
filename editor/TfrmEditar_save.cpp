// The data editor: saving the grid and listing it in the report.
#include <QTableWidgetItem>

#include "editor/EditorReport.h"
#include "editor/GridSave.h"
#include "editor/Storable.h"
#include "editor/TfrmEditar.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageButton.h"
#include "reports/widgets/OpenReport.h"

void TfrmEditar::checkStorable() {
    grdUrna->commitOpenEditor();
    for (int row = 1; row < grdUrna->rowCount(); ++row)
        for (int column = 1; column < editor::kSigla; ++column) {
            const QTableWidgetItem* item = grdUrna->item(row, column);
            const QString text = item ? item->text() : QString();
            const QString bad = editor::firstUnstorable(text);
            if (bad.isEmpty()) continue;
            const QString unit =
                grdUrna->item(row, 0) ? grdUrna->item(row, 0)->text().trimmed() : QString::number(row);
            const QString title =
                QString::fromUtf8(editor::columnLayout()[std::size_t(column)].header).trimmed();
            throw editor::SaveError(
                QStringLiteral("O texto \"%1\" da coluna %2 de %3 tem o caractere \"%4\", que o "
                               "banco de dados não guarda. Nada foi salvo.")
                    .arg(text, title, unit, bad)
                    .toStdString());
        }
}

bool TfrmEditar::save() {
    bool stored = false;
    guarded(this, [&] {
        // Refused whole, like a figure that is not a number: nothing is stored.
        checkStorable();
        editor::saveGrid(m_folders.dbPath, cells());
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
