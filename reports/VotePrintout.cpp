/*
 * Lays out and draws the vote-list printout in two passes. layout() turns rows into pages of
 * placed texts, using measures that measure() takes of the fonts() set; paint() then draws those
 * pages in order. A Style indexes the font array, so fonts() must keep the order Regular, Bold,
 * Title. With w = 20, the name column starts at 680 pixels.
 */
#include "reports/VotePrintout.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

namespace reports::voteprint {

namespace {

// Left edges, in W: year, office, won heading, name, party; the won letter; the text lines.
constexpr std::array<int, 5> kColumnX = {3, 8, 26, 34, 71};
constexpr int kWonLetterX = 28;
constexpr int kTextX = 35;
constexpr int kTitleX = 30;

// Any character with code 32 or below counts as blank, so an empty string, spaces or control
// characters are all blank.
bool blank(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 32) return false;
    return true;
}

} // namespace

// "dd.MM.yyyy" gives "."; a format without a separator character gives "/".
QChar dateSeparator() {
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (QChar c : format)
        if (c != u'd' && c != u'M' && c != u'y' && !c.isLetterOrNumber() && !c.isSpace()) return c;
    return u'/';
}

QString title(const QString& caption, const QDate& today) {
    const QChar sep = dateSeparator();
    // Pads with zeros to the width and never cuts: day 7 gives "07".
    auto digits = [](int n, int width) { return QString::number(n).rightJustified(width, QLatin1Char('0')); };
    const QString date =
        digits(today.day(), 2) + sep + digits(today.month(), 2) + sep + digits(today.year(), 4);
    return QStringLiteral("VELUMA - ") + caption + QStringLiteral(" - data:") + date;
}

std::vector<Page> layout(const std::vector<Row>& rows, const std::array<QString, 6>& headings,
                         const QString& title, const Metrics& m, const LineBreaker& lines) {
    std::vector<Page> pages;
    // A step is the style's font height plus 10 pixels, so a Regular height of 40 gives 50.
    auto step = [&](Style s) { return m.xHeight[static_cast<int>(s)] + 10; };
    auto draw = [&](int x, int y, const QString& text, Style s) {
        if (!text.isEmpty()) pages.back().push_back({x, y, text, s});
    };
    int lastY = m.pageHeight; // where the last text was drawn
    int y = step(Style::Regular);
    for (const Row& r : rows) {
        if (blank(r[0]) && blank(r[1]) && blank(r[2])) continue;
        if (lastY + kPageMargin > m.pageHeight) {
            // y is reset only for later pages; on the first page it already holds one Regular
            // step. With steps of 50 and 52, the title sits at 50, the headings at 154 and the
            // first entry at 206.
            if (!pages.empty()) y = step(Style::Regular);
            pages.emplace_back();
            draw(kTitleX * m.w, y, title, Style::Title);
            lastY = y;
            y += 2 * step(Style::Bold);
            for (int c = 0; c < 5; ++c)
                draw(kColumnX[c] * m.w, y, headings[c], Style::Bold);
            lastY = y;
            y += step(Style::Bold);
        }
        for (int c = 0; c < 5; ++c)
            draw((c == 2 ? kWonLetterX : kColumnX[c]) * m.w, y, r[c], Style::Regular);
        lastY = y;
        for (const QString& line : lines(r[5])) {
            y += step(Style::Regular);
            draw(kTextX * m.w, y, line, Style::Regular);
            lastY = y;
        }
        y += step(Style::Regular);
    }
    return pages;
}

std::array<QFont, 3> fonts(const QFont& base) {
    QFont bold = base;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSizeF(base.pointSizeF() + 2);
    return {base, bold, title};
}

Metrics measure(const std::array<QFont, 3>& f, QPaintDevice* device, int pageHeight) {
    Metrics m;
    m.pageHeight = pageHeight;
    m.w = QFontMetrics(f[0], device).horizontalAdvance(QLatin1Char('X'));
    for (int i = 0; i < 3; ++i)
        m.xHeight[i] = QFontMetrics(f[i], device).height();
    return m;
}

bool paint(const std::vector<Page>& pages, const std::array<QFont, 3>& f, QPainter& p,
           const std::function<bool()>& newPage) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Stops at the first page the device cannot start; pages already drawn stay drawn.
        if (i > 0 && !newPage()) return false;
        for (const Item& item : pages[i]) {
            const QFont& font = f[static_cast<int>(item.style)];
            p.setFont(font);
            // Items give the text's top edge; the painter wants its baseline.
            p.drawText(QPoint(item.x, item.y + QFontMetrics(font, p.device()).ascent()), item.text);
        }
    }
    return true;
}

} // namespace reports::voteprint
