#include "map/UnitTable.h"

#include <cmath>

namespace map::unitmap {

namespace {

struct Row {
    int code, region, baseX, baseY;
};

// Slot order is also the row order of the editor grid. Row 28 is the Marajó point of slot 5.
constexpr std::array<Row, kPoints + 1> kRows{{
    {0, 0, 0, 0},
    {13, 1, 110, 64},  // AM
    {14, 1, 104, 16},  // RR
    {12, 1, 40, 128},  // AC
    {11, 1, 88, 128},  // RO
    {15, 1, 218, 58},  // PA
    {16, 1, 192, 40},  // AP
    {17, 1, 224, 128}, // TO
    {51, 3, 160, 176}, // MT
    {50, 3, 160, 200}, // MS
    {52, 3, 210, 180}, // GO
    {21, 2, 252, 65},  // MA
    {22, 2, 269, 90},  // PI
    {23, 2, 304, 80},  // CE
    {24, 2, 320, 91},  // RN
    {25, 2, 328, 104}, // PB
    {26, 2, 326, 117}, // PE
    {27, 2, 321, 128}, // AL
    {28, 2, 313, 135}, // SE
    {29, 2, 295, 152}, // BA
    {31, 4, 256, 200}, // MG
    {35, 4, 224, 232}, // SP
    {32, 4, 280, 208}, // ES
    {33, 4, 255, 230}, // RJ
    {41, 5, 212, 253}, // PR
    {42, 5, 207, 271}, // SC
    {43, 5, 191, 295}, // RS
    {53, 3, 218, 169}, // DF
    {0, 0, 206, 48},   // Marajó (slot 5)
}};

} // namespace

QRgb regionColour(int region) {
    switch (region) {
    case 1: return qRgb(255, 0, 0);
    case 2: return qRgb(255, 255, 0);
    case 3: return qRgb(255, 0, 255);
    case 4: return qRgb(0, 255, 0);
    case 5: return qRgb(0, 255, 255);
    default: return qRgb(0, 0, 0);
    }
}

const char* regionName(int region) {
    static const char* const names[] = {"", "Norte", "Nordeste", "Centro Oeste", "Sudeste", "Sul"};
    return (region >= 1 && region <= kRegions) ? names[region] : "";
}

int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

QPoint scaleBasePoint(int baseX, int baseY) {
    return {roundHalfEven(baseX / 360.0 * 273) + baseX + 18, roundHalfEven(baseY / 341.0 * 259) + baseY + 15};
}

UnitTable UnitTable::build(const QImage& keymap) {
    UnitTable t;
    for (int n = 1; n <= kPoints; ++n) {
        t.code[n] = kRows[n].code;
        t.region[n] = kRows[n].region;
        t.ref[n] = scaleBasePoint(kRows[n].baseX, kRows[n].baseY);
        t.key[n] = keymap.valid(t.ref[n]) ? (keymap.pixel(t.ref[n]) | 0xFF000000u) : 0;
    }
    t.baseColour = t.key[6];
    return t;
}

int UnitTable::slotOfCode(int c) const {
    for (int s = 1; s <= kSlots; ++s)
        if (code[s] == c) return s;
    return 0;
}

int hitTest(const UnitTable& t, const QImage& keymap, QPoint pointer, float scale) {
    // The product in double: in single precision some columns land a pixel off.
    const int x = roundHalfEven(pointer.x() * double(scale));
    const int y = roundHalfEven(pointer.y() * double(scale));
    if (keymap.valid(x, y)) {
        const QRgb c = keymap.pixel(x, y) | 0xFF000000u;
        for (int s = 1; s <= kSlots - 1; ++s)
            if (t.key[s] == c) return s;
    }
    const QPoint df = t.ref[kDistritoFederal];
    if (x >= df.x() && x <= df.x() + 2 && y >= df.y() && y <= df.y() + 2) return kDistritoFederal;
    return 0;
}

} // namespace map::unitmap
