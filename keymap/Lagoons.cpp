#include "keymap/Lagoons.h"

#include <QPointF>
#include <array>

#include "keymap/MapGeometry.h"

namespace keymap {

namespace {

// clang-format off
// In key-map pixels, on the outlines' land but where they cross water: the middle
// of the sandbar from where it is wide, north-east of the lagoon, down to its tip,
// then across the outlet to the shore south of it.
constexpr std::array<QPointF, 25> kPatosSandbar{{
    {372.1, 533.0}, {371.2, 537.0}, {370.6, 538.0}, {369.2, 540.0}, {368.1, 542.0},
    {366.6, 543.5}, {365.2, 545.0}, {364.1, 546.5}, {362.6, 547.5}, {361.6, 549.0},
    {360.9, 550.0}, {360.0, 551.0}, {359.1, 552.0}, {357.1, 553.0}, {356.9, 553.6},
    {355.6, 554.0}, {354.5, 555.0}, {353.0, 556.0}, {351.5, 556.5}, {350.9, 557.0},
    {348.5, 558.0}, {347.8, 559.0}, {347.3, 560.0}, {346.7, 561.0}, {344.0, 561.8},
}};
// From the shore north of Lagoa Mirim's opening to Uruguay to the shore south of it.
constexpr std::array<QPointF, 2> kMirimBorder{{{330.8, 567.3}, {332.2, 572.2}}};
// clang-format on

} // namespace

void closeLagoons(LabelRaster& raster, double sx, double sy) {
    raster.drawLine(kPatosSandbar, kRioGrandeDoSul, sx, sy);
    raster.drawLine(kMirimBorder, kRioGrandeDoSul, sx, sy);
}

} // namespace keymap
