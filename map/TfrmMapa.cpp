/*
 * Builds the map screen's widgets and runs its start-up. The constructor loads the key map and
 * derives the unit table and the displayed view from it. It then creates every control, opens the
 * database and shows one message box per start-up message. After that it reloads the national
 * totals, loads the options and applies the first size step. Each create function lays out one
 * panel's children at fixed geometries through small helpers that set object name, geometry,
 * colours and picture; loading steps and button handlers run inside guarded with this window.
 */
#include "map/TfrmMapa.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "assets/Pictures.h"
#include "keymap/MapGeometry.h"
#include "map/DatabaseAtStart.h"
#include "map/OptionsRecord.h"
#include "platform/FloodFill.h"
#include "platform/Keys.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/FitLabel.h"
#include "platform/widgets/FormFont.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/KeyPreview.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/StartFolders.h"
#include "storage/Database.h"
#include "storage/Text.h"

namespace {

// Maps a start-up message kind to a message box icon; Information, and any value the switch does
// not list, end at the Information icon.
QMessageBox::Icon iconOf(map::startdb::Message::Kind kind) {
    switch (kind) {
    case map::startdb::Message::Kind::Error:
        return QMessageBox::Critical;
    case map::startdb::Message::Kind::Warning:
        return QMessageBox::Warning;
    case map::startdb::Message::Kind::Information:
        break;
    }
    return QMessageBox::Information;
}

// Where the movable panels stand on the form.
const map::options::Options kForm = map::options::formDefaults();

// Creates a child frame with the given object name, geometry and background; as a child of parent
// it is owned and deleted through Qt's parent tree.
QFrame* makePanel(QWidget* parent, const char* name, QRect geometry, QColor colour) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(geometry);
    setBackground(p, colour);
    return p;
}

// The same for an image box; an empty QImage gives a box that has no picture yet.
ImageBox* makeImage(QWidget* parent, const char* name, QRect geometry, const QImage& img) {
    auto* i = new ImageBox(parent);
    i->setObjectName(QString::fromLatin1(name));
    i->setGeometry(geometry);
    i->setPicture(img);
    return i;
}

} // namespace

// Sets up the folders for programFolder first, then delegates to the constructor that takes them.
TfrmMapa::TfrmMapa(const std::string& programFolder, QWidget* parent)
    : TfrmMapa(platform::folders::setUpAtStart(programFolder), parent) {}

TfrmMapa::TfrmMapa(const platform::folders::Folders& folders, QWidget* parent)
    : QWidget(parent), m_folders(folders) {
    setObjectName(QStringLiteral("frmMapa"));
    setWindowTitle(QString::fromLatin1(platform::folders::kProductName));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setBackground(this, Qt::black);
    setMouseTracking(true);

    // The key map must come first: the unit table and the view are both built from it, and the
    // view's key map becomes imgMapa2's picture in createMap.
    m_keymap = assets::pictures::keyMap();
    m_units = map::unitmap::UnitTable::build(m_keymap);
    m_marker = assets::pictures::load("capi.png", QSize(4, 4)).convertToFormat(QImage::Format_RGB32);
    m_view = map::unitmap::builtInView(m_keymap, m_units);
    m_markerShown = m_marker;

    // Every control must exist before the screen-reader names, the database messages, the totals
    // and the options touch them.
    createControls();
    nameForScreenReaders();

    showLayoutHandles(false);
    m_locked = true;

    // Without a sound database of the program (missing, cut short, another
    // program's, without its tables) the screen runs in partial mode.
    map::startdb::Found found = map::startdb::open(m_folders);
    m_db = std::move(found.db);
    // Partial mode is marked by m_db being null; the messages are shown after the database is
    // kept, one box each, with the icon from iconOf.
    m_dbAvailable = m_db != nullptr;
    for (const map::startdb::Message& m : map::startdb::messages(found))
        platform::msgbox::inform(this, QString::fromUtf8(m.text.c_str()), iconOf(m.kind));

    m_totals = map::bars::Totals{};
    lblSelecionados->clear();
    guarded(this, [this] { nationalTotalsReload(); });
    colourRegions();
    // Nothing is highlighted, both map images sit at the panel's origin, and the sums, lblFTP, the
    // menu pin and click mode are cleared before the options load.
    m_unit = 0;
    m_region = 0;
    imgMapa1->move(0, 0);
    imgMapa2->move(0, 0);
    for (FitLabel* l : sumLabel)
        l->clearText();
    lblFTP->clear();
    m_menuPinned = false;
    m_clickMode = false;

    // steps keeps 0 unless optionsLoad returns the stored size-step count.
    int steps = 0;
    guarded(this, [&] { steps = optionsLoad(); });
    // An enlarged map saved on a larger screen is drawn once, at the size that fits
    // the screen this window is about to cover; showing the window fits it to the
    // window itself.
    m_fitTarget = std::min(steps, sizeStepsAllowed());
    // With 3 saved steps on a screen that allows 2, m_fitTarget is 2 and fitting is pending, so
    // sizeStep gets what stepsFittingAtStart computes from the map panel's position and the
    // covered screen; with 0 saved steps nothing is pending and sizeStep(0) runs.
    m_fitPending = m_fitTarget > 0;
    sizeStep(m_fitPending ? map::options::stepsFittingAtStart(m_fitTarget, pnlMapas->pos(), coveredAtStart())
                          : m_fitTarget);
    // Lowered only once every control exists, so the strips and the map end beneath the panels;
    // the pointer watchers come after, once the widgets they watch exist.
    keepBehind();
    watchPointer();
    watchLearnPointer();
    // Key preview: the screen sees every key before the control that holds the focus.
    new KeyPreview(this, [this](QKeyEvent& k) {
        // The filter's result is whether FormKeyDown used the key; used stays false if FormKeyDown
        // does not return inside guarded.
        bool used = false;
        guarded(this, [&] { used = FormKeyDown(platform::keys::keyOf(k), k.modifiers()); });
        return used;
    });
}

// Defaulted here, where storage::Database is a complete type, because a std::unique_ptr member
// needs the complete type to delete it.
TfrmMapa::~TfrmMapa() = default;

// Only stores the two pointers; this window does not own or delete them.
void TfrmMapa::setScreens(TfrmInfo* info, TfrmUrna* urna) {
    m_frmInfo = info;
    m_frmUrna = urna;
}

const QImage& TfrmMapa::displayedMap() const {
    return imgMapa1->picture();
}

// Creation order sets stacking, since later siblings are drawn above earlier ones: the title
// strip, lblFTP, lblModos and imgCapi come before the map and the panels.
void TfrmMapa::createControls() {
    // Title strip, behind everything else.
    Panel1 = makePanel(this, "Panel1", {300, 0, 215, 32}, Qt::black);
    imgTitulo = makeImage(Panel1, "imgTitulo", {0, 0, 215, 32}, assets::pictures::title());

    lblFTP = new QLabel(this);
    lblFTP->setObjectName(QStringLiteral("lblFTP"));
    lblFTP->setGeometry(296, 32, 73, 24);
    setBackground(lblFTP, Qt::black);
    setTextColour(lblFTP, QColor(202, 232, 255));
    // It only carries the border colour: it must never catch the pointer.
    lblFTP->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The modes that are on, right of the title, above where the map stands; behind
    // the map and the panels, so it never covers them.
    lblModos = makeLabel(this, "lblModos", QString(), 524, 6, QColor(255, 255, 128), true);
    lblModos->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblModos->hide();

    imgCapi = makeImage(this, "imgCapi", {73, 296, 4, 4}, m_marker);
    imgCapi->hide();

    createMap();
    createRegions();
    createDados();
    createBarras();
    createLearn();
    createMenu();
}

namespace {

// Shared by makeLabel and makeFitLabel, so every label gets the 11-point form font and the
// plain-text format.
void styleLabel(QLabel* l, const char* name, QColor colour, bool bold) {
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText); // names from the database are shown as they are, never as markup
    l->setFont(formFont(11, bold));
    setTextColour(l, colour);
}

} // namespace

// adjustSize fits the label to its first text; labels given a fixed geometry afterwards, as in
// createDados, keep that geometry instead.
QLabel* TfrmMapa::makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                            QColor colour, bool bold) {
    auto* l = new QLabel(text, parent);
    styleLabel(l, name, colour, bold);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// Gets the white label styling and its home rectangle; no text is set here.
FitLabel* TfrmMapa::makeFitLabel(QWidget* parent, const char* name, QRect home) {
    auto* l = new FitLabel(parent);
    styleLabel(l, name, Qt::white, false);
    l->setHome(home);
    return l;
}

// Each lower() puts a widget beneath all its siblings, so the last call wins: Panel1 ends lowest,
// with lblFTP, lblModos and pnlMapas above it in turn, all beneath the other panels.
void TfrmMapa::keepBehind() {
    pnlMapas->lower();
    lblModos->lower();
    lblFTP->lower();
    Panel1->lower();
}

// Both map images cover the key map's size at the panel's origin and stretch their pictures;
// imgMapa2 holds the view's key map.
void TfrmMapa::createMap() {
    const QRect mapRect(QPoint(0, 0), keymap::kKeyMapSize);
    pnlMapas = makePanel(this, "pnlMapas", mapRect.translated(kForm.pos[map::options::Mapas]), Qt::black);
    imgMapa2 = makeImage(pnlMapas, "imgMapa2", mapRect, m_view.keymap);
    imgMapa2->setStretch(true);
    imgMapa2->hide(); // always covered by the displayed map: never worth painting
    // Its own picture comes with the first size step.
    imgMapa1 = makeImage(pnlMapas, "imgMapa1", mapRect, QImage());
    imgMapa1->setStretch(true);
    imgMapa1->setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers it whole
    imgMapa1->setMouseTracking(true);
    // The move handle sits at the map panel's top-left, with the two size arrows stacked beside it
    // at x 22.
    imgMover4 =
        makeImage(pnlMapas, "imgMover4", {0, 0, 20, 20}, assets::pictures::load("mover.png", QSize(20, 20)));

    cmdSetaCima = new ImageButton(assets::pictures::load("seta_cima.png", QSize(17, 15)), false, pnlMapas);
    cmdSetaCima->setObjectName(QStringLiteral("cmdSetaCima"));
    cmdSetaCima->setGeometry(22, 0, 19, 15);
    cmdSetaCima->hide();
    // Clicks run the step handlers inside guarded; the arrows start hidden, and the constructor's
    // showLayoutHandles(false) keeps them so.
    connect(cmdSetaCima, &QAbstractButton::clicked, this,
            [this] { guarded(this, [this] { cmdSetaCimaClick(); }); });
    cmdSetaBaixo = new ImageButton(assets::pictures::load("seta_baixo.png", QSize(17, 15)), false, pnlMapas);
    cmdSetaBaixo->setObjectName(QStringLiteral("cmdSetaBaixo"));
    cmdSetaBaixo->setGeometry(22, 16, 19, 15);
    cmdSetaBaixo->hide();
    connect(cmdSetaBaixo, &QAbstractButton::clicked, this,
            [this] { guarded(this, [this] { cmdSetaBaixoClick(); }); });
}

// Legend rows stand 20 pixels apart: region r's name and swatch sit at top 4 + 20(r - 1), so
// region 3 is at 44.
void TfrmMapa::createRegions() {
    pnlRegioes =
        makePanel(this, "pnlRegioes", {kForm.pos[map::options::Regioes], QSize(154, 106)}, QColor(0, 64, 64));
    imgRegioes = makeImage(pnlRegioes, "imgRegioes", {0, 0, 153, 105},
                           assets::pictures::load("regioes.png", QSize(153, 105)));
    // Index 0 is empty so both tables are read by region number from 1, like lblRegiao and
    // pnlRegiao.
    static const char* const labelNames[] = {"", "Label5", "Label6", "Label7", "Label8", "Label9"};
    static const char* const panelNames[] = {"", "pnl1", "pnl2", "pnl3", "pnl4", "pnl5"};
    for (int r = 1; r <= map::unitmap::kRegions; ++r) {
        const int top = 4 + 20 * (r - 1);
        lblRegiao[r] = makeLabel(pnlRegioes, labelNames[r], QString::fromUtf8(map::unitmap::regionName(r)), 8,
                                 top, Qt::white, true);
        pnlRegiao[r] = makePanel(pnlRegioes, panelNames[r], {104, top, 25, 17}, Qt::black);
        pnlRegiao[r]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        pnlRegiao[r]->setMouseTracking(true);
        pnlRegiao[r]->setCursor(Qt::PointingHandCursor);
    }
    imgMover1 = makeImage(pnlRegioes, "imgMover1", {133, 80, 20, 20},
                          assets::pictures::load("mover.png", QSize(20, 20)));
}

// Captions are fixed: state and governor in red, city and mayor in green, party in silver; the
// whole panel is hidden after creation.
void TfrmMapa::createDados() {
    pnlDados2 = makePanel(this, "pnlDados2", {kForm.pos[map::options::Dados2], QSize(316, 91)}, Qt::black);
    imgDados = makeImage(pnlDados2, "imgDados", {0, 0, 316, 92},
                         assets::pictures::load("dados.png", QSize(316, 92)));
    const QColor red(255, 0, 0), green(0, 128, 0), silver(192, 192, 192);
    Label1 = makeLabel(pnlDados2, "Label1", QStringLiteral("Estado"), 8, 8, red, true);
    lblTitGovernador =
        makeLabel(pnlDados2, "lblTitGovernador", QStringLiteral("Governador"), 8, 24, red, true);
    Label3 = makeLabel(pnlDados2, "Label3", QStringLiteral("Cidade"), 8, 48, green, true);
    lblTitPrefeito = makeLabel(pnlDados2, "lblTitPrefeito", QStringLiteral("Prefeito"), 8, 64, green, true);
    lblTitPartido = makeLabel(pnlDados2, "lblTitPartido", QStringLiteral("Partido"), 256, 8, silver, true);
    // Each entry points at the member to fill, so the loop both creates the label and stores it in
    // that member.
    struct Fixed {
        QLabel** label;
        const char* name;
        QRect geometry;
    };
    const Fixed fixed[] = {
        {&lblEstad, "lblEstad", {56, 8, 201, 13}},
        {&lblGovernador, "lblGovernador", {80, 24, 169, 13}},
        {&lblCapita, "lblCapita", {56, 48, 217, 13}},
        {&lblPrefeito, "lblPrefeito", {56, 64, 193, 13}},
    };
    // The "xxx" text only serves adjustSize; setGeometry then replaces the size it gave.
    for (const Fixed& f : fixed) {
        *f.label = makeLabel(pnlDados2, f.name, QStringLiteral("xxx"), 0, 0, Qt::white, false);
        (*f.label)->setGeometry(f.geometry);
    }
    // The party labels show a long abbreviation whole.
    lblPartidoGov = makeFitLabel(pnlDados2, "lblPartidoGov", {260, 24, 49, 13});
    lblPartidoPref = makeFitLabel(pnlDados2, "lblPartidoPref", {260, 64, 49, 13});
    for (FitLabel* l : {lblPartidoGov, lblPartidoPref})
        l->setText(QStringLiteral("xxx"));
    imgMover2 = makeImage(pnlDados2, "imgMover2", {296, 72, 20, 20},
                          assets::pictures::load("mover.png", QSize(20, 20)));
    pnlDados2->hide();
}

// The three bars run left to right as population, area and PIB, index 0 to 2 in every table here,
// the order of the figures Selection adds.
void TfrmMapa::createBarras() {
    pnlBarras = makePanel(this, "pnlBarras", {kForm.pos[map::options::Barras], QSize(233, 273)}, Qt::black);
    pnlBarras->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlBarras->setMouseTracking(true);
    Image5 = makeImage(pnlBarras, "Image5", {24, -40, 225, 257}, QImage());

    static const char* const trackPictures[] = {"track_pop.png", "track_area.png", "track_pib.png"};
    static const char* const trackNames[] = {"imgGrafico1", "imgGrafico2", "imgGrafico3"};
    static const int trackX[] = {48, 120, 184};
    for (int i = 0; i < 3; ++i)
        imgGrafico[i] = makeImage(pnlBarras, trackNames[i], {trackX[i], 17, 17, 200},
                                  assets::pictures::load(trackPictures[i], QSize(17, 200)));

    static const char* const barNames[] = {"lblPop", "lblArea", "lblPib"};
    static const char* const frameNames[] = {"lblPop2", "lblArea2", "lblPib2"};
    static const int barX[] = {40, 112, 176};
    static const int frameX[] = {80, 152, 216};
    const QColor barColour[] = {QColor(180, 101, 101), QColor(255, 179, 101), QColor(179, 101, 255)};
    for (int i = 0; i < 3; ++i) {
        barFrame[i] = new QWidget(pnlBarras);
        barFrame[i]->setObjectName(QString::fromLatin1(frameNames[i]));
        barFrame[i]->setGeometry(frameX[i], 16, 17, 201);
        barFrame[i]->hide();
        bar[i] = makePanel(pnlBarras, barNames[i], {barX[i], 16, 17, 201}, barColour[i]);
        bar[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    // The named members alias the array: lblPop and bar[0] are the same panel, so either can be
    // used.
    lblPop = bar[0];
    lblArea = bar[1];
    lblPib = bar[2];

    makeLabel(pnlBarras, "Label10", QStringLiteral("População"), 12, 220, Qt::white, true);
    makeLabel(pnlBarras, "Label11", QStringLiteral("Área"), 102, 220, Qt::white, true);
    makeLabel(pnlBarras, "Label14", QStringLiteral("PIB"), 172, 220, Qt::white, true);

    static const char* const sumNames[] = {"lblp", "lbla", "lblPi"};
    static const QRect sumGeometry[] = {{8, 232, 73, 17}, {88, 232, 57, 17}, {152, 232, 57, 17}};
    for (int i = 0; i < 3; ++i) {
        sumLabel[i] = makeFitLabel(pnlBarras, sumNames[i], sumGeometry[i]);
        sumLabel[i]->setAlignment(Qt::AlignCenter);
        setBackground(sumLabel[i], QColor(128, 128, 128));
    }
    // Same aliasing as the bars: lblp, lbla and lblPi are sumLabel 0 to 2.
    lblp = sumLabel[0];
    lbla = sumLabel[1];
    lblPi = sumLabel[2];

    lblSelecionados = makeLabel(pnlBarras, "lblSelecionados", QString(), 16, 252, Qt::yellow, true);
    imgMover3 = makeImage(pnlBarras, "imgMover3", {212, 232, 20, 20},
                          assets::pictures::load("mover.png", QSize(20, 20)));
}

// Paints swatch r in regionColour(r) for every region from 1; pnlRegiao[0] holds no panel.
void TfrmMapa::colourRegions() {
    for (int r = 1; r <= map::unitmap::kRegions; ++r)
        setBackground(pnlRegiao[r], QColor(map::unitmap::regionColour(r)));
}
