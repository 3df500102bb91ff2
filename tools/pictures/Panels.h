#pragma once
// Backgrounds, markers, handles and the title strip of the map screen.

#include <QColor>
#include <QImage>

namespace tools::pictures {

QImage regionsLegend();         // regioes.png, 153 x 105
QImage dataPanel();             // dados.png, 316 x 92
QImage barTrack(QColor bar);    // track_*.png, 17 x 200
QImage menuMarker();            // menu.png, 18 x 71
QImage capitalMarker();         // capi.png, 4 x 4, exact pixels
QImage moveHandle();            // mover.png, 20 x 20 with transparency
QImage sizeArrow(bool enlarge); // seta_cima.png / seta_baixo.png, 17 x 15
QImage titleStrip();            // titulo.png, 215 x 32

} // namespace tools::pictures
