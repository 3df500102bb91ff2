/*
 * Reads and writes the outlines' text form. OutlineReader moves a cursor over the bytes and skips
 * blanks and '#' comment lines before each token. parseOutlines takes from it a unit header, then
 * each ring's count and points, and turns 1/256ths into pixels. Any bad token or broken bound
 * empties the whole result. outlineText writes the same form back, so its output reads in again as
 * the same outline, up to rounding.
 */
#include "keymap/Outline.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "keymap/MapGeometry.h"

namespace keymap {

namespace {

// These caps bound the rings per unit and the points over the whole text, so oversized input is
// refused before anything large is reserved.
constexpr long kMaxRings = 10000;
constexpr long kMaxPoints = 1000000;

// Reads whole numbers and words separated by blanks and line ends; lines starting
// with '#' are comments.
class OutlineReader {
public:
    explicit OutlineReader(const QByteArray& text)
        : m_at(text.constData()), m_end(text.constData() + text.size()) {}

    bool atEnd() {
        skip();
        return m_at == m_end;
    }
    // A word matches as a prefix only: "units" matches "unit" and leaves "s", where the following
    // number then fails.
    bool word(const char* expected) {
        skip();
        const std::size_t n = std::strlen(expected);
        if (std::size_t(m_end - m_at) < n || std::memcmp(m_at, expected, n) != 0) return false;
        m_at += n;
        return true;
    }
    // from_chars takes a leading minus but not a plus, and an out-of-range value fails too; on
    // failure the cursor stays where it was.
    bool number(long& v) {
        skip();
        const auto r = std::from_chars(m_at, m_end, v);
        if (r.ec != std::errc()) return false;
        m_at = r.ptr;
        return true;
    }

private:
    void skip() {
        while (m_at != m_end) {
            if (*m_at == '#') {
                while (m_at != m_end && *m_at != '\n')
                    ++m_at;
            } else if (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t') {
                ++m_at;
            } else {
                return;
            }
        }
    }
    const char* m_at;
    const char* m_end;
};

} // namespace

std::vector<Outline> parseOutlines(const QByteArray& text) {
    OutlineReader in(text);
    std::vector<Outline> out;
    long total = 0;
    while (!in.atEnd()) {
        long label = 0, rings = 0;
        if (!in.word("unit") || !in.number(label) || !in.number(rings) || label < 1 || label > kPoints ||
            rings < 1 || rings > kMaxRings)
            return {};
        Outline outline{int(label), {}};
        for (long r = 0; r < rings; ++r) {
            long count = 0;
            // The running total is checked before the ring is reserved, so one huge count cannot
            // cause a large allocation.
            if (!in.number(count) || count < 3 || (total += count) > kMaxPoints) return {};
            std::vector<QPointF> ring;
            ring.reserve(std::size_t(count));
            for (long i = 0; i < count; ++i) {
                long x = 0, y = 0;
                if (!in.number(x) || !in.number(y)) return {};
                // For example, x = 512 becomes 2.0 pixels and x = 1 becomes 0.00390625.
                ring.emplace_back(double(x) / kOutlineUnit, double(y) / kOutlineUnit);
            }
            outline.rings.push_back(std::move(ring));
        }
        out.push_back(std::move(outline));
    }
    return out;
}

QByteArray outlineText(const Outline& outline) {
    QByteArray out = "unit " + QByteArray::number(outline.label) + ' ' +
                     QByteArray::number(qsizetype(outline.rings.size())) + '\n';
    for (const std::vector<QPointF>& ring : outline.rings) {
        out += QByteArray::number(qsizetype(ring.size())) + '\n';
        for (const QPointF& p : ring)
            out += QByteArray::number(qint64(std::lround(p.x() * kOutlineUnit))) + ' ' +
                   QByteArray::number(qint64(std::lround(p.y() * kOutlineUnit))) + '\n';
    }
    return out;
}

} // namespace keymap
