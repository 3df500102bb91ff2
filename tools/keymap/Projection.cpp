/*
 * Maps longitude / latitude to key-map pixels: first the affine map, then each nudge in turn.
 * Shapes are mapped point by point, so ring structure and vertex count are kept.
 */
#include "Projection.h"

#include <algorithm>
#include <cmath>

namespace tools::keymap {

Pt Affine::apply(Pt p) const {
    return {a * p.x + b * p.y + c, d * p.x + e * p.y + f};
}

Pt Nudge::apply(Pt p) const {
    const double dx = p.x - from.x;
    const double dy = p.y - from.y;
    // t is the squared distance as a fraction of the squared radius. The weight (1 - t)² falls
    // from 1 at from to 0 at the radius; half the radius out gives t = 0.25 and w = 0.5625.
    const double t = (dx * dx + dy * dy) / (radius * radius);
    if (t >= 1.0) return p;
    const double w = (1.0 - t) * (1.0 - t);
    return {p.x + by.x * w, p.y + by.y * w};
}

Nudge makeNudge(Pt from, Pt to) {
    const Pt by{to.x - from.x, to.y - from.y};
    const double length = std::hypot(by.x, by.y);
    // A shift of 5 pixels gets radius 15, and any shift under 10/3 pixels gets the floor of 10.
    return {from, by, std::max(10.0, 3.0 * length)};
}

Pt Projection::apply(Pt lonLat) const {
    Pt p = m_affine.apply(lonLat);
    // Each nudge acts on the point as the previous nudges left it, so their order matters.
    for (const Nudge& n : m_nudges)
        p = n.apply(p);
    return p;
}

Shape Projection::apply(const Shape& lonLat) const {
    Shape out;
    out.rings.reserve(lonLat.rings.size());
    for (const Ring& ring : lonLat.rings) {
        Ring r;
        r.reserve(ring.size());
        for (const Pt& p : ring)
            r.push_back(apply(p));
        out.rings.push_back(std::move(r));
    }
    return out;
}

} // namespace tools::keymap
