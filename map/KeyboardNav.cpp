/*
 * Derives keyboard navigation from a key map view. neighbourhoodOf reads every pixel's unit once
 * through unitAt, takes each unit's centre as the mean of its pixels, and links units that lie
 * within one pixel of a shared border or Distrito Federal pixel. step and middle work only on
 * those centres and neighbour lists, so a Neighbourhood reflects the view it was read from.
 * readNames loads names and siglas from ESTADO by unit code, and matches searches them as folded
 * text.
 */
#include "map/KeyboardNav.h"

#include <algorithm>
#include <cmath>

#include "storage/Database.h"
#include "storage/Text.h"

namespace map::keyboard {

using storage::text::folded;

Neighbourhood neighbourhoodOf(const unitmap::KeyMapView& view, const unitmap::UnitTable& table) {
    const int w = view.keymap.width(), h = view.keymap.height();
    // The unit of every pixel, once.
    std::vector<unsigned char> unit(std::size_t(w) * std::size_t(h));
    // Slot 0 collects the pixels of no unit too; only slots 1..kSlots become centres.
    std::array<double, kSlots + 1> sumX{}, sumY{}, count{};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int s = unitmap::unitAt(view, table, {x, y});
            unit[std::size_t(y) * std::size_t(w) + std::size_t(x)] = static_cast<unsigned char>(s);
            sumX[std::size_t(s)] += x;
            sumY[std::size_t(s)] += y;
            count[std::size_t(s)] += 1;
        }
    std::array<std::array<bool, kSlots + 1>, kSlots + 1> meets{};
    // A pixel of no unit (a border, or the sea) joins the units within one pixel of it.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int here = unit[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            std::array<int, 9> around{};
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int ax = x + dx, ay = y + dy;
                    if (ax < 0 || ay < 0 || ax >= w || ay >= h) continue;
                    const int s = unit[std::size_t(ay) * std::size_t(w) + std::size_t(ax)];
                    // around holds the nonzero units of the 3 x 3 block, the pixel itself
                    // included.
                    if (s != 0) around[std::size_t(n++)] = s;
                }
            // Only pixels of no unit and Distrito Federal pixels join units, so units meet only
            // across a border or through the square.
            if (here != 0 && here != unitmap::kDistritoFederal) continue;
            // Every ordered pair is set, so meets is symmetric.
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    if (around[std::size_t(i)] != around[std::size_t(j)])
                        meets[std::size_t(around[std::size_t(i)])][std::size_t(around[std::size_t(j)])] =
                            true;
        }
    Neighbourhood out;
    for (int s = 1; s <= kSlots; ++s) {
        // A unit with no pixels keeps the default centre (0, 0).
        if (count[std::size_t(s)] > 0)
            out.centre[std::size_t(s)] = {sumX[std::size_t(s)] / count[std::size_t(s)],
                                          sumY[std::size_t(s)] / count[std::size_t(s)]};
        for (int t = 1; t <= kSlots; ++t)
            if (t != s && meets[std::size_t(s)][std::size_t(t)]) out.neighbours[std::size_t(s)].push_back(t);
    }
    return out;
}

int step(const Neighbourhood& n, int from, Arrow arrow) {
    if (from < 1 || from > kSlots) return 0;
    const QPointF way = arrow == Arrow::Left    ? QPointF(-1, 0)
                        : arrow == Arrow::Right ? QPointF(1, 0)
                        : arrow == Arrow::Up    ? QPointF(0, -1)
                                                : QPointF(0, 1);
    int best = 0;
    double bestScore = 0;
    for (const int to : n.neighbours[std::size_t(from)]) {
        const QPointF d = n.centre[std::size_t(to)] - n.centre[std::size_t(from)];
        const double length = std::hypot(d.x(), d.y());
        if (length == 0) continue;
        const double along = (d.x() * way.x() + d.y() * way.y()) / length; // cosine of the angle
        if (along <= 0) continue;
        // Off the arrow's line counts as farther: at 45 degrees four times as far.
        const double score = length / (along * along * along * along);
        // Ties keep the earlier neighbour, which is the lower slot.
        if (best == 0 || score < bestScore) {
            best = to;
            bestScore = score;
        }
    }
    return best;
}

int middle(const Neighbourhood& n, QSize size) {
    const QPointF mid(size.width() / 2.0, size.height() / 2.0);
    int best = 0;
    double bestDistance = 0;
    for (int s = 1; s <= kSlots; ++s) {
        const QPointF d = n.centre[std::size_t(s)] - mid;
        const double distance = std::hypot(d.x(), d.y());
        // Only a strictly nearer centre replaces, so ties go to the lower slot.
        if (best == 0 || distance < bestDistance) {
            best = s;
            bestDistance = distance;
        }
    }
    return best;
}

Names readNames(storage::Database& db, const unitmap::UnitTable& table) {
    Names names;
    for (storage::Result r = db.query("select codigo_estado, sigla, nome from ESTADO"); !r.atEnd();
         r.next()) {
        // atoll gives 0 for a code that is not a number; rows that match no slot are skipped, and
        // a later row with the same code overwrites an earlier one.
        const long long code = std::atoll(r.fieldText(0).c_str());
        // Names are decoded from UTF-8 and capped at 80, siglas at 20, before conversion for
        // widgets.
        for (int s = 1; s <= kSlots; ++s)
            if (table.code[std::size_t(s)] == code)
                names[std::size_t(s)] = {storage::text::toWidget(storage::text::capped(
                                             storage::text::utf8Decode(r.fieldText(2)), 80)),
                                         storage::text::toWidget(storage::text::capped(
                                             storage::text::utf8Decode(r.fieldText(1)), 20))};
    }
    return names;
}

std::vector<int> matches(const Names& names, const QString& typed) {
    const QString want = folded(typed);
    std::vector<int> out;
    if (want.isEmpty()) return out;
    for (int s = 1; s <= kSlots; ++s) {
        const Name& n = names[std::size_t(s)];
        if (folded(n.sigla) == want || (!n.name.isEmpty() && folded(n.name).startsWith(want)))
            out.push_back(s);
    }
    // stable_sort keeps slot order among names that fold alike; each comparison folds both names
    // again.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        return folded(names[std::size_t(a)].name) < folded(names[std::size_t(b)].name);
    });
    return out;
}

} // namespace map::keyboard
