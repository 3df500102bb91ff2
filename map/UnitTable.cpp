/*
 * Gives each region its colour and name, and builds the unit table by copying every slot's code
 * and region from units::fixed() and sampling the key colour at every reference point of the key
 * map picture.
 */
#include "map/UnitTable.h"

namespace map::unitmap {

QRgb regionColour(int region) {
    switch (region) {
    case 1:
        return qRgb(255, 0, 0);
    case 2:
        return qRgb(255, 255, 0);
    case 3:
        return qRgb(255, 0, 255);
    case 4:
        return qRgb(0, 255, 0);
    case 5:
        return qRgb(0, 255, 255);
    default:
        return qRgb(0, 0, 0);
    }
}

const char* regionName(int region) {
    static const char* const names[] = {"", "Norte", "Nordeste", "Centro Oeste", "Sudeste", "Sul"};
    return (region >= 1 && region <= kRegions) ? names[region] : "";
}

UnitTable UnitTable::build(const QImage& picture) {
    UnitTable t;
    for (int n = 1; n <= kPoints; ++n) {
        // Points above kSlots get only a reference point and key colour, with no code or region.
        if (n <= kSlots) {
            t.code[n] = units::fixed()[std::size_t(n)].code;
            t.region[n] = units::fixed()[std::size_t(n)].region;
        }
        t.ref[n] = keymap::referencePoint(n);
        // Forcing the alpha byte keeps key comparisons independent of the picture's alpha; a point
        // outside the picture gets key 0.
        t.key[n] = picture.valid(t.ref[n]) ? (picture.pixel(t.ref[n]) | 0xFF000000u) : 0;
    }
    t.baseColour = t.key[6];
    return t;
}

int UnitTable::slotOfCode(int c) const {
    for (int s = 1; s <= kSlots; ++s)
        if (code[s] == c) return s;
    return 0;
}

} // namespace map::unitmap
