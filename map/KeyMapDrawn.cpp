// The key map drawn from the units' outlines at the size the map is shown at.
#include <QList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "assets/Outlines.h"
#include "keymap/Cleanup.h"
#include "keymap/LabelRaster.h"
#include "keymap/Lagoons.h"
#include "keymap/Nearest.h"
#include "map/KeyMapView.h"

namespace map::unitmap {

namespace {

using keymap::kGoias;
using keymap::LabelRaster;

constexpr int kSmallestSquare = 7;
// The capital marker shrinks no further: 2 x 2 pixels still show it.
constexpr int kSmallestMarker = 2;

bool blockIs(const LabelRaster& raster, QRect r, int label) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!raster.inside(x, y) || raster.border(x, y) || raster.label(x, y) != label) return false;
    return true;
}

// The nearest place to `from` (at an offset of `byDistance`) where a block of
// `size`, with `margin` pixels around it, holds only `label` and no border; none
// when there is none among the offsets.
std::optional<QPoint> nearestRoom(const LabelRaster& raster, QPoint from, QSize size, int margin, int label,
                                  const std::vector<QPoint>& byDistance) {
    for (const QPoint d : byDistance) {
        const QRect block(from.x() + d.x() - margin, from.y() + d.y() - margin, size.width() + 2 * margin,
                          size.height() + 2 * margin);
        if (blockIs(raster, block, label)) return from + d;
    }
    return std::nullopt;
}

// The same without a margin, searched over the whole picture: the nearest of the
// label's pixels (the first in reading order of equals) where the block fits.
std::optional<QPoint> nearestRoomAnywhere(const LabelRaster& raster, QPoint from, QSize size, int label) {
    std::optional<QPoint> best;
    long bestDistance = 0;
    for (int y = 0; y + size.height() <= raster.height(); ++y)
        for (int x = 0; x + size.width() <= raster.width(); ++x) {
            const long dx = x - from.x(), dy = y - from.y(), distance = dx * dx + dy * dy;
            if ((best && distance >= bestDistance) || raster.label(x, y) != label) continue;
            if (!blockIs(raster, QRect(QPoint(x, y), size), label)) continue;
            best = QPoint(x, y);
            bestDistance = distance;
        }
    return best;
}

// Where the marker of `size` goes for a point scaled to `from`: the nearest place
// with room for it on the unit's own pixels, a pixel of the unit around it where
// there is one near; none when the unit has no room for it.
std::optional<QPoint> markerPlace(const LabelRaster& raster, QPoint from, QSize size, int label,
                                  const std::vector<QPoint>& byDistance) {
    if (const auto at = nearestRoom(raster, from, size, 1, label, byDistance)) return at;
    if (const auto at = nearestRoom(raster, from, size, 0, label, byDistance)) return at;
    return nearestRoomAnywhere(raster, from, size, label);
}

QPoint scaled(QPointF p, double sx, double sy) {
    return {int(std::floor(p.x() * sx)), int(std::floor(p.y() * sy))};
}

// The Distrito Federal: a solid square in the border colour, of an odd side that
// grows with the map and is never below 7 pixels, inside Goiás with a pixel of
// Goiás around it, as near as it can be to where the built-in map has it.
QRect placeDistritoFederal(LabelRaster& raster, const UnitTable& t, double sx, double sy) {
    const double s = std::min(sx, sy);
    const QSize builtIn = keymap::kDistritoFederalSquare;
    const int side = std::max(kSmallestSquare, 2 * int(std::floor(builtIn.width() * s / 2)) + 1);
    // Centre of the built-in square, scaled.
    const QPointF builtInCentre =
        QPointF(t.ref[kDistritoFederal]) + QPointF(builtIn.width(), builtIn.height()) / 2;
    const QPoint centre = scaled(builtInCentre, sx, sy);
    const QPoint corner = centre - QPoint(side / 2, side / 2);
    const int reach = side + int(std::ceil(6 * s));
    const QRect square(
        nearestRoom(raster, corner, QSize(side, side), 1, kGoias, keymap::offsetsByDistance(reach))
            .value_or(corner),
        QSize(side, side));
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            if (raster.inside(x, y)) raster.setBorder(x, y);
    return square;
}

// The cells are the picture's colour indexes as they are: a label's index has its
// key colour, every index with the border mark the border colour.
QImage paint(const LabelRaster& raster, const UnitTable& t) {
    QImage image(raster.width(), raster.height(), QImage::Format_Indexed8);
    QList<QRgb> colours(256, qRgb(0, 0, 0));
    for (int n = 1; n <= kPoints; ++n)
        if (n != kDistritoFederal) colours[n] = t.key[n] | 0xFF000000u;
    for (int cell = LabelRaster::kBorderBit; cell < 256; ++cell)
        colours[cell] = t.border | 0xFF000000u;
    image.setColorTable(colours);
    for (int y = 0; y < raster.height(); ++y)
        std::memcpy(image.scanLine(y), raster.row(y), std::size_t(raster.width()));
    return image;
}

} // namespace

KeyMapView drawnView(QSize size, const UnitTable& t) {
    const int w = std::max(64, size.width()), h = std::max(64, size.height());
    const double sx = double(w) / keymap::kKeyMapSize.width(), sy = double(h) / keymap::kKeyMapSize.height();
    LabelRaster raster(w, h);
    for (const keymap::Outline& outline : assets::outlines::builtIn())
        raster.fill(outline, sx, sy);
    keymap::closeLagoons(raster, sx, sy);
    const long speck = keymap::speckAt(sx, sy);
    keymap::keepLargestPieces(raster, speck);
    keymap::settleBorders(raster, speck);

    KeyMapView v;
    v.df = placeDistritoFederal(raster, t, sx, sy);
    v.ref[kDistritoFederal] = v.df.center();
    keymap::closeFragments(raster, speck);
    keymap::peelLooseBorders(raster);

    // Reference points and markers scale with the map; a point that would put its
    // marker on a border moves to the nearest place with room. Where a unit has no
    // room for the marker at all (the smallest maps), every marker is a pixel
    // smaller each way, down to 2 x 2.
    const QSize m = keymap::kMarkerSize;
    v.marker = QSize(std::max(m.width(), int(std::lround(m.width() * sx))),
                     std::max(m.height(), int(std::lround(m.height() * sy))));
    const std::vector<QPoint> byDistance =
        keymap::offsetsByDistance(int(std::ceil(m.width() * std::max(sx, sy))) + m.width());
    for (;;) {
        bool room = true;
        for (int n = 1; n <= kPoints; ++n) {
            if (n == kDistritoFederal) continue;
            // The raster's labels are the points' numbers (28 is Pará's separate piece).
            const QPoint from = scaled(QPointF(t.ref[n]), sx, sy);
            const std::optional<QPoint> at = markerPlace(raster, from, v.marker, n, byDistance);
            room = room && at.has_value();
            v.ref[n] = at.value_or(from);
        }
        if (room || (v.marker.width() <= kSmallestMarker && v.marker.height() <= kSmallestMarker)) break;
        v.marker = QSize(std::max(kSmallestMarker, v.marker.width() - 1),
                         std::max(kSmallestMarker, v.marker.height() - 1));
    }
    v.keymap = paint(raster, t);
    return v;
}

} // namespace map::unitmap
