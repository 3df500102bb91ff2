#pragma once
// An HTML list report: a grid's rows as a table in one Windows-1252 document that
// the desktop opens in the web browser. The document is one line: its pieces follow
// each other without line breaks, and nothing is closed after the last row.

#include <QDate>
#include <QLocale>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// The class of a column's data cells: dados1 left-aligned, dados3 right-aligned.
enum class CellClass { dados1, dados3 };

struct Column {
    std::string header; // program text
    CellClass cells;
};

struct ListReport {
    std::string fileName; // in the temporary folder
    std::string title;    // written before the date
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows; // one text per column
};

// The document's bytes. `date` follows the title directly. Texts are written as
// they are held, except that "&", "<" and ">" become entities, so that every text
// shows as typed and none can break the table.
std::string document(const ListReport& report, std::string_view date);

// "dd/mm/yyyy" with the locale's date separator in place of "/".
std::string reportDate(const QDate& day, const QLocale& locale = QLocale());

// The separator between day, month and year in the locale's short date format.
QString dateSeparator(const QLocale& locale);

// "&", "<" and ">" as entities.
std::string escaped(std::string_view text);

// Writes `bytes` to `folder` + `fileName` as a new file renamed over any old one, so
// that the old file, or a link standing under that name, is replaced and never
// written through. False on any failure, which leaves the old file as it was.
bool writeReplacing(const std::string& folder, const std::string& fileName, const std::string& bytes);

} // namespace reports
