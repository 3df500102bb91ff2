#include "map/UnitTable.h"

#include <cmath>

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

int roundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

QPoint scaleBasePoint(int baseX, int baseY) {
    return {roundHalfEven(baseX / 360.0 * 273) + baseX + 18, roundHalfEven(baseY / 341.0 * 259) + baseY + 15};
}

UnitTable UnitTable::build(const QImage& keymap) {
    UnitTable t;
    for (int n = 1; n <= kPoints; ++n) {
        const units::Fixed& u = units::fixed()[std::size_t(n)];
        t.code[n] = u.code;
        t.region[n] = u.region;
        t.ref[n] = scaleBasePoint(u.baseX, u.baseY);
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

} // namespace map::unitmap
