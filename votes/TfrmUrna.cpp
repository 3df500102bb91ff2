/*
 * This is the vote-list dialog: a frameless, modal window of fixed size, drawn over pictures.
 * Building the window reads the years and the database pick lists, while the controls are made
 * only on first show. The grid, the arrow and the hidden edit panel all sit on Panel1. Every
 * signal, key and click reaches its handler through guarded. A key preview sends keys to
 * FormKeyDown before the focused control sees them. Each non-spontaneous show resets the list
 * through FormActivate.
 */
#include "votes/TfrmUrna.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "assets/Pictures.h"
#include "platform/widgets/FormFont.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/KeyPreview.h"
#include "platform/widgets/MenuButtons.h"
#include "platform/widgets/StringGrid.h"
#include "storage/Text.h"
#include "votes/Entry.h"
#include "votes/PickLists.h"

namespace {

// Navy paints the dialog and its panels; blue is the text colour of the lists and edits.
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);

// A form font of `points` at the screen's 96 dots per inch: the forms' face, or
// "Courier New" where a column of text must line up.
QFont urnaFont(int points = 8, bool bold = false, bool fixedPitch = false) {
    // Points become pixels at 96 per inch, rounded to nearest: 8 points give 804 / 72 = 11 pixels,
    // and 10 points give 13.
    const int pixels = (points * 96 + 36) / 72;
    if (!fixedPitch) return formFont(pixels, bold);
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleHint(QFont::Monospace);
    return f;
}

// An invalid colour leaves that palette role as it was. A background needs auto-fill, or it would
// not be painted.
void setColours(QWidget* w, QColor background, QColor text = QColor()) {
    QPalette pal = w->palette();
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        w->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        pal.setColor(QPalette::WindowText, text);
        // The same colour goes to Text and ButtonText, so labels, edits and combo boxes all show
        // it.
        pal.setColor(QPalette::Text, text);
        pal.setColor(QPalette::ButtonText, text);
    }
    w->setPalette(pal);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, QColor colour) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText); // a file's name is shown as it is, never as markup
    l->setFont(urnaFont(8, true));
    setColours(l, QColor(), colour);
    l->move(x, y);
    // Only a position is given, so the label is sized to its text.
    l->adjustSize();
    return l;
}

ImageBox* makeImage(QWidget* parent, const char* name, QRect geometry, const char* picture) {
    auto* i = new ImageBox(parent);
    i->setObjectName(QString::fromLatin1(name));
    i->setGeometry(geometry);
    // The picture is loaded at the box's size and stretched to fill it.
    i->setPicture(assets::pictures::load(picture, geometry.size()));
    i->setStretch(true);
    return i;
}

QComboBox* makeList(QWidget* parent, const char* name, QRect geometry) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);
    c->setFont(urnaFont());
    setColours(c, QColor(), kBlue);
    c->setGeometry(geometry);
    c->setMaxVisibleItems(16);
    return c;
}

void fillList(QComboBox* c, const std::vector<std::string>& items) {
    for (const std::string& s : items)
        c->addItem(storage::text::toWidget(s));
    // No item appears chosen until the user picks one.
    c->setCurrentIndex(-1);
}

} // namespace

TfrmUrna::TfrmUrna(storage::Database* db, bool databaseAvailable, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUrna"));
    setWindowTitle(QStringLiteral("Veluma"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(641, 525);
    setColours(this, kNavy);
    setFont(urnaFont());
    // The controls do not exist yet; only the years and pick lists are prepared here.
    FormCreate(db, databaseAvailable);
    // Key preview: the screen sees every key before the control that holds the focus.
    new KeyPreview(this, [this](QKeyEvent& k) {
        // The key reaches the focused control unless FormKeyDown reports it as used.
        bool used = false;
        guarded(this, [&] { used = FormKeyDown(k.key(), k.modifiers()); });
        return used;
    });
}

// The controls are made when the screen is first shown: the program's start
// does not wait for them. The pick lists were read at the creation.
void TfrmUrna::setVisible(bool visible) {
    // A null Panel1 marks controls not yet made, so they are built once, on the first show.
    if (visible && !Panel1) {
        createControls();
        static const char* const headings[] = {"Ano", "Cargo", "Venceu", "Nome", "Partido", "Texto"};
        // Row 0 of the grid holds the column headings.
        for (int c = 0; c < votes::listfile::kColumns; ++c)
            grdUrna->setCell(c, 0, headings[c]);
        // The lists are filled from the vectors that FormCreate read.
        fillList(cmbAno, m_years);
        fillList(cmbCargo, m_offices);
        fillList(cmbPartido, m_parties);
    }
    QDialog::setVisible(visible);
}

TfrmUrna::~TfrmUrna() = default;

void TfrmUrna::createControls() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 641, 529);
    setColours(Panel1, kNavy);
    Image3 = makeImage(Panel1, "Image3", {0, 0, 650, 529}, "urna_fundo.png");

    Label4 = makeLabel(Panel1, "Label4",
                       QStringLiteral("Esqueceu em  quem votou ? Registre aqui e não esqueça mais ..."), 64,
                       4, Qt::white);
    lblNomeArquivo =
        makeLabel(Panel1, "lblNomeArquivo", QStringLiteral("Nome da Lista:"), 80, 28, Qt::yellow);

    imgSeta = makeImage(Panel1, "imgSeta", {45, 56, 25, 21}, "urna_seta.png");
    // The arrow opens the row it marks: a screen reader says so.
    imgSeta->setAccessibleName(QStringLiteral("Editar a linha marcada"));
    // The arrow and the grid both start disabled. The arrow's clicks are caught by eventFilter.
    imgSeta->setEnabled(false);
    imgSeta->installEventFilter(this);

    grdUrna = new StringGrid(Panel1);
    grdUrna->setObjectName(QStringLiteral("grdUrna"));
    grdUrna->setGeometry(72, 40, 545, 449);
    grdUrna->setFont(urnaFont());
    QPalette gp = grdUrna->palette();
    gp.setColor(QPalette::Base, Qt::black);
    grdUrna->setPalette(gp);
    // There are six widths, one per column in entry order; together they take 512 of the grid's
    // 545 pixels.
    grdUrna->setColumnWidths({37, 105, 42, 182, 47, 99});
    grdUrna->setRowHeight(18);
    // Every cell is painted by grdUrnaDrawCell.
    grdUrna->setDrawCell(
        [this](QPainter& p, int c, int r, const QRect& rc) { grdUrnaDrawCell(p, c, r, rc); });
    grdUrna->setEnabled(false);
    connect(grdUrna, &StringGrid::clicked, this, [this] { guarded(this, [this] { grdUrnaClick(); }); });
    connect(grdUrna, &StringGrid::doubleClicked, this,
            [this] { guarded(this, [this] { grdUrnaDblClick(); }); });
    // Scrolled by the wheel or the bar, the current row moves: the arrow goes with it.
    connect(grdUrna, &StringGrid::scrolled, this, [this] { placeArrow(); });

    // The menu and the edit panel are made after the grid and on the same parent, so they lie
    // above it. The edit panel covers part of the grid when shown.
    createMenu();
    createEditPanel();
    // The name's descenders reach the grid's top edge: keep them in sight.
    lblNomeArquivo->raise();
}

void TfrmUrna::createMenu() {
    pnlMenu2 = new QFrame(Panel1);
    pnlMenu2->setObjectName(QStringLiteral("pnlMenu2"));
    pnlMenu2->setGeometry(4, 50, 40, 215);
    pnlMenu2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlMenu2->setToolTip(QStringLiteral("Clique em uma das opções ou mova o mouse para fora"));
    setColours(pnlMenu2, kNavy);

    const QSize big(30, 30), small(24, 24);
    const MenuButton<TfrmUrna> buttons[] = {
        {&spdSomar, "spdSomar", {5, 3, 31, 31}, "Nova Lista", "urna_nova.png", big, &TfrmUrna::spdSomarClick},
        {&cmdAbrir,
         "cmdAbrir",
         {5, 38, 31, 31},
         "Abrir uma Lista préviamente salva",
         "urna_abrir.png",
         big,
         &TfrmUrna::cmdAbrirClick},
        {&cmdSalvar,
         "cmdSalvar",
         {5, 73, 31, 31},
         "Salvar a Lista atual",
         "urna_salvar.png",
         big,
         &TfrmUrna::cmdSalvarClick,
         false,
         "urna_salvar_off.png"},
        {&cmdImprimir,
         "cmdImprimir",
         {5, 107, 31, 31},
         "Imprimir a Lista atual",
         "urna_imprimir.png",
         big,
         &TfrmUrna::cmdImprimirClick,
         false,
         "urna_imprimir_off.png"},
        {&cmdNovaLinha,
         "cmdNovaLinha",
         {10, 142, 25, 25},
         "Nova Linha",
         "urna_linha.png",
         small,
         &TfrmUrna::cmdNovaLinhaClick,
         false,
         "urna_linha_off.png"},
        {&cmdVoltar,
         "cmdVoltar",
         {5, 174, 31, 31},
         "Fechar esta tela",
         "urna_voltar.png",
         big,
         &TfrmUrna::cmdVoltarClick},
    };
    // Each button is made on pnlMenu2 and wired to its handler.
    makeMenuButtons(this, pnlMenu2, buttons);
    // Saving, printing and a new row wait for a list.
    for (ImageButton* b : {cmdSalvar, cmdImprimir, cmdNovaLinha})
        b->setEnabled(false);
}

void TfrmUrna::createEditPanel() {
    pnlEdicao = new QFrame(Panel1);
    pnlEdicao->setObjectName(QStringLiteral("pnlEdicao"));
    pnlEdicao->setGeometry(24, 104, 609, 177);
    pnlEdicao->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlEdicao->setLineWidth(1);
    setColours(pnlEdicao, QColor(0, 111, 221));
    Image2 = makeImage(pnlEdicao, "Image2", {0, 0, 612, 180}, "urna_edicao.png");

    makeLabel(pnlEdicao, "Label1", QStringLiteral("Ano"), 16, 4, Qt::white);
    makeLabel(pnlEdicao, "Label2", QStringLiteral("Nome"), 224, 4, Qt::white);
    makeLabel(pnlEdicao, "Label3", QStringLiteral("Concorreu a"), 96, 54, Qt::white);
    makeLabel(pnlEdicao, "Label5", QStringLiteral("Partido"), 224, 54, Qt::white);
    makeLabel(pnlEdicao, "Label6", QStringLiteral("Texto"), 16, 84, Qt::white);

    cmbAno = makeList(pnlEdicao, "cmbAno", {16, 16, 73, 21});

    GroupBox1 = new QGroupBox(QStringLiteral("Venceu"), pnlEdicao);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(96, 8, 121, 37);
    GroupBox1->setFont(urnaFont(8, true));
    setColours(GroupBox1, QColor(0, 128, 0), Qt::white);
    optSim = new QRadioButton(QStringLiteral("Sim"), GroupBox1);
    optSim->setObjectName(QStringLiteral("optSim"));
    optSim->setGeometry(8, 16, 49, 17);
    optNao = new QRadioButton(QStringLiteral("Não"), GroupBox1);
    optNao->setObjectName(QStringLiteral("optNao"));
    optNao->setGeometry(64, 16, 49, 17);
    for (QRadioButton* b : {optSim, optNao}) {
        // White captions on the green frame; the dot stays dark inside its white circle.
        QPalette pal = b->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        pal.setColor(QPalette::Base, Qt::white);
        b->setPalette(pal);
    }

    txtNome = new QLineEdit(pnlEdicao);
    txtNome->setObjectName(QStringLiteral("txtNome"));
    txtNome->setGeometry(224, 16, 249, 21);
    // A typed name is held to 40 characters, within the 80 of its field.
    txtNome->setMaxLength(40);
    txtNome->setFont(urnaFont());
    setColours(txtNome, QColor(), kBlue);

    cmbCargo = makeList(pnlEdicao, "cmbCargo", {96, 68, 121, 21});
    cmbPartido = makeList(pnlEdicao, "cmbPartido", {224, 67, 361, 22});
    // A fixed pitch lines up the siglas and names of the party items.
    cmbPartido->setFont(urnaFont(8, false, true));

    txtTexto = new QPlainTextEdit(pnlEdicao);
    txtTexto->setObjectName(QStringLiteral("txtTexto"));
    txtTexto->setGeometry(16, 96, 569, 73);
    txtTexto->setFont(urnaFont());
    txtTexto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtTexto->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A fixed scroll bar keeps the width at which the text wraps the same for every text.
    txtTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of typing a tab into the text.
    txtTexto->setTabChangesFocus(true);
    setColours(txtTexto, QColor(), kBlue);

    cmdCancelarEdicao = new QPushButton(QStringLiteral(" X"), pnlEdicao);
    cmdCancelarEdicao->setObjectName(QStringLiteral("cmdCancelarEdicao"));
    cmdCancelarEdicao->setGeometry(528, 8, 25, 25);
    cmdCancelarEdicao->setFont(urnaFont(10, true));
    // Not auto-default, so Enter does not press the cancel button.
    cmdCancelarEdicao->setAutoDefault(false);
    setColours(cmdCancelarEdicao, QColor(), kBlue);
    cmdCancelarEdicao->setToolTip(QStringLiteral("Cancelar"));
    cmdCancelarEdicao->setAccessibleName(QStringLiteral("Cancelar")); // not its caption " X"

    cmdAtualizar =
        new ImageButton(assets::pictures::load("urna_atualizar.png", QSize(24, 24)), false, pnlEdicao);
    cmdAtualizar->setObjectName(QStringLiteral("cmdAtualizar"));
    cmdAtualizar->setGeometry(560, 8, 25, 25);
    cmdAtualizar->setHint(QStringLiteral("Inclui ou atualiza os dados no grid."));
    cmdAtualizar->setFocusPolicy(Qt::StrongFocus);
    cmdAtualizar->setEnabled(false);

    // Tab moves through the fields in the panel's reading order.
    QWidget::setTabOrder(cmbAno, optSim);
    QWidget::setTabOrder(optSim, optNao);
    QWidget::setTabOrder(optNao, txtNome);
    QWidget::setTabOrder(txtNome, cmbCargo);
    QWidget::setTabOrder(cmbCargo, cmbPartido);
    QWidget::setTabOrder(cmbPartido, txtTexto);
    QWidget::setTabOrder(txtTexto, cmdCancelarEdicao);
    QWidget::setTabOrder(cmdCancelarEdicao, cmdAtualizar);

    // Turns a handler into a slot that runs it under guarded.
    auto enable = [this](void (TfrmUrna::*handler)()) {
        return [this, handler] { guarded(this, [&] { (this->*handler)(); }); };
    };
    connect(cmbAno, &QComboBox::activated, this, enable(&TfrmUrna::cmbAnoClick));
    connect(cmbCargo, &QComboBox::activated, this, enable(&TfrmUrna::cmbCargoClick));
    connect(cmbPartido, &QComboBox::activated, this, enable(&TfrmUrna::cmbPartidoClick));
    connect(optSim, &QRadioButton::clicked, this, enable(&TfrmUrna::optSimClick));
    // Both radio buttons go to the one handler.
    connect(optNao, &QRadioButton::clicked, this, enable(&TfrmUrna::optSimClick));
    connect(txtNome, &QLineEdit::textChanged, this, enable(&TfrmUrna::txtNomeChange));
    connect(txtTexto, &QPlainTextEdit::textChanged, this, enable(&TfrmUrna::txtTextoChange));
    connect(cmdCancelarEdicao, &QPushButton::clicked, this, enable(&TfrmUrna::cmdCancelarEdicaoClick));
    connect(cmdAtualizar, &QAbstractButton::clicked, this, enable(&TfrmUrna::cmdAtualizarClick));

    // The panel stays hidden until a row is edited.
    pnlEdicao->hide();
}

void TfrmUrna::FormCreate(storage::Database* db, bool databaseAvailable) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // The window is centred on the primary screen; without a screen it keeps its place.
        move((s.width() - width()) / 2, (s.height() - height()) / 2);
    }
    // The four future years are offered only when the flag is set and a database is given.
    m_years = votes::entry::years(QDate::currentDate().year(), databaseAvailable && db);
    // Without a database the office and party lists stay empty.
    if (!databaseAvailable || !db) return;
    guarded(this, [&] {
        m_offices = votes::picklists::offices(*db);
        m_parties = votes::picklists::parties(*db);
    });
}

void TfrmUrna::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only
    // the program's own show resets the list.
    if (!e->spontaneous()) guarded(this, [this] { FormActivate(); });
}

void TfrmUrna::FormActivate() {
    listReset();
}

bool TfrmUrna::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release inside the enabled arrow acts, the same as a click.
    if (watched == imgSeta && event->type() == QEvent::MouseButtonRelease && imgSeta->isEnabled()) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton && imgSeta->rect().contains(m->position().toPoint()))
            guarded(this, [this] { imgSetaClick(); });
    }
    // Returning false lets the arrow still receive the event.
    return false;
}

bool TfrmUrna::FormKeyDown(int key, Qt::KeyboardModifiers mods) {
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    // Whether the edit panel is shown decides what Esc does.
    const bool editing = pnlEdicao->isVisible();
    if (key == Qt::Key_Escape) {
        if (editing)
            cmdCancelarEdicaoClick();
        else
            cmdVoltarClick();
        return true;
    }
    if (ctrl) {
        switch (key) {
        case Qt::Key_N:
            spdSomarClick();
            return true;
        case Qt::Key_O:
            cmdAbrirClick();
            return true;
        case Qt::Key_P:
            cmdImprimirClick();
            return true;
        case Qt::Key_S:
            cmdSalvarClick();
            return true;
        default:
            break;
        }
    }
    if (alt) {
        switch (key) {
        case Qt::Key_C:
            cmdCancelarEdicaoClick();
            return true;
        case Qt::Key_N:
            cmdNovaLinhaClick();
            return true;
        case Qt::Key_O:
            // Without the panel the fields are empty: an update would wipe the row.
            if (editing) cmdAtualizarClick();
            return true;
        default:
            break;
        }
    }
    // Without the edit panel, Enter opens the marked row, as the arrow does.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !ctrl && !alt && !editing) {
        imgSetaClick();
        return true;
    }
    // Returning false hands the key on to the focused control.
    return false;
}

void TfrmUrna::keyPressEvent(QKeyEvent* e) {
    // The key handler above has acted already; the dialog's own Esc and Enter
    // (close, default button) would act a second time.
    QWidget::keyPressEvent(e);
}

void TfrmUrna::reject() {
    // Closed by the window system: as the close button, after ending any editing.
    guarded(this, [this] {
        // Editing is cancelled first, so the closing handler finds the panel shut.
        if (pnlEdicao->isVisible()) cmdCancelarEdicaoClick();
        cmdVoltarClick();
    });
}
