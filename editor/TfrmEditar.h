#pragma once
// The data editor: the 27 units in one grid whose cells are edited in place,
// saved back in one transaction and listed in an HTML report. A new editor is
// made for every opening and destroyed when it closes.

#include <QDialog>
#include <QTableWidget>
#include <string>

#include "editor/Grid.h"
#include "platform/Folders_Fun.h"

class QFrame;
class ImageButton;
namespace storage {
class Database;
}
namespace editor::tse {
struct Plan;
}

// The editor's grid: a table whose open in-place editor can be committed from outside.
class EditorGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // Stores the text of an open in-place editor in its cell and closes the editor.
    void commitOpenEditor();
    bool editing() const { return state() == QAbstractItemView::EditingState; }

protected:
    // Typing starts an edit only with a printable character: a Tab or a Return with
    // nowhere to go opens no editor.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

class TfrmEditar : public QDialog {
    Q_OBJECT
public:
    // Loads the grid through `db` (the map screen's handle); saves go to folders.dbPath
    // on a connection of their own, the report to folders.temp.
    TfrmEditar(storage::Database& db, const platform::folders::Folders& folders, QWidget* parent = nullptr);
    ~TfrmEditar() override;

    // The grid's texts as program text, an open in-place editor committed first.
    editor::Grid cells();
    // One cell's text as program text.
    std::string cell(int column, int row) const;

    // --- handlers
    void FormCreate();
    void CarregarGrade();
    void grdUrnaDrawCell(int column, int row, const QRect& rect, bool focused, QPainter& p);
    void grdUrnaGetEditText(int column, int row);
    void grdUrnaSetEditText(int column, int row, const QString& text);
    bool FormKeyDown(int key, Qt::KeyboardModifiers mods); // true when the key was used
    void cmdSalvarClick();
    void cmdImprimirClick();
    void cmdVoltarClick();
    // The governors and the capitals' mayors brought up to date from the electoral
    // court's candidates file: picked, read, every change shown, stored on "Gravar".
    void cmdTseClick();

    // Leaving by the window's close button or the dialog's own Escape asks like cmdVoltar.
    void reject() override;

private:
    void createControls();
    void setUpGrid();
    void setCell(int column, int row, const std::string& text);
    bool save(); // true when everything was stored
    // Throws a SaveError naming the first typed character the database cannot keep
    // (`grid`: the cells as program text, for the units' names).
    void checkStorable(const editor::Grid& grid);
    // The stored holders of `plan` in their rows' cells.
    void showHolders(const editor::tse::Plan& plan);

public:
    // Controls, named as on the form.
    EditorGrid* grdUrna = nullptr;
    QFrame* pnlMenu2 = nullptr;
    ImageButton* cmdImprimir = nullptr;
    ImageButton* cmdSalvar = nullptr;
    ImageButton* cmdVoltar = nullptr;
    QFrame* pnlMenu3 = nullptr; // above the menu: the holders from the court's file
    ImageButton* cmdTse = nullptr;

private:
    storage::Database& m_db;
    platform::folders::Folders m_folders;
    bool m_leaving = false;
};
