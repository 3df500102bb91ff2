#pragma once
// The vote-list printout: where every text goes on the printer's pages, and the
// drawing of those pages on any paint device. Positions are device pixels;
// horizontal ones are multiples of W, the width of "X" in the base font.

#include <QDate>
#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace reports::voteprint {

// Fonts of the printout: the base font for entries and texts, bold for the
// headings, bold and 2 points larger for the title.
enum class Style { Regular, Bold, Title };

struct Metrics {
    int w = 0;                    // width of "X" in the base font
    int pageHeight = 0;           // height of the printable page
    std::array<int, 3> xHeight{}; // height of "X" in each style
};

struct Item {
    int x = 0, y = 0; // top-left corner of the text
    QString text;
    Style style = Style::Regular;
};
using Page = std::vector<Item>;

// One entry as printed: year, office, won, name, party, text.
using Row = std::array<QString, 6>;
// The lines in which the text box shows a text.
using LineBreaker = std::function<QStringList(const QString&)>;

inline constexpr int kPageMargin = 350;

// "VELUMA - " + caption + " - data:" + date as dd/mm/yyyy with the locale's separator.
QString title(const QString& caption, const QDate& today);
// The date separator of the user's regional format ("/" when it has none).
QChar dateSeparator();

// The pages of the printout. Rows whose year, office and won texts are all blank
// are skipped; a page heading (title and column headings) comes before an entry
// when the last text drawn lies within kPageMargin of the page's foot. An entry
// and all its text lines stay on the page where it starts.
std::vector<Page> layout(const std::vector<Row>& rows, const std::array<QString, 6>& headings,
                         const QString& title, const Metrics& m, const LineBreaker& lines);

// The three fonts made from the base font.
std::array<QFont, 3> fonts(const QFont& base);
// Measures of the fonts on `device`.
Metrics measure(const std::array<QFont, 3>& fonts, QPaintDevice* device, int pageHeight);

// Draws the pages with an active painter; `newPage` is called between pages and
// returns false when the device could not start one.
bool paint(const std::vector<Page>& pages, const std::array<QFont, 3>& fonts, QPainter& p,
           const std::function<bool()>& newPage);

} // namespace reports::voteprint
