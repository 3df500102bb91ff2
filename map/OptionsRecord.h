#pragma once
// The options record: the map screen's four mode switches, the positions of its
// four movable panels, the map's size-step count and where the learning panel
// stands, kept between runs as one 48-character text under chave "OPCOES" in
// table CONSTANTE.
//
// Layout (positions from 1): 1 click mode, 2 layout locked, 3 menu pinned,
// 4 sum mode ("S" or "N"); then nine four-character numbers: left and top of
// pnlRegioes, pnlDados2, pnlBarras and pnlMapas, then the size-step count; then
// two more: left and top of pnlAprender. A 40-character record written before the
// learning panel existed still reads: that panel then keeps its place.

#include <QPoint>
#include <QSize>
#include <array>
#include <string>

namespace map::options {

// Index of each panel in Options::pos, which is also its order in the record.
enum Panel { Regioes = 0, Dados2 = 1, Barras = 2, Mapas = 3 };

// Bounds of the size-step count. Each step changes the map by keymap::kSizeStep
// from keymap::kKeyMapSize (17 x 16 from 633 x 600): -31 steps leave it 106 pixels
// wide, 999 keep it within four characters.
inline constexpr int kMinSizeSteps = -31;
inline constexpr int kMaxSizeSteps = 999;
// Panel positions are stored within 0..kMaxCoordinate, so each takes four characters.
inline constexpr int kMaxCoordinate = 9999;
inline constexpr std::size_t kRecordLength = 48;

int clampSizeSteps(int steps);

// The largest size-step count on a screen of `screen` pixels: the map is never
// more than twice the screen in either direction, so that dragging it once shows
// any part of it, and never smaller than the form's (0 steps).
int maxSizeStepsOn(QSize screen);

// The size-step count a map brought back at start keeps in a window of `window`
// pixels, standing at `mapAt`: `steps` when the map fits from there, otherwise
// the largest count that fits, but never below 0 (the form's size) nor above
// `steps`. A layout saved on a larger screen would otherwise leave parts of
// Brazil beyond the window's edges.
int stepsFittingAtStart(int steps, QPoint mapAt, QSize window);

// The largest size-step count at which the whole map, standing at `mapAt`, lies in
// a window of `window` pixels, within the count's bounds ("Ajustar").
int stepsFittingWindow(QPoint mapAt, QSize window);

struct Options {
    bool clickMode = false;
    bool locked = true;
    bool menuPinned = false;
    bool sumMode = false;
    std::array<QPoint, 4> pos; // indexed by Panel
    int sizeSteps = 0;
    QPoint learnPos; // pnlAprender
};

// The form's layout, locked, with every switch off.
Options formDefaults();

// The 48-character record. Positions are clamped to 0..9999 and the size-step
// count to its bounds; a negative count is written as "-" and three digits.
std::string encode(const Options& opt);

struct Loaded {
    Options opt;
    std::array<bool, 4> posApplied{}; // false: the panel keeps current.pos[i]
    bool learnPosApplied = false;     // false: the learning panel keeps current.learnPos
};

// Reads a stored record. A flag is set only by "S". A panel's position is applied
// only when 0 <= left <= screen width and 0 <= top <= screen height; otherwise
// the panel keeps its current position. Missing characters read as 0, except
// the learning panel's two numbers: unless both are there whole, it keeps its place.
Loaded decode(const std::string& record, QSize screen, const Options& current);

// One four-character slice read as a decimal integer: leading blanks skipped, an
// optional sign, digits up to the first other character. Empty text reads 0.
int readSlice(const std::string& slice);

// Statements on CONSTANTE.
inline constexpr char kSelect[] = "select * from CONSTANTE where chave='OPCOES'";
inline constexpr char kDelete[] = "delete from CONSTANTE where chave='OPCOES'";
// The insert of `record`, which may hold only ASCII letters, digits and '-'
// (as encode() writes it); anything else throws std::invalid_argument.
std::string insertStatement(const std::string& record);

} // namespace map::options
