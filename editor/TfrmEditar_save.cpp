// The data editor: saving the grid and listing it in the report.
#include "editor/GridSave.h"
#include "editor/TfrmEditar.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageButton.h"
#include "reports/EditorReport.h"
#include "reports/widgets/OpenReport.h"

bool TfrmEditar::save() {
    bool stored = false;
    guarded(this, [&] {
        editor::saveGrid(m_folders.dbPath, cells());
        stored = true;
    });
    // After a failure the edits are still unsaved: leaving asks again.
    if (stored) cmdSalvar->setEnabled(false);
    return stored;
}

void TfrmEditar::cmdSalvarClick() { save(); }

void TfrmEditar::cmdImprimirClick() { reports::writeAndOpen(this, reports::editorReport(cells()), m_folders.temp); }
