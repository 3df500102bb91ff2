/*
 * Packs the options into a fixed record and reads one back. encode writes four S/N flags, then
 * eleven four-character numbers. decode starts from the current options, applies each stored
 * position only if it lies on the screen, and clamps the size steps. It reads the learning panel's
 * place only from a full record. The size-step helpers work from the map's base size and its
 * per-step growth. insertStatement checks the record's characters before placing it inside the SQL
 * text.
 */
#include "map/OptionsRecord.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "keymap/MapGeometry.h"

namespace map::options {

namespace {

constexpr std::size_t kFlagCount = 4;
constexpr std::size_t kFieldWidth = 4;

char flag(bool on) {
    return on ? 'S' : 'N';
}

bool flagAt(const std::string& record, std::size_t i) {
    return i < record.size() && record[i] == 'S';
}

// Fields 0..7 are the four panel positions, field 8 the size steps, and fields 9 and 10 the
// learning panel's left and top.
constexpr std::size_t kLearnLeft = 9; // the learning panel's two numbers follow the size steps

// Field n (0-based) of the eleven numbers; shorter when the record ends inside it.
std::string field(const std::string& record, std::size_t n) {
    // Field n starts at 4 + 4n: field 8 at 36, field 10 at 44, ending at 48.
    const std::size_t start = kFlagCount + n * kFieldWidth;
    return start < record.size() ? record.substr(start, kFieldWidth) : std::string();
}

void appendNumber(std::string& out, int value) {
    char buf[16];
    // -31 becomes "-031" and 264 becomes "0264": four characters each while values stay within the
    // clamps used by encode.
    if (value < 0)
        std::snprintf(buf, sizeof buf, "-%03d", -value); // only size steps, >= kMinSizeSteps
    else
        std::snprintf(buf, sizeof buf, "%.4d", value);
    out += buf;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool recordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

} // namespace

int clampSizeSteps(int steps) {
    return std::clamp(steps, kMinSizeSteps, kMaxSizeSteps);
}

int maxSizeStepsOn(QSize screen) {
    // Room is twice the screen minus the map's base size. A 1920 x 1080 screen gives 3207 / 17 =
    // 188 and 1560 / 16 = 97, so 97 steps.
    const QSize room = 2 * screen - keymap::kKeyMapSize;
    const int byWidth = room.width() / keymap::kSizeStep.width();
    const int byHeight = room.height() / keymap::kSizeStep.height();
    return std::clamp(std::min(byWidth, byHeight), 0, kMaxSizeSteps);
}

int stepsFittingWindow(QPoint mapAt, QSize window) {
    // This rounds toward minus infinity, so too little room gives a negative count: -5 over 17
    // gives -1, not 0.
    auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const QSize room = window - QSize(mapAt.x(), mapAt.y()) - keymap::kKeyMapSize;
    const int byWidth = floorDiv(room.width(), keymap::kSizeStep.width());
    const int byHeight = floorDiv(room.height(), keymap::kSizeStep.height());
    return clampSizeSteps(std::min(byWidth, byHeight));
}

int stepsFittingAtStart(int steps, QPoint mapAt, QSize window) {
    // A count of 0 or below is kept; a larger one shrinks to what fits, never below 0.
    if (steps <= 0) return steps;
    return std::clamp(stepsFittingWindow(mapAt, window), 0, steps);
}

Options formDefaults() {
    Options o;
    o.pos[Regioes] = QPoint(130, 390);
    o.pos[Dados2] = QPoint(50, 500);
    o.pos[Barras] = QPoint(50, 110);
    o.pos[Mapas] = QPoint(264, 22);
    o.learnPos = QPoint(905, 110);
    return o;
}

std::string encode(const Options& opt) {
    std::string out;
    out.reserve(kRecordLength);
    out += flag(opt.clickMode);
    out += flag(opt.locked);
    out += flag(opt.menuPinned);
    out += flag(opt.sumMode);
    // The positions go in the order of the Panel enumerators, which decode reads back by the same
    // index.
    for (const QPoint& p : opt.pos) {
        appendNumber(out, std::clamp(p.x(), 0, kMaxCoordinate));
        appendNumber(out, std::clamp(p.y(), 0, kMaxCoordinate));
    }
    appendNumber(out, clampSizeSteps(opt.sizeSteps));
    appendNumber(out, std::clamp(opt.learnPos.x(), 0, kMaxCoordinate));
    appendNumber(out, std::clamp(opt.learnPos.y(), 0, kMaxCoordinate));
    return out;
}

int readSlice(const std::string& slice) {
    std::size_t i = 0;
    while (i < slice.size() && isBlank(slice[i]))
        ++i;
    bool negative = false;
    if (i < slice.size() && (slice[i] == '+' || slice[i] == '-')) negative = slice[i++] == '-';
    int value = 0;
    // Only the first four characters are read, so the value cannot overflow an int.
    for (; i < slice.size() && slice[i] >= '0' && slice[i] <= '9'; ++i)
        value = value * 10 + (slice[i] - '0');
    return negative ? -value : value;
}

Loaded decode(const std::string& record, QSize screen, const Options& current) {
    Loaded l;
    l.opt = current;
    l.opt.clickMode = flagAt(record, 0);
    l.opt.locked = flagAt(record, 1);
    l.opt.menuPinned = flagAt(record, 2);
    l.opt.sumMode = flagAt(record, 3);
    for (std::size_t i = 0; i < l.opt.pos.size(); ++i) {
        const int left = readSlice(field(record, 2 * i));
        const int top = readSlice(field(record, 2 * i + 1));
        // A missing field reads 0, which passes this test, so a short record puts that panel at 0.
        l.posApplied[i] = left >= 0 && left <= screen.width() && top >= 0 && top <= screen.height();
        if (l.posApplied[i]) l.opt.pos[i] = QPoint(left, top);
    }
    // Bounded like every size step, so a hand-edited count cannot turn the map inside out.
    l.opt.sizeSteps = clampSizeSteps(readSlice(field(record, 8)));
    // Both learning fields must be whole: 4 + 11 × 4 = 48 characters. A 40-character record skips
    // this.
    if (record.size() >= kFlagCount + (kLearnLeft + 2) * kFieldWidth) {
        const int left = readSlice(field(record, kLearnLeft));
        const int top = readSlice(field(record, kLearnLeft + 1));
        l.learnPosApplied = left >= 0 && left <= screen.width() && top >= 0 && top <= screen.height();
        if (l.learnPosApplied) l.opt.learnPos = QPoint(left, top);
    }
    return l;
}

std::string insertStatement(const std::string& record) {
    // The record goes into the SQL text between quotes, so only these characters may pass.
    if (!std::all_of(record.begin(), record.end(), recordChar))
        throw std::invalid_argument("options record holds a character other than a letter, digit or '-'");
    return "insert into CONSTANTE (chave,valor) values ('OPCOES','" + record + "')";
}

} // namespace map::options
