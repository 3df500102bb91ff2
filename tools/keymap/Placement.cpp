#include "Placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Builder.h"
#include "KeyUnits.h"
#include "keymap/Nearest.h"

namespace tools::keymap {
namespace {

constexpr int kReach = 40; // farthest search for a better place, in pixels
// The search for a better fit stops after this many passes with the best found so far.
constexpr int kPassesBeforeTheFitStands = 20;
// After this many rounds of nudges that still leave a point without room, the run fails.
constexpr int kNudgeRoundsBeforeGivingUp = 12;

// Whether a square may lie on border lines drawn over its label.
enum class Lines { Refused, Allowed };

bool squareIs(const LabelRaster& raster, int x, int y, int size, int label, Lines lines) {
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            if (!raster.inside(x + dx, y + dy) || raster.label(x + dx, y + dy) != label) return false;
            if (lines == Lines::Refused && raster.border(x + dx, y + dy)) return false;
        }
    }
    return true;
}

// What a reference point needs: the capital marker (from the point) inside its
// unit with a pixel to spare around it; for the Distrito Federal, its square
// and a pixel around it inside Goiás.
struct Need {
    int x, y; // top-left of the square
    int size;
    int label;
    Lines lines;
};

Need needOf(const KeyPoint& k) {
    const QPoint at = k.at();
    if (k.number == kDistritoFederal)
        return {at.x() - 1, at.y() - 1, ::keymap::kDistritoFederalSquare.width() + 2, kGoias, Lines::Allowed};
    return {at.x() - 1, at.y() - 1, ::keymap::kMarkerSize.width() + 2, k.number, Lines::Refused};
}

bool fits(const LabelRaster& raster, const LabelRaster& plain, const Need& need, int dx, int dy) {
    // The square of the Distrito Federal is all border once drawn, so only its labels count.
    return squareIs(raster, need.x + dx, need.y + dy, need.size, need.label, need.lines) &&
           squareIs(plain, need.x + dx, need.y + dy, need.size, need.label, Lines::Allowed);
}

// The shift that brings the nearest fitting place under the point; nothing when the
// point already fits; throws when no place is within reach.
std::optional<Nudge> shiftFor(const LabelRaster& raster, const LabelRaster& plain, const KeyPoint& k) {
    static const std::vector<QPoint> byDistance = ::keymap::offsetsByDistance(kReach);
    const Need need = needOf(k);
    const auto place = std::find_if(byDistance.begin(), byDistance.end(),
                                    [&](QPoint d) { return fits(raster, plain, need, d.x(), d.y()); });
    if (place == byDistance.end())
        throw std::runtime_error(QString("no room for point %1 near (%2, %3)")
                                     .arg(k.number)
                                     .arg(k.at().x())
                                     .arg(k.at().y())
                                     .toStdString());
    if (place->isNull()) return std::nullopt;
    const double half = need.size / 2.0;
    const Pt centre{need.x + half, need.y + half};
    return makeNudge({centre.x + place->x(), centre.y + place->y()}, centre);
}

std::vector<std::pair<int, Nudge>> neededShifts(const Sources& sources, const Projection& projection) {
    LabelRaster plain(kKeyMapSize.width(), kKeyMapSize.height());
    const LabelRaster raster = drawLabels(sources, projection, &plain);
    std::vector<std::pair<int, Nudge>> shifts;
    for (const KeyPoint& k : keyPoints())
        if (const auto nudge = shiftFor(raster, plain, k)) shifts.emplace_back(k.number, *nudge);
    return shifts;
}

// The affine map written around the middle of Brazil, so that a change of scale or
// shear does not move the whole drawing.
constexpr double kLon0 = -52.0;
constexpr double kLat0 = -14.0;

std::array<double, 6> toParams(const Affine& m) {
    return {m.a, m.b, m.a * kLon0 + m.b * kLat0 + m.c, m.d, m.e, m.d * kLon0 + m.e * kLat0 + m.f};
}

Affine fromParams(const std::array<double, 6>& p) {
    return {p[0], p[1], p[2] - p[0] * kLon0 - p[1] * kLat0, p[3], p[4], p[5] - p[3] * kLon0 - p[4] * kLat0};
}

} // namespace

double misplacement(const Sources& sources, const Projection& projection) {
    double sum = 0;
    try {
        for (const auto& [number, nudge] : neededShifts(sources, projection))
            sum += nudge.by.x * nudge.by.x + nudge.by.y * nudge.by.y;
    } catch (const std::runtime_error&) {
        return std::numeric_limits<double>::max();
    }
    return sum;
}

Affine refineAffine(const Sources& sources, const Affine& start, QStringList& log) {
    // Steps: scale 0.04 and shear 0.02 pixel per degree, offsets half a pixel.
    const std::array<double, 6> step{0.04, 0.02, 0.5, 0.02, 0.04, 0.5};
    std::array<double, 6> params = toParams(start);
    double best = misplacement(sources, Projection(start));
    log << QString("start fit: misplacement %1").arg(best);
    for (int pass = 0; pass < kPassesBeforeTheFitStands; ++pass) {
        bool better = false;
        for (std::size_t i = 0; i < params.size(); ++i) {
            for (const double sign : {1.0, -1.0}) {
                std::array<double, 6> trial = params;
                trial[i] += sign * step[i];
                const double score = misplacement(sources, Projection(fromParams(trial)));
                if (score < best) {
                    best = score;
                    params = trial;
                    better = true;
                }
            }
        }
        if (!better) break;
    }
    log << QString("refined fit: misplacement %1").arg(best);
    return fromParams(params);
}

void placeReferencePoints(const Sources& sources, Projection& projection, QStringList& log) {
    for (int round = 0; round < kNudgeRoundsBeforeGivingUp; ++round) {
        const auto shifts = neededShifts(sources, projection);
        if (shifts.empty()) return;
        for (const auto& [number, nudge] : shifts) {
            projection.addNudge(nudge);
            log << QString("point %1 (%2): shift by (%3, %4) within %5 px")
                       .arg(number)
                       .arg(keyPoint(number).sigla)
                       .arg(nudge.by.x)
                       .arg(nudge.by.y)
                       .arg(nudge.radius);
        }
    }
    throw std::runtime_error("reference points: the nudges do not converge");
}

} // namespace tools::keymap
