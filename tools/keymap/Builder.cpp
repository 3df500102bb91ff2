#include "Builder.h"

#include <QRect>
#include <limits>

#include "keymap/Cleanup.h"

namespace tools::keymap {

namespace {

// Every gap the fill leaves goes to the land around it: the committed key map's
// lakes are the ones its border lines enclose.
constexpr long kEveryGapGoes = std::numeric_limits<long>::max();

// The shape, projected, as an outline of the key map's frame with `label`.
::keymap::Outline outlineOf(int label, const Shape& lonLat, const Projection& projection) {
    ::keymap::Outline outline{label, {}};
    for (const Ring& ring : projection.apply(lonLat).rings) {
        std::vector<QPointF>& points = outline.rings.emplace_back();
        points.reserve(ring.size());
        for (const Pt& p : ring)
            points.emplace_back(p.x, p.y);
    }
    return outline;
}

// The Distrito Federal: the outline of its square in the border colour with its
// top-left pixel at its reference point; its centre keeps the label around it.
void drawDistritoFederal(LabelRaster& raster) {
    const QRect square(keyPoint(kDistritoFederal).at(), ::keymap::kDistritoFederalSquare);
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            if (x == square.left() || x == square.right() || y == square.top() || y == square.bottom())
                raster.setBorder(x, y);
}

} // namespace

LabelRaster drawLabels(const Sources& sources, const Projection& projection, LabelRaster* beforeBorders) {
    LabelRaster raster(kKeyMapSize.width(), kKeyMapSize.height());
    for (int n = 1; n <= 26; ++n)
        raster.fill(outlineOf(n, sources.states[static_cast<std::size_t>(n)], projection), 1, 1);
    // The Distrito Federal is too small to fill: its ground belongs to Goiás.
    raster.fill(outlineOf(kGoias, sources.states[kDistritoFederal], projection), 1, 1);
    for (const Shape& m : sources.marajo)
        raster.fill(outlineOf(kMarajo, m, projection), 1, 1);
    ::keymap::keepLargestPieces(raster, kEveryGapGoes);
    if (beforeBorders) *beforeBorders = raster;

    ::keymap::drawBorders(raster);
    ::keymap::closeFragments(raster, ::keymap::kSpeckPixels);
    drawDistritoFederal(raster);
    ::keymap::peelLooseBorders(raster);
    return raster;
}

} // namespace tools::keymap
