/*
 * Writes the outlines text file. Each unit's boundary is projected with the full Projection,
 * including its nudges. Rings enclosing less than half a square pixel are dropped. The rest are
 * simplified by Douglas-Peucker to within kOutlineTolerance and written via ::keymap::outlineText.
 * Units 1..26 come first, then the Distrito Federal under Goiás's label, then the Marajó pieces,
 * in the fill order stated in the file's header.
 */
#include "Outlines.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <vector>

#include "KeyUnits.h"
#include "keymap/Outline.h"

namespace tools::keymap {
namespace {

// Rings enclosing less than this (square key-map pixels) are islets no map shows.
constexpr double kSmallestRing = 0.5;

// Shoelace formula. The unit square (0,0),(1,0),(1,1),(0,1) sums to 2 and gives area 1; abs()
// drops the ring's orientation.
double area(const Ring& r) {
    double twice = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Pt& p = r[i];
        const Pt& q = r[(i + 1) % r.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) / 2;
}

double distanceToSegment(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A zero-length segment gives t = 0, so the distance is measured to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Douglas-Peucker on the open chain r[first..last]: marks the vertices kept.
void simplifyChain(const Ring& r, std::size_t first, std::size_t last, std::vector<char>& keep) {
    // An explicit stack of spans stands in for recursion, so long rings cannot overflow the call
    // stack.
    std::vector<std::pair<std::size_t, std::size_t>> todo{{first, last}};
    while (!todo.empty()) {
        const auto [a, b] = todo.back();
        todo.pop_back();
        double worst = 0;
        std::size_t at = a;
        for (std::size_t i = a + 1; i < b; ++i) {
            const double d = distanceToSegment(r[i], r[a], r[b]);
            if (d > worst) {
                worst = d;
                at = i;
            }
        }
        // A span whose farthest vertex lies within the tolerance is closed; all its inner vertices
        // stay unmarked and are dropped.
        if (worst > kOutlineTolerance) {
            keep[at] = 1;
            todo.push_back({a, at});
            todo.push_back({at, b});
        }
    }
}

// A closed ring simplified: split at its first vertex and the vertex farthest from it.
Ring simplify(const Ring& ring) {
    Ring r = ring;
    // A closing duplicate of the first vertex is removed so the first vertex is not counted twice.
    if (r.size() > 1 && r.front().x == r.back().x && r.front().y == r.back().y) r.pop_back();
    // With three or fewer distinct vertices there is nothing to simplify.
    if (r.size() < 4) return r;
    std::size_t far = 0;
    double farthest = -1;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const double d = std::hypot(r[i].x - r[0].x, r[i].y - r[0].y);
        if (d > farthest) {
            farthest = d;
            far = i;
        }
    }
    // The ring is re-closed so the second chain can run from far back to the start.
    r.push_back(r[0]);
    std::vector<char> keep(r.size(), 0);
    // The split points are always kept, whatever the tolerance.
    keep[0] = keep[far] = keep[r.size() - 1] = 1;
    simplifyChain(r, 0, far, keep);
    simplifyChain(r, far, r.size() - 1, keep);
    Ring out;
    // i + 1 < size leaves out the re-appended closing vertex; the output ring is open.
    for (std::size_t i = 0; i + 1 < r.size(); ++i)
        if (keep[i]) out.push_back(r[i]);
    return out;
}

void writeShape(QTextStream& out, int label, const Shape& shape) {
    ::keymap::Outline outline{label, {}};
    for (const Ring& ring : shape.rings) {
        // The area test uses the ring as projected, before simplification.
        if (area(ring) < kSmallestRing) continue;
        const Ring s = simplify(ring);
        // A ring of fewer than three points encloses nothing.
        if (s.size() < 3) continue;
        std::vector<QPointF>& points = outline.rings.emplace_back();
        for (const Pt& p : s)
            points.emplace_back(p.x, p.y);
    }
    // A unit with no ring left writes no line at all.
    if (!outline.rings.empty()) out << ::keymap::outlineText(outline);
}

} // namespace

QString writeOutlines(const Sources& sources, const Projection& projection, const QString& path) {
    QFile file(path);
    // Failures come back as a message, not as an exception.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return QString("cannot write %1").arg(path);
    QTextStream out(&file);
    out << "# The outlines of the federative units for the key map, drawn by tools/keymap\n"
           "# (keymap_gen --outlines). Key-map pixels of the "
        << kKeyMapSize.width() << " x " << kKeyMapSize.height() << " frame times " << ::keymap::kOutlineUnit
        << ".\n"
           "# Sources and licences: SOURCES.md beside this file.\n"
           "# Each piece: \"unit <label> <rings>\", then per ring its point count and its points.\n"
           "# Labels: 1..26 the units in key-map order, 10 also the Distrito Federal's\n"
           "# ground, 28 the separate piece of Para (Marajo); filled in this order, even-odd.\n";
    // sources.states is indexed by slot number, so index 0 is never read here.
    for (int n = 1; n <= 26; ++n)
        writeShape(out, n, projection.apply(sources.states[static_cast<std::size_t>(n)]));
    // The Distrito Federal's shape is filled with Goiás's label, giving the square its surrounding
    // ground.
    writeShape(out, kGoias, projection.apply(sources.states[kDistritoFederal]));
    for (const Shape& m : sources.marajo)
        writeShape(out, kMarajo, projection.apply(m));
    out.flush();
    // The error state is read after flush() so that failed buffered writes are seen too.
    if (file.error() != QFileDevice::NoError) return QString("cannot write %1").arg(path);
    return {};
}

} // namespace tools::keymap
