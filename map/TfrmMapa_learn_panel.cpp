// The map screen's learning mode: its panel, made once, hidden until the mode is on.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "assets/Pictures.h"
#include "map/LearnPanel.h"
#include "map/TfrmMapa.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/FormFont.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageBox.h"

using map::learn::Kind;
using map::learn::Outcome;
using namespace map::unitmap;

namespace {

// Every text in the learning panel comes from here: the same 11-point form font, a colour of its
// own and a fixed place, with bold chosen per label.
QLabel* learnLabel(QWidget* parent, const char* name, QRect geometry, QColor colour, bool bold) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText); // names from the database are shown as they are
    l->setFont(formFont(11, bold));
    setTextColour(l, colour);
    l->setGeometry(geometry);
    return l;
}

// The start, question and end pages all share one rectangle under the title, from y 24 down to
// 166. learnShow shows one of them at a time, by whether a round exists and whether it has
// finished. The best-score line at y 168 stays below them.
QWidget* learnPage(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(0, 24, 300, 142);
    return w;
}

} // namespace

// Builds the panel once, at the form's default learning position; spdAprenderClick shows it and
// raises it.
void TfrmMapa::createLearn() {
    pnlAprender = new QFrame(this);
    pnlAprender->setObjectName(QStringLiteral("pnlAprender"));
    pnlAprender->setGeometry(QRect(map::options::formDefaults().learnPos, QSize(300, 190)));
    pnlAprender->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(pnlAprender, QColor(0, 64, 64));
    lblAprender = learnLabel(pnlAprender, "lblAprender", {8, 5, 200, 16}, QColor(255, 255, 128), true);
    lblAprender->setText(QStringLiteral("Aprender"));

    // The combo's items follow kKinds in order. This lets cmdComecarClick, learnShowBest and the
    // digit keys read item i as kKinds[i]: the digit 2 picks index 1.
    pnlAprInicio = learnPage(pnlAprender, "pnlAprInicio");
    cboTipo = new QComboBox(pnlAprInicio);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->setFont(formFont(11, false));
    cboTipo->setGeometry(8, 4, 220, 22);
    for (const Kind k : map::learn::kKinds)
        cboTipo->addItem(map::learn::kindTitle(k));
    // With "10 perguntas" checked by default, a round is kShortRound long unless "Todas as 27" is
    // chosen.
    rbDez = new QRadioButton(QStringLiteral("10 perguntas"), pnlAprInicio);
    rbTodas = new QRadioButton(QStringLiteral("Todas as 27"), pnlAprInicio);
    rbDez->setObjectName(QStringLiteral("rbDez"));
    rbTodas->setObjectName(QStringLiteral("rbTodas"));
    rbDez->setGeometry(8, 34, 120, 20);
    rbTodas->setGeometry(136, 34, 120, 20);
    for (QRadioButton* r : {rbDez, rbTodas}) {
        r->setFont(formFont(11, true));
        setTextColour(r, Qt::white);
    }
    rbDez->setChecked(true);
    cmdComecar = new QPushButton(QStringLiteral("Começar"), pnlAprInicio);
    cmdComecar->setObjectName(QStringLiteral("cmdComecar"));
    cmdComecar->setGeometry(8, 64, 100, 24);

    pnlAprPergunta = learnPage(pnlAprender, "pnlAprPergunta");
    lblPergunta = learnLabel(pnlAprPergunta, "lblPergunta", {8, 2, 284, 34}, Qt::white, true);
    lblPergunta->setWordWrap(true);
    lblProgresso = learnLabel(pnlAprPergunta, "lblProgresso", {8, 38, 284, 16}, QColor(255, 255, 128), false);
    // Four choice buttons in a two-by-two grid: i = 3 lands at x 8 + 144 = 152 and y 60 + 30 = 90.
    // learnShow replaces their placeholder names and texts with each question's choices.
    static const char* const choiceNames[] = {"cmdEscolha1", "cmdEscolha2", "cmdEscolha3", "cmdEscolha4"};
    for (int i = 0; i < 4; ++i) {
        cmdEscolha[i] = new QPushButton(pnlAprPergunta);
        cmdEscolha[i]->setObjectName(QString::fromLatin1(choiceNames[i]));
        cmdEscolha[i]->setAccessibleName(QStringLiteral("Escolha %1").arg(i + 1));
        cmdEscolha[i]->setGeometry(8 + (i % 2) * 144, 60 + (i / 2) * 30, 138, 26);
        // A click answers with the slot held in choices[i], never the button's text. The size
        // check ignores a button the current question does not fill.
        connect(cmdEscolha[i], &QAbstractButton::clicked, this, [this, i] {
            guarded(this, [this, i] {
                if (m_round && !m_round->finished() && i < int(m_round->question().choices.size()))
                    learnAnswer(m_round->question().choices[std::size_t(i)]);
            });
        });
    }

    // The end page shows the score, the time and the units missed. The last are in the same colour
    // the missed units are painted on the map, wrapped into a 62-pixel box.
    pnlAprFim = learnPage(pnlAprender, "pnlAprFim");
    lblAcertos = learnLabel(pnlAprFim, "lblAcertos", {8, 2, 284, 16}, Qt::white, true);
    lblTempo = learnLabel(pnlAprFim, "lblTempo", {8, 20, 284, 16}, Qt::white, false);
    lblErros = learnLabel(pnlAprFim, "lblErros", {8, 38, 284, 62}, QColor(map::learn::kMissedColour), false);
    lblErros->setWordWrap(true);
    lblErros->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdRepetir = new QPushButton(QStringLiteral("Repetir os erros"), pnlAprFim);
    cmdRepetir->setObjectName(QStringLiteral("cmdRepetir"));
    cmdRepetir->setGeometry(8, 106, 138, 26);
    cmdNovaRodada = new QPushButton(QStringLiteral("Nova rodada"), pnlAprFim);
    cmdNovaRodada->setObjectName(QStringLiteral("cmdNovaRodada"));
    cmdNovaRodada->setGeometry(152, 106, 138, 26);

    // The best score sits on the panel itself, not on a page, so it stays visible before, during
    // and after a round. imgMover5 is the handle the pointer watch uses to drag the panel.
    lblMelhor = learnLabel(pnlAprender, "lblMelhor", {8, 168, 260, 16}, QColor(192, 192, 192), true);
    imgMover5 = new ImageBox(pnlAprender);
    imgMover5->setObjectName(QStringLiteral("imgMover5"));
    imgMover5->setGeometry(278, 168, 20, 20);
    imgMover5->setPicture(assets::pictures::load("mover.png", QSize(20, 20)));

    // Strong focus lets these buttons take the keyboard's focus, so that Enter in learnKey can
    // press the one focused.
    for (QPushButton* b : {cmdComecar, cmdRepetir, cmdNovaRodada, cmdEscolha[0], cmdEscolha[1], cmdEscolha[2],
                           cmdEscolha[3]}) {
        b->setFont(formFont(11, true));
        b->setFocusPolicy(Qt::StrongFocus);
    }
    // Each of these three buttons runs its member handler through guarded, the same way a choice
    // button does.
    const struct {
        QPushButton* button;
        void (TfrmMapa::*click)();
    } commands[] = {{cmdComecar, &TfrmMapa::cmdComecarClick},
                    {cmdRepetir, &TfrmMapa::cmdRepetirClick},
                    {cmdNovaRodada, &TfrmMapa::cmdNovaRodadaClick}};
    for (const auto& c : commands) {
        const auto click = c.click;
        connect(c.button, &QAbstractButton::clicked, this,
                [this, click] { guarded(this, [&] { (this->*click)(); }); });
    }
    // Changing the kind before a round shows that kind's best score.
    connect(cboTipo, &QComboBox::currentIndexChanged, this,
            [this] { guarded(this, [this] { learnShowBest(); }); });
    pnlAprender->hide();
}
