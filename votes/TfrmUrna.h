#pragma once
// The vote-list screen: a personal list of the candidates the user voted for,
// one entry a row, edited one at a time in a panel over the grid, kept in list
// files of the user's choosing and printed on the default printer.

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "votes/List.h"
#include "votes/ListFile.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class ImageBox;
class ImageButton;
class StringGrid;
namespace storage {
class Database;
}

class TfrmUrna : public QDialog {
    Q_OBJECT
public:
    // Runs the creation: reads the pick lists, offices and parties only with the
    // database. The controls are made when the screen is first shown.
    TfrmUrna(storage::Database* db, bool databaseAvailable, QWidget* parent = nullptr);
    ~TfrmUrna() override;
    void setVisible(bool visible) override;

    // Pause that shows the arrow at a new entry before the panel opens; 0 in tests.
    int newEntryPauseMs = 333;

    // --- state read by tests and other screens
    const QString& currentListFile() const { return m_currentFile; }
    const QString& openedListFile() const { return m_openedFile; }
    // The entry rows of the grid (rows 1 and up), as the list-file writer takes them.
    std::vector<votes::listfile::Entry> entries() const;
    // The rows the grid shows; after a change from outside, showList() shows them.
    votes::List& list() { return m_list; }
    void showList();

    // --- handlers
    void FormCreate(storage::Database* db, bool databaseAvailable);
    void FormActivate();
    // True when the key ran a command: it then goes no further.
    bool FormKeyDown(int key, Qt::KeyboardModifiers mods);
    void grdUrnaClick();
    void grdUrnaDblClick();
    void grdUrnaDrawCell(QPainter& p, int col, int row, const QRect& rect);
    void imgSetaClick();
    void cmbAnoClick();
    void cmbCargoClick();
    void cmbPartidoClick();
    void optSimClick();
    void txtNomeChange();
    void txtTextoChange();
    void cmdAtualizarClick();
    void cmdCancelarEdicaoClick();
    void cmdNovaLinhaClick();
    void spdSomarClick();
    void cmdAbrirClick();
    void cmdSalvarClick();
    void cmdImprimirClick();
    void cmdVoltarClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void createControls();
    void createMenu();
    void createEditPanel();
    void listReset();
    void editFieldClearing();
    void rowLoading();
    void showRow(int r);
    // Level with the current row; a row out of view sends the arrow to the grid's top.
    void placeArrow();
    void openEditPanel();
    void enableAtualizar();
    bool saveConfirmation(); // false: the user wanted the list saved and it was not
    bool saveList();         // true when the list was written
    // The entries read from a file, shown as the list.
    void showRead(const votes::listfile::Decoded& d);
    void setListName(const QString& prefix, const QString& path);
    void uncheckVenceu();

public:
    // Controls, named as on the form.
    QFrame* Panel1 = nullptr;
    ImageBox* Image3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblNomeArquivo = nullptr;
    ImageBox* imgSeta = nullptr;
    StringGrid* grdUrna = nullptr;
    QFrame* pnlMenu2 = nullptr;
    ImageButton* spdSomar = nullptr;
    ImageButton* cmdAbrir = nullptr;
    ImageButton* cmdSalvar = nullptr;
    ImageButton* cmdImprimir = nullptr;
    ImageButton* cmdNovaLinha = nullptr;
    ImageButton* cmdVoltar = nullptr;
    QFrame* pnlEdicao = nullptr;
    ImageBox* Image2 = nullptr;
    QComboBox* cmbAno = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* optSim = nullptr;
    QRadioButton* optNao = nullptr;
    QLineEdit* txtNome = nullptr;
    QComboBox* cmbCargo = nullptr;
    QComboBox* cmbPartido = nullptr;
    QPlainTextEdit* txtTexto = nullptr;
    QPushButton* cmdCancelarEdicao = nullptr;
    ImageButton* cmdAtualizar = nullptr;

private:
    QString m_currentFile;  // the file the save command writes to
    QString m_openedFile;   // the file the shown list was opened from or created for
    QString m_acceptedText; // the text box's text before the user's last edit
    votes::List m_list;     // the rows the grid shows
    // The pick lists as read at the creation, put in the lists with the controls.
    std::vector<std::string> m_years;
    std::vector<std::string> m_offices;
    std::vector<std::string> m_parties;
};
