// The data editor: the form, its controls, the keys and leaving.
#include "editor/TfrmEditar.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>

#include "assets/Pictures.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/FormFont.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/KeyPreview.h"
#include "platform/widgets/MenuButtons.h"
#include "platform/widgets/MessageBox.h"

TfrmEditar::TfrmEditar(storage::Database& db, const platform::folders::Folders& folders, QWidget* parent)
    : QDialog(parent), m_db(db), m_folders(folders) {
    setObjectName(QStringLiteral("frmEditar"));
    setWindowTitle(QStringLiteral("VELUMA - Edição de Dados"));
    setFont(formFont());
    setFixedSize(933, 600);
    createControls();
    // Key preview: the form sees every key before the control that holds the focus.
    new KeyPreview(this, [this](QKeyEvent& k) {
        bool used = false;
        guarded(this, [&] { used = FormKeyDown(k.key(), k.modifiers()); });
        return used;
    });
    FormCreate();
}

TfrmEditar::~TfrmEditar() = default;

void TfrmEditar::createControls() {
    grdUrna = new EditorGrid(this);
    grdUrna->setObjectName(QStringLiteral("grdUrna"));
    grdUrna->setGeometry(56, 5, 848, 548);
    setUpGrid();

    pnlMenu2 = new QFrame(this);
    pnlMenu2->setObjectName(QStringLiteral("pnlMenu2"));
    pnlMenu2->setGeometry(4, 50, 40, 127);
    pnlMenu2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlMenu2->setToolTip(QStringLiteral("Clique em uma das opções ou mova o mouse para fora"));
    setBackground(pnlMenu2, QColor(192, 192, 192));

    // The printer's and the diskette's pictures hold their disabled look at x = 32.
    const QSize withDisabled(62, 30);
    const MenuButton<TfrmEditar> buttons[] = {
        {&cmdImprimir,
         "cmdImprimir",
         {5, 11, 31, 31},
         "Imprimir a Lista atual",
         "imprimir.png",
         withDisabled,
         &TfrmEditar::cmdImprimirClick},
        {&cmdSalvar,
         "cmdSalvar",
         {5, 49, 31, 31},
         "Salvar a Lista atual",
         "salvar.png",
         withDisabled,
         &TfrmEditar::cmdSalvarClick},
        {&cmdVoltar,
         "cmdVoltar",
         {5, 86, 31, 31},
         "Fechar esta tela",
         "voltar.png",
         {30, 30},
         &TfrmEditar::cmdVoltarClick},
    };
    makeMenuButtons(this, pnlMenu2, buttons);
    cmdSalvar->setEnabled(false);

    // Above the report button, in a panel of its own, so the menu keeps its place.
    pnlMenu3 = new QFrame(this);
    pnlMenu3->setObjectName(QStringLiteral("pnlMenu3"));
    pnlMenu3->setGeometry(4, 5, 40, 41);
    pnlMenu3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(pnlMenu3, QColor(192, 192, 192));
    const MenuButton<TfrmEditar> update[] = {
        {&cmdTse,
         "cmdTse",
         {5, 5, 31, 31},
         "Atualizar governadores e prefeitos (arquivo do TSE)",
         "tse.png",
         {30, 30},
         &TfrmEditar::cmdTseClick},
    };
    makeMenuButtons(this, pnlMenu3, update);
}

void TfrmEditar::FormCreate() {
    // Centred on the screen, fractions dropped.
    const QRect screen = this->screen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);

    grdUrna->setColumnCount(editor::kColumns);
    grdUrna->setRowCount(2);
    const editor::Row header = editor::headerRow();
    for (int c = 0; c < editor::kColumns; ++c) {
        grdUrna->setColumnWidth(c, editor::columnLayout()[c].width);
        // The keys of the save: zero wide, never drawn, never reached.
        grdUrna->setColumnHidden(c, editor::columnLayout()[c].width == 0);
        setCell(c, 0, header[c]);
    }
    guarded(this, [this] { CarregarGrade(); });
}

void TfrmEditar::cmdVoltarClick() {
    grdUrna->commitOpenEditor();
    if (cmdSalvar->isEnabled() &&
        platform::msgbox::ask(this, QStringLiteral("Deseja salvar os dados ?"), true) && !save())
        return; // the save's error was shown; the editor stays open with the edits
    m_leaving = true;
    QDialog::reject();
}

void TfrmEditar::reject() {
    if (m_leaving)
        QDialog::reject();
    else
        guarded(this, [this] { cmdVoltarClick(); });
}

bool TfrmEditar::FormKeyDown(int key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Escape) return false;
    cmdVoltarClick();
    return true;
}
