#pragma once
// The map screen: a borderless black window with the map of Brazil, the
// regions legend, the unit data panel, the share bars and the side menu.

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <optional>

#include "map/Bars.h"
#include "map/FigureTips.h"
#include "map/KeyMapView.h"
#include "map/KeyboardNav.h"
#include "map/LearnRound.h"
#include "map/OptionsRecord.h"
#include "map/Selection.h"
#include "map/UnitData.h"
#include "map/UnitTable.h"
#include "platform/Folders_Fun.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class FitLabel;
class ImageBox;
class ImageButton;
class TfrmInfo;
class TfrmUrna;
namespace storage {
class Database;
}
namespace platform {
class RegionFiller;
}

class TfrmMapa : public QWidget {
    Q_OBJECT
public:
    // Runs the whole creation with the folders set up at start: unit table, database,
    // totals, options, first size step.
    explicit TfrmMapa(const platform::folders::Folders& folders, QWidget* parent = nullptr);
    // The same after the folder set-up for `programFolder`, where the executable
    // would live (tests pass a temporary folder).
    explicit TfrmMapa(const std::string& programFolder, QWidget* parent = nullptr);
    ~TfrmMapa() override;

    // The screens the menu and the keys show: the information screen and the
    // vote-list screen, made once at start-up (either may be null: nothing shows).
    void setScreens(TfrmInfo* info, TfrmUrna* urna);

    // Length of each pause of the flash; 70 ms in the program, 0 in tests and benchmarks.
    int flashPauseMs = 70;
    // Letters typed within this pause of each other make one text (a unit's name).
    int typingPauseMs = 1200;
    // The seed of the learning mode's first round, each later round the next
    // number; 0: every round drawn from a random seed. Tests set one.
    std::uint32_t learnSeed = 0;

    // --- state read by tests and other screens
    bool databaseAvailable() const { return m_dbAvailable; }
    storage::Database* database() const { return m_db.get(); }
    const platform::folders::Folders& folderValues() const { return m_folders; }
    const map::unitmap::UnitTable& unitTable() const { return m_units; }
    const map::bars::Totals& totals() const { return m_totals; }
    const map::bars::Running& running() const { return m_selection.running(); }
    const map::unitdata::Figures& figures(int slot) const { return m_figures[slot]; }
    int highlightedUnit() const { return m_unit; }     // 0 = none
    int highlightedRegion() const { return m_region; } // 0 = none
    int selectionCount() const { return m_selection.count(); }
    bool selected(int point) const { return m_selection.selected(point); }
    bool clickMode() const { return m_clickMode; }
    bool sumMode() const { return m_sumMode; }
    bool layoutLocked() const { return m_locked; }
    bool menuPinned() const { return m_menuPinned; }
    int sizeSteps() const { return m_sizeSteps; }
    // The built-in key map's width over the displayed map's: how much the map is
    // enlarged or reduced. Picks no longer go through it: the key map is drawn
    // at the displayed size (keyMapView).
    float mapScale() const { return m_scale; }
    const QImage& displayedMap() const;
    // The key map at the displayed map's size in device pixels, and where its points lie.
    const map::unitmap::KeyMapView& keyMapView() const { return m_view; }

    // --- operations shared with the menu, the keys and the other screens
    void unitPick();
    void pickUnit(int slot); // as a pointer on that unit does
    void regionPick(int region);
    void highlightClearing();
    void selectionReset();
    void nationalTotalsReload();
    void barUpdate(int slot);
    void barReset();
    // The unit data read in its full form: the panel and the figures. (The bar
    // update's figures-only read: map::unitdata::figuresForBars.)
    void unitDataRead(int slot);
    void sizeStep(int n);
    void defaultLayout();
    void layoutLockToggle();
    int optionsLoad(); // returns the stored size-step count
    void optionsSave();
    void helpPage(); // writes the help page and opens it in the browser
    void leaveProgram();

    // --- handlers
    void spdSomarClick();
    void spdClicavelClick();
    void spdLockClick();
    void spdMenuFixoClick();
    void cmdPosicoesDefaultClick();
    void spdBaixarClick();
    void spdInfoClick();
    void spdUrnaClick();
    void spdSairClick();
    void cmdSetaCimaClick();
    void cmdSetaBaixoClick();
    // True when the key ran a command: it then goes no further.
    bool FormKeyDown(int key, Qt::KeyboardModifiers mods);
    // The map by keyboard: type-ahead, arrows, Enter/Space, Alt+1..5. True when used.
    bool mapKey(int key, Qt::KeyboardModifiers mods);
    int keyboardMark() const { return m_mark; }
    // The learning mode (TfrmMapa_learn.cpp): questions on the map, in rounds.
    bool learning() const { return m_learning; }
    // The round under way or just ended; null outside one.
    const map::learn::Round* learnRound() const { return m_round ? &*m_round : nullptr; }
    void spdAprenderClick();
    void cmdComecarClick();
    void cmdRepetirClick();
    void cmdNovaRodadaClick();
    void learnLeave();
    // The data editor and the figures import (TfrmMapa_editor.cpp).
    void cmdEdicaoClick();
    void imgTituloDblClick();
    void ImportarDadosEstados();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void createControls();
    void createMenu();
    void createMap();
    void createRegions();
    void createDados();
    void createBarras();
    QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, QColor colour,
                      bool bold);
    FitLabel* makeFitLabel(QWidget* parent, const char* name, QRect home);
    void keepBehind(); // the title strip and lblFTP beneath every panel, the map beneath the other panels
    // What a screen reader is told (TfrmMapa_access.cpp): the map as a list of the
    // units, names for the controls, and the unit just picked.
    void nameForScreenReaders();
    void announceUnit(int slot);
    void colourRegions();
    void showDataPanel(const map::unitdata::Panel& p);
    void setBar(int bar, int top, int height);
    void pause();
    void repaintMap();
    void fill(int point, QRgb colour, bool hatch);
    // The unit (slot 1..27, 0 for none) under a position on the displayed map.
    int unitUnder(QPointF onMap) const;
    // The displayed map's size in device pixels: its size times the screen's ratio.
    QSize mapDeviceSize() const;
    // The most size steps the window's screen allows.
    int sizeStepsAllowed() const;
    // What the window covers once shown: its screen.
    QSize coveredAtStart() const;
    // The key map and the base map at the displayed map's size in device pixels.
    void drawMaps();
    // The window went to another screen: a map of another ratio is drawn anew.
    void screenChange();
    void drawMarker(int point);
    void menuCloseRule();
    void showLayoutHandles(bool on); // the four move handles and the two size arrows
    void showModes();                // the modes that are on, beside the title
    void showFigureTips(bool shown); // the bars' and sums' tooltips for what they show now, or none
    void fitToWindow();              // "Ajustar": the largest size at which the whole map fits
    void clearUnitTexts();           // the panel's unit, capital, governor and mayor
    bool isMenuPart(QObject* o) const;
    bool panelMove(QWidget* panel, QMouseEvent* e);
    map::options::Options currentOptions() const;
    // An enlarged map brought back at start, reduced once to fit the window at its first showing.
    void fitAtStart();
    // The pointer on the widgets that take it (TfrmMapa_events.cpp); true ends the event.
    void watchPointer();
    bool mapPointer(QMouseEvent& e);
    bool regionPointer(int r, QMouseEvent& e);
    bool titlePointer(QMouseEvent& e);
    bool panelPointer(QWidget* panel, QMouseEvent& e);
    // The learning mode.
    void createLearn();
    void watchLearnPointer();
    bool learnKey(int key, Qt::KeyboardModifiers mods);
    void learnAnswer(int picked);
    void learnStart(map::learn::Round round);
    void learnShow(); // the panel's page for where the mode stands
    void learnShowBest();
    void learnUnpaint();
    void learnPaint(int slot, QRgb colour);
    void learnFlash(int slot, QRgb colour);
    std::uint32_t learnNextSeed();

public:
    // Controls, named as on the form.
    QWidget* Panel1 = nullptr;
    ImageBox* imgTitulo = nullptr;
    QFrame* pnlMenu1 = nullptr;
    ImageBox* imgMenu = nullptr;
    QFrame* pnlMenu2 = nullptr;
    ImageButton* spdSomar = nullptr;
    ImageButton* spdClicavel = nullptr;
    ImageButton* spdLock = nullptr;
    ImageButton* spdMenuFixo = nullptr;
    ImageButton* cmdPosicoesDefault = nullptr;
    ImageButton* spdUrna = nullptr;
    ImageButton* cmdEdicao = nullptr;
    ImageButton* spdBaixar = nullptr;
    ImageButton* spdInfo = nullptr;
    ImageButton* spdSair = nullptr;

    QFrame* pnlMapas = nullptr;
    ImageBox* imgMapa1 = nullptr;
    ImageBox* imgMapa2 = nullptr;
    ImageBox* imgMover4 = nullptr;
    ImageButton* cmdSetaCima = nullptr;
    ImageButton* cmdSetaBaixo = nullptr;

    QFrame* pnlRegioes = nullptr;
    ImageBox* imgRegioes = nullptr;
    std::array<QLabel*, 6> lblRegiao{}; // Label5..Label9 for regions 1..5
    std::array<QFrame*, 6> pnlRegiao{}; // pnl1..pnl5
    ImageBox* imgMover1 = nullptr;

    QFrame* pnlDados2 = nullptr;
    ImageBox* imgDados = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTitGovernador = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblTitPrefeito = nullptr;
    QLabel* lblTitPartido = nullptr;
    QLabel* lblEstad = nullptr;
    QLabel* lblGovernador = nullptr;
    QLabel* lblCapita = nullptr;
    QLabel* lblPrefeito = nullptr;
    FitLabel* lblPartidoGov = nullptr;
    FitLabel* lblPartidoPref = nullptr;
    ImageBox* imgMover2 = nullptr;

    QFrame* pnlBarras = nullptr;
    ImageBox* Image5 = nullptr;
    std::array<ImageBox*, 3> imgGrafico{};
    QFrame* lblPop = nullptr;
    QFrame* lblArea = nullptr;
    QFrame* lblPib = nullptr;
    std::array<QFrame*, 3> bar{};       // lblPop, lblArea, lblPib
    std::array<QWidget*, 3> barFrame{}; // lblPop2, lblArea2, lblPib2 (hidden)
    FitLabel* lblp = nullptr;
    FitLabel* lbla = nullptr;
    FitLabel* lblPi = nullptr;
    std::array<FitLabel*, 3> sumLabel{}; // lblp, lbla, lblPi
    QLabel* lblSelecionados = nullptr;
    ImageBox* imgMover3 = nullptr;

    ImageButton* spdAprender = nullptr;
    // The learning panel: the choice of a round, the question, the end.
    QFrame* pnlAprender = nullptr;
    QLabel* lblAprender = nullptr;
    QWidget* pnlAprInicio = nullptr;
    QComboBox* cboTipo = nullptr;
    QRadioButton* rbDez = nullptr;
    QRadioButton* rbTodas = nullptr;
    QPushButton* cmdComecar = nullptr;
    QWidget* pnlAprPergunta = nullptr;
    QLabel* lblPergunta = nullptr;
    QLabel* lblProgresso = nullptr;
    std::array<QPushButton*, 4> cmdEscolha{};
    QWidget* pnlAprFim = nullptr;
    QLabel* lblAcertos = nullptr;
    QLabel* lblTempo = nullptr;
    QLabel* lblErros = nullptr;
    QPushButton* cmdRepetir = nullptr;
    QPushButton* cmdNovaRodada = nullptr;
    QLabel* lblMelhor = nullptr;
    ImageBox* imgMover5 = nullptr;

    QLabel* lblFTP = nullptr;
    QLabel* lblModos = nullptr; // the modes that are on, beside the title, behind the map
    ImageBox* imgCapi = nullptr;

private:
    platform::folders::Folders m_folders;
    TfrmInfo* m_frmInfo = nullptr; // shown from the menu and F1
    TfrmUrna* m_frmUrna = nullptr; // shown by spdUrna and key 4
    std::unique_ptr<storage::Database> m_db;
    bool m_dbAvailable = false;
    map::unitmap::UnitTable m_units;
    QImage m_keymap;                 // the built-in key map, never painted on
    map::unitmap::KeyMapView m_view; // the key map at the displayed size (picture of imgMapa2)
    std::unique_ptr<platform::RegionFiller> m_filler; // made at the first fill
    QImage m_marker;                                  // the capital marker as built in
    QImage m_markerShown;                             // the capital marker at the key map's size
    QRect m_dirty; // picture pixels changed since the displayed map was last repainted
    std::array<bool, map::unitmap::kPoints + 1> m_painted{}; // region may hold more than the base colour

    map::bars::Totals m_totals;
    map::figuretips::References m_references; // what the database says its figures are
    std::array<map::unitdata::Figures, map::unitmap::kPoints + 1> m_figures{};

    QPointF m_pointer; // on the displayed map, in its logical pixels
    int m_unit = 0;    // highlighted slot, 0 = none
    // The map by keyboard: the unit under the keyboard's mark and its ring, what has
    // been typed, and the units' neighbours on the map as it is drawn now.
    int m_mark = 0;
    QFrame* m_markRing = nullptr;
    QString m_typed;
    qint64 m_typedAtMs = 0;
    bool m_searching = false;                 // Ctrl+F: every letter is typed, L and M included
    int m_searchTurn = 0;                     // which of the typed text's units is marked
    std::pair<QString, int> m_previousSearch; // the text typed before, and its unit's turn
    map::keyboard::Names m_names;
    std::optional<map::keyboard::Neighbourhood> m_neighbourhood;
    void markUnit(int slot);
    void placeMarkRing();
    int m_region = 0; // highlighted region, 0 = none
    map::Selection m_selection;

    bool m_clickMode = false;
    bool m_sumMode = false;
    bool m_locked = true;
    bool m_menuPinned = false;
    int m_sizeSteps = 0;
    // The map brought back at start is fitted to the window, and again each time the
    // window's size changes (a compositor may give the window its size only after
    // showing it), up to the saved size, until the user sizes or moves the map.
    bool m_fitPending = false;
    int m_fitTarget = 0; // the size steps the saved layout asks for
    float m_scale = 1.0f;

    bool m_learning = false;
    std::optional<map::learn::Round> m_round;
    QElapsedTimer m_roundClock;
    std::int64_t m_roundMs = 0;      // the time the round ended took
    std::uint32_t m_learnRounds = 0; // rounds drawn since start
    std::vector<int> m_learnPainted; // units painted for an answer or the misses
    QImage m_learnDfSaved;           // the Distrito Federal's square before it was painted
    bool m_learnPress = false;       // a press on the map, to be answered by its release
    // What the map showed when the mode began, shown again when it ends: the units
    // added up in sum mode, the unit or region picked.
    struct LearnReturn {
        std::vector<int> added;
        int unit = 0, region = 0;
    } m_learnReturn;
    void learnRemember();
    void learnGiveBack();

    bool m_pressIsDouble = false;
    QWidget* m_dragging = nullptr;
    QPoint m_dragOffset;
};
