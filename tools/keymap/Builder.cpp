#include "Builder.h"

#include "Cleanup.h"
#include "KeyUnits.h"

namespace tools::keymap {

LabelRaster drawLabels(const Sources& sources, const Projection& projection, LabelRaster* beforeBorders) {
    LabelRaster raster;
    for (int n = 1; n <= 26; ++n)
        raster.fill(projection.apply(sources.states[static_cast<std::size_t>(n)]), n);
    // The Distrito Federal is too small to fill: its ground belongs to Goiás.
    raster.fill(projection.apply(sources.states[kDistritoFederal]), kGoias);
    for (const Shape& m : sources.marajo)
        raster.fill(projection.apply(m), kMarajo);
    removeSpecks(raster);
    if (beforeBorders) *beforeBorders = raster;

    drawBorders(raster);
    const KeyPoint& df = keyPoint(kDistritoFederal);
    drawDistritoFederal(raster, df.x, df.y);
    removeFragments(raster, df.x + 1, df.y + 1);
    peelLooseBorders(raster);
    return raster;
}

} // namespace tools::keymap
