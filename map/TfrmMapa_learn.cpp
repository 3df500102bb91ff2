// The map screen's learning mode: a panel that offers a round of questions on the
// map (where a unit lies, its capital, whose capital a city is, its region), asks
// them one by one, and at the end shows the score, the time taken and the units
// missed, painted on the map. Answers on the map are clicks (never the pointer
// passing over) or Enter on the keyboard's mark; the others are the panel's
// choices or the legend's squares, or their digit keys.
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <algorithm>

#include "assets/Pictures.h"
#include "map/LearnBest.h"
#include "map/LearnFacts.h"
#include "map/LearnPanel.h"
#include "map/LearnText.h"
#include "map/TfrmMapa.h"
#include "platform/Accessible.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/FormFont.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/PointerPosition.h"
#include "platform/widgets/PointerWatch.h"
#include "storage/Database.h"

using map::learn::Kind;
using map::learn::Outcome;
using namespace map::unitmap;

namespace {

// A unit picked wrongly, and the units missed in a round.
constexpr QRgb kWrongColour = qRgb(150, 150, 150);
constexpr QRgb kMissedColour = qRgb(255, 140, 0);

bool answeredOnMap(Kind kind) {
    return kind == Kind::Where || kind == Kind::StateOf;
}

QLabel* learnLabel(QWidget* parent, const char* name, QRect geometry, QColor colour, bool bold) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText); // names from the database are shown as they are
    l->setFont(formFont(11, bold));
    setTextColour(l, colour);
    l->setGeometry(geometry);
    return l;
}

QWidget* learnPage(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(0, 24, 300, 142);
    return w;
}

} // namespace

void TfrmMapa::createLearn() {
    pnlAprender = new QFrame(this);
    pnlAprender->setObjectName(QStringLiteral("pnlAprender"));
    pnlAprender->setGeometry(QRect(map::options::formDefaults().learnPos, QSize(300, 190)));
    pnlAprender->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(pnlAprender, QColor(0, 64, 64));
    lblAprender = learnLabel(pnlAprender, "lblAprender", {8, 5, 200, 16}, QColor(255, 255, 128), true);
    lblAprender->setText(QStringLiteral("Aprender"));

    pnlAprInicio = learnPage(pnlAprender, "pnlAprInicio");
    cboTipo = new QComboBox(pnlAprInicio);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->setFont(formFont(11, false));
    cboTipo->setGeometry(8, 4, 220, 22);
    for (const Kind k : map::learn::kKinds)
        cboTipo->addItem(map::learn::kindTitle(k));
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
    static const char* const choiceNames[] = {"cmdEscolha1", "cmdEscolha2", "cmdEscolha3", "cmdEscolha4"};
    for (int i = 0; i < 4; ++i) {
        cmdEscolha[i] = new QPushButton(pnlAprPergunta);
        cmdEscolha[i]->setObjectName(QString::fromLatin1(choiceNames[i]));
        cmdEscolha[i]->setAccessibleName(QStringLiteral("Escolha %1").arg(i + 1));
        cmdEscolha[i]->setGeometry(8 + (i % 2) * 144, 60 + (i / 2) * 30, 138, 26);
        connect(cmdEscolha[i], &QAbstractButton::clicked, this, [this, i] {
            guarded(this, [this, i] {
                if (m_round && !m_round->finished() && i < int(m_round->question().choices.size()))
                    learnAnswer(m_round->question().choices[std::size_t(i)]);
            });
        });
    }

    pnlAprFim = learnPage(pnlAprender, "pnlAprFim");
    lblAcertos = learnLabel(pnlAprFim, "lblAcertos", {8, 2, 284, 16}, Qt::white, true);
    lblTempo = learnLabel(pnlAprFim, "lblTempo", {8, 20, 284, 16}, Qt::white, false);
    lblErros = learnLabel(pnlAprFim, "lblErros", {8, 38, 284, 62}, QColor(kMissedColour), false);
    lblErros->setWordWrap(true);
    lblErros->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdRepetir = new QPushButton(QStringLiteral("Repetir os erros"), pnlAprFim);
    cmdRepetir->setObjectName(QStringLiteral("cmdRepetir"));
    cmdRepetir->setGeometry(8, 106, 138, 26);
    cmdNovaRodada = new QPushButton(QStringLiteral("Nova rodada"), pnlAprFim);
    cmdNovaRodada->setObjectName(QStringLiteral("cmdNovaRodada"));
    cmdNovaRodada->setGeometry(152, 106, 138, 26);

    lblMelhor = learnLabel(pnlAprender, "lblMelhor", {8, 168, 260, 16}, QColor(192, 192, 192), true);
    imgMover5 = new ImageBox(pnlAprender);
    imgMover5->setObjectName(QStringLiteral("imgMover5"));
    imgMover5->setGeometry(278, 168, 20, 20);
    imgMover5->setPicture(assets::pictures::load("mover.png", QSize(20, 20)));

    for (QPushButton* b : {cmdComecar, cmdRepetir, cmdNovaRodada, cmdEscolha[0], cmdEscolha[1], cmdEscolha[2],
                           cmdEscolha[3]}) {
        b->setFont(formFont(11, true));
        b->setFocusPolicy(Qt::StrongFocus);
    }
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
    connect(cboTipo, &QComboBox::currentIndexChanged, this,
            [this] { guarded(this, [this] { learnShowBest(); }); });
    pnlAprender->hide();
}

// Clicks on the map and the legend's squares answer; the pointer passing over them
// picks nothing while the mode is on. Installed after the screen's own watches, so
// it sees the pointer first.
void TfrmMapa::watchLearnPointer() {
    new PointerWatch(imgMapa1, [this](QMouseEvent& e) {
        if (!m_learning) return false;
        if (e.type() == QEvent::MouseButtonPress) m_learnPress = e.button() == Qt::LeftButton;
        if (e.type() == QEvent::MouseButtonRelease && e.button() == Qt::LeftButton && m_learnPress) {
            m_learnPress = false;
            if (!imgMapa1->rect().contains(e.position().toPoint())) return true;
            const QPoint pixel =
                pixelUnder(platform::pointerOn(imgMapa1, e), imgMapa1->size(), m_view.size());
            const int slot = unitAt(m_view, m_units, pixel);
            guarded(this, [&] {
                if (slot != 0 && m_round && !m_round->finished() && answeredOnMap(m_round->kind()))
                    learnAnswer(slot);
            });
        }
        return true;
    });
    for (int r = 1; r <= kRegions; ++r)
        new PointerWatch(pnlRegiao[r], [this, r](QMouseEvent& e) {
            if (!m_learning) return false;
            if (e.type() == QEvent::MouseButtonRelease && e.button() == Qt::LeftButton &&
                pnlRegiao[r]->rect().contains(e.position().toPoint()))
                guarded(this, [&] {
                    if (m_round && !m_round->finished() && m_round->kind() == Kind::RegionOf) learnAnswer(r);
                });
            return true;
        });
    // The panel moves like the others while the layout is unlocked.
    const auto move = [this](QMouseEvent& e) {
        bool used = false;
        guarded(this, [&] {
            used = m_dragging ? panelMove(m_dragging, &e)
                              : e.type() == QEvent::MouseButtonPress && e.button() == Qt::LeftButton &&
                                    panelMove(pnlAprender, &e);
        });
        return used;
    };
    new PointerWatch(imgMover5, move);
    new PointerWatch(pnlAprender, [this, move](QMouseEvent& e) {
        if (!m_dragging && pnlAprender->childAt(e.position().toPoint()) != nullptr) return false;
        return move(e);
    });
}

void TfrmMapa::spdAprenderClick() {
    menuCloseRule();
    if (m_learning) {
        learnLeave();
        return;
    }
    selectionReset();
    m_learning = true;
    m_round.reset();
    cmdComecar->setEnabled(m_dbAvailable);
    learnShow();
    pnlAprender->show();
    pnlAprender->raise();
    cboTipo->setFocus();
}

void TfrmMapa::learnLeave() {
    learnUnpaint();
    m_round.reset();
    m_learning = false;
    m_learnPress = false;
    pnlAprender->hide();
    selectionReset();
}

std::uint32_t TfrmMapa::learnNextSeed() {
    if (learnSeed == 0) return QRandomGenerator::global()->generate();
    return learnSeed + m_learnRounds++;
}

void TfrmMapa::cmdComecarClick() {
    if (!m_learning || !m_dbAvailable) return;
    const Kind kind = map::learn::kKinds[std::size_t(std::max(0, cboTipo->currentIndex()))];
    const int length = rbTodas->isChecked() ? map::learn::kWholeRound : map::learn::kShortRound;
    learnStart(map::learn::Round::draw(map::learn::readFacts(*m_db), kind, length, learnNextSeed()));
}

void TfrmMapa::cmdRepetirClick() {
    if (!m_round || !m_round->finished() || m_round->missed().empty()) return;
    learnStart(m_round->repeatMisses(learnNextSeed()));
}

void TfrmMapa::cmdNovaRodadaClick() {
    if (!m_round || !m_round->finished()) return;
    learnStart(m_round->another(learnNextSeed()));
}

void TfrmMapa::learnStart(map::learn::Round round) {
    learnUnpaint();
    repaintMap();
    m_round = std::move(round);
    m_roundClock.start();
    m_roundMs = 0;
    m_mark = 0;
    placeMarkRing();
    learnShow();
    if (cmdEscolha[0]->isVisible()) cmdEscolha[0]->setFocus();
}

void TfrmMapa::learnAnswer(int picked) {
    if (!m_round || m_round->finished()) return;
    const map::learn::Question asked = m_round->question();
    const Outcome outcome = m_round->answer(picked);
    if (outcome == Outcome::Ignored) return;
    // The next name typed starts afresh.
    m_typed.clear();
    m_searching = false;
    learnUnpaint();
    const QRgb colour = regionColour(m_units.region[asked.slot]);
    if (outcome == Outcome::Right) {
        learnFlash(asked.slot, colour);
    } else {
        if (answeredOnMap(asked.kind) && picked != asked.slot) learnPaint(picked, kWrongColour);
        learnPaint(asked.slot, colour);
    }
    if (m_round->finished()) {
        m_roundMs = m_roundClock.elapsed();
        learnUnpaint();
        for (const int slot : m_round->missed())
            learnPaint(slot, kMissedColour);
        if (const auto score = map::learn::scoreOf(*m_round); score && m_dbAvailable)
            map::learn::keepBest(*m_db, m_round->kind(), *score);
    }
    repaintMap();
    learnShow();
}

// Fills a unit (both pieces of Pará; the Distrito Federal's square) in `colour`.
void TfrmMapa::learnPaint(int slot, QRgb colour) {
    if (slot < 1 || slot > kSlots) return;
    if (slot == kDistritoFederal) {
        // No fill reaches inside the square: it is painted within its outline, and
        // put back as it was.
        if (std::find(m_learnPainted.begin(), m_learnPainted.end(), slot) == m_learnPainted.end())
            m_learnDfSaved = imgMapa1->picture().copy(m_view.df);
        // In the picture's own pixels, whatever the screen's ratio.
        QImage& map = imgMapa1->canvas();
        const QRect inside = m_view.df.adjusted(1, 1, -1, -1);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (map.valid(x, y)) map.setPixel(x, y, colour);
        m_dirty |= m_view.df;
        m_learnPainted.push_back(slot);
        return;
    }
    m_learnPainted.push_back(slot);
    fill(slot, colour, false);
    if (slot == kPara) fill(kMarajo, colour, false);
}

// A right answer flashes like a unit picked: hatched in its colour, in white, then whole.
void TfrmMapa::learnFlash(int slot, QRgb colour) {
    if (slot != kDistritoFederal) {
        fill(slot, colour, true);
        repaintMap();
        pause();
        fill(slot, kWhite, true);
        repaintMap();
        pause();
    }
    learnPaint(slot, colour);
}

void TfrmMapa::learnUnpaint() {
    for (const int slot : m_learnPainted) {
        if (slot == kDistritoFederal) {
            if (m_learnDfSaved.isNull()) continue;
            QImage& map = imgMapa1->canvas();
            for (int y = 0; y < m_learnDfSaved.height(); ++y)
                for (int x = 0; x < m_learnDfSaved.width(); ++x)
                    if (map.valid(m_view.df.left() + x, m_view.df.top() + y))
                        map.setPixel(m_view.df.left() + x, m_view.df.top() + y, m_learnDfSaved.pixel(x, y));
            m_dirty |= m_view.df;
            m_learnDfSaved = QImage();
            continue;
        }
        fill(slot, m_units.baseColour, false);
        if (slot == kPara) fill(kMarajo, m_units.baseColour, false);
    }
    m_learnPainted.clear();
}

void TfrmMapa::learnShow() {
    const bool asking = m_round && !m_round->finished();
    const bool ended = m_round && m_round->finished();
    pnlAprInicio->setVisible(!m_round);
    pnlAprPergunta->setVisible(asking);
    pnlAprFim->setVisible(ended);
    if (asking) {
        const map::learn::Question& q = m_round->question();
        lblPergunta->setText(q.text);
        lblProgresso->setText(map::learn::progressText(*m_round));
        for (std::size_t i = 0; i < cmdEscolha.size(); ++i) {
            const bool offered = q.kind == Kind::CapitalOf && i < q.choiceTexts.size();
            cmdEscolha[i]->setVisible(offered);
            // The button says its name as it is, never "&" as a shortcut.
            cmdEscolha[i]->setText(offered ? QString(q.choiceTexts[i]).replace(u'&', QStringLiteral("&&"))
                                           : QString());
            cmdEscolha[i]->setAccessibleName(
                offered ? QStringLiteral("%1: %2").arg(i + 1).arg(q.choiceTexts[i]) : QString());
        }
        // A screen reader is told the new question.
        QAccessibleEvent e(lblPergunta, QAccessible::NameChanged);
        platform::access::tell(e);
    }
    if (ended) {
        lblAcertos->setText(map::learn::scoreText(*m_round));
        lblTempo->setText(map::learn::timeText(m_roundMs));
        const QStringList missed = map::learn::missedNames(*m_round);
        lblErros->setText(missed.isEmpty() ? QStringLiteral("Nenhum erro")
                                           : QStringLiteral("Errados: ") + missed.join(QStringLiteral(", ")));
        cmdRepetir->setEnabled(!missed.isEmpty());
        QAccessibleEvent e(lblAcertos, QAccessible::NameChanged);
        platform::access::tell(e);
    }
    learnShowBest();
}

void TfrmMapa::learnShowBest() {
    const Kind kind =
        m_round ? m_round->kind() : map::learn::kKinds[std::size_t(std::max(0, cboTipo->currentIndex()))];
    std::optional<map::learn::Score> best;
    if (m_dbAvailable) best = map::learn::readBest(*m_db, kind);
    lblMelhor->setText(map::learn::bestText(best));
}

// The keys while the mode is on: Esc leaves it; on the map's questions the
// type-ahead and the arrows move the mark and Enter answers with it; on the others
// the digits answer (1-4 the choices, 1-5 the legend's regions); before a round
// 1-4 choose the kind of question and Enter starts it. Other keys go to the
// panel's control that holds the focus.
bool TfrmMapa::learnKey(int key, Qt::KeyboardModifiers mods) {
    if (key == Qt::Key_Escape) {
        learnLeave();
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool alt = mods.testFlag(Qt::AltModifier);
    const int digit = key >= Qt::Key_0 && key <= Qt::Key_9 && !alt ? key - Qt::Key_0 : -1;
    // Enter on a button of the panel presses it.
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    if (enter && focused && pnlAprender->isAncestorOf(focused) && focused->isVisible() &&
        focused->isEnabled()) {
        focused->click();
        return true;
    }
    if (!m_round) {
        if (digit >= 1 && digit <= int(map::learn::kKinds.size())) {
            cboTipo->setCurrentIndex(digit - 1);
            return true;
        }
        if (enter) {
            if (cmdComecar->isEnabled()) cmdComecarClick();
            return true;
        }
        return false;
    }
    if (m_round->finished()) {
        if (enter) {
            cmdNovaRodadaClick();
            return true;
        }
        return false;
    }
    const map::learn::Question& q = m_round->question();
    if (!answeredOnMap(q.kind)) {
        if (digit < 0) return false;
        const int answer = map::learn::answerOfDigit(q.kind, q.choices, digit);
        if (answer != 0) learnAnswer(answer);
        return true;
    }
    // Space answers too, unless it goes on a name being typed.
    if (enter || (key == Qt::Key_Space && m_typed.isEmpty() && !m_searching)) {
        if (m_mark != 0) learnAnswer(m_mark);
        return true;
    }
    if (alt) return true; // no region picked in the middle of a question
    return mapKey(key, mods);
}
