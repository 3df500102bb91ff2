/*
 * Builds the list report as one HTML string and writes finished files into a folder under their
 * final name. document() puts the fixed style head first, then the title and date, a header row
 * and alternately shaded rows. Every text passes through append(), so only the three markup
 * characters change. reportDate() gives the date that follows the title, and writeReplacing()
 * moves finished bytes into place with a single rename.
 */
#include "reports/HtmlReport.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>

namespace reports {

namespace {

// The style head placed at the start of every report; document() relies on it for the tit1, tit2,
// LinhaPar, LinhaImpar, dados1 and dados3 classes it writes.
constexpr std::string_view kHead =
    "<html>"
    "<HEAD>"
    "<STYLE>"
    ".tit1 {FONT-WEIGHT: bold; FONT-SIZE: 14px; COLOR: #0707aa; FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".tit2 {FONT-WEIGHT: bold; FONT-SIZE: 14px; COLOR: #aaaaaa; FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".LinhaPar {FONT-WEIGHT: normal; COLOR: #000000; font-family: Arial; font-size:11px; BACKGROUND-COLOR: "
    "#E2FAF0;}"
    ".LinhaImpar {FONT-WEIGHT: normal; COLOR: #000000; font-family: Arial; font-size: 11px; "
    "BACKGROUND-COLOR: "
    "#F5FCF9;}"
    ".table1 {FONT-SIZE: 10px; COLOR: #000000; FONT-FAMILY: Verdana, Arial, Helvetica, sans-serif; "
    "BACKGROUND-COLOR: #a0a9cd; border-color: #a0a0c0; border-style: solid}"
    ".col2  {BORDER-RIGHT-STYLE: solid;  BORDER-RIGHT-COLOR: #000000; border-RIGHT-width: 1px;}"
    ".dados1 {text-align: left; padding:   1px 10px 1px 5px; FONT-WEIGHT: normal; FONT-SIZE: 12px; COLOR: "
    "#070707; "
    "FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".dados2 {text-align: center; padding: 1px 10px 1px 5px; FONT-WEIGHT: normal; FONT-SIZE: 12px; COLOR: "
    "#070707; "
    "FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".dados3 {text-align: right; padding:  1px 5px  1px 10px; FONT-WEIGHT: normal; FONT-SIZE: 13px; COLOR: "
    "#070707; "
    "FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".dados4 {text-align: left; padding:   1px 10px 1px 5px; FONT-WEIGHT: bold; FONT-SIZE: 12px; COLOR: "
    "#070707; "
    "FONT-FAMILY: Arial, Helvetica, sans-serif}"
    "</STYLE>"
    "</HEAD><body><table>";

// Copies byte by byte, so multi-byte characters pass through unchanged. In this file's output,
// texts go only into element content, never into attribute values. Empty text appends nothing.
void append(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
            break;
        }
    }
}

// Adds a leading zero below 10: 5 gives "05", 12 gives "12".
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

std::string escaped(std::string_view text) {
    std::string out;
    append(out, text);
    return out;
}

std::string document(const ListReport& r, std::string_view date) {
    std::string out;
    out.reserve(kHead.size() + 200 + r.rows.size() * r.columns.size() * 40);
    out += kHead;
    out += "<span class=\"tit2\">";
    append(out, r.title);
    append(out, date);
    out += "</span><br /><br />";
    out += "<THEAD><tr class=\"tit1\">";
    for (const Column& c : r.columns) {
        out += "<td class=\"tit1\">";
        append(out, c.header);
        out += "</td>";
    }
    out += "</tr></THEAD>";
    // Rows are counted from 1, so the first row is odd and gets LinhaImpar, the second LinhaPar.
    for (std::size_t n = 1; n <= r.rows.size(); ++n) {
        out += n % 2 ? "<tr class=\"LinhaImpar\">" : "<tr class=\"LinhaPar\">";
        const std::vector<std::string>& row = r.rows[n - 1];
        for (std::size_t c = 0; c < r.columns.size(); ++c) {
            out +=
                r.columns[c].cells == CellClass::dados3 ? "<td class=\"dados3\">" : "<td class=\"dados1\">";
            // A row with fewer texts than columns gets empty cells, and texts past the last column
            // are dropped.
            if (c < row.size()) append(out, row[c]);
            out += "</td>";
        }
        out += "</tr>";
    }
    return out;
}

// The first character that is not a letter, digit, apostrophe or space. Apostrophes are skipped
// because they quote literal text in a Qt format. "dd.MM.yyyy" gives ".", "yyyy-MM-dd" gives "-",
// and a format with no such character gives "/".
QString dateSeparator(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : format)
        if (!c.isLetterOrNumber() && c != QLatin1Char('\'') && !c.isSpace()) return QString(c);
    return QStringLiteral("/");
}

std::string reportDate(const QDate& day, const QLocale& locale) {
    const std::string sep = dateSeparator(locale).toStdString();
    std::string year = std::to_string(day.year());
    // Left-pads the year to four digits, so 987 becomes "0987"; longer years stay whole.
    year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
    return twoDigits(day.day()) + sep + twoDigits(day.month()) + sep + year;
}

bool writeReplacing(const std::string& folder, const std::string& fileName, const std::string& bytes) {
    // The file is made whole in a folder of our own, where nobody can plant a link,
    // and then renamed over the name in the shared folder: a rename replaces a link
    // standing there instead of following it, and a failed write leaves no trace.
    QTemporaryDir own(QString::fromStdString(folder) + QStringLiteral(".veluma-XXXXXX"));
    // The private folder lies inside `folder` itself, so the final rename stays within one folder.
    // When `own` goes out of scope it is removed with anything still in it, which clears up after
    // any failure below.
    if (!own.isValid()) return false;
    const QString made = own.filePath(QString::fromStdString(fileName));
    QSaveFile f(made);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return false;
    const std::string target = folder + fileName;
    return std::rename(made.toStdString().c_str(), target.c_str()) == 0;
}

} // namespace reports
