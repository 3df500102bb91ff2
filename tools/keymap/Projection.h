#pragma once
// Longitude / latitude to key-map pixels: an affine map fitted to the reference
// points, followed by small local shifts ("nudges") that move a spot of the drawing
// onto a reference point where the plain affine map would put that point on or
// too near a boundary. Pixel (i, j) covers [i, i+1) x [j, j+1).

#include <vector>

#include "Geometry.h"

namespace tools::keymap {

struct Affine {
    double a, b, c; // x = a*lon + b*lat + c
    double d, e, f; // y = d*lon + e*lat + f
    Pt apply(Pt lonLat) const;
};

// A smooth local shift: the point `from` moves by `by`; the shift fades out to zero
// at `radius` pixels from `from`. With radius > 1.6 * |by| the map stays one-to-one.
struct Nudge {
    Pt from;
    Pt by;
    double radius;
    Pt apply(Pt p) const;
};

Nudge makeNudge(Pt from, Pt to);

class Projection {
public:
    explicit Projection(const Affine& affine) : m_affine(affine) {}
    void addNudge(const Nudge& nudge) { m_nudges.push_back(nudge); }
    const std::vector<Nudge>& nudges() const { return m_nudges; }
    const Affine& affine() const { return m_affine; }

    Pt apply(Pt lonLat) const;
    Shape apply(const Shape& lonLat) const;

private:
    Affine m_affine;
    std::vector<Nudge> m_nudges;
};

} // namespace tools::keymap
