#pragma once
// Vote-list files: the entries as fixed-width records of Windows-1252 text, one
// after the other, with no separator, no line end, no header and no count.
//
// Record of 675 characters, fields in entry column order:
//   offset   0, width   4: year            offset  35, width  80: candidate's name
//   offset   4, width  30: office          offset 115, width  60: party label
//   offset  34, width   1: won (S, N, " ") offset 175, width 500: free text (CR LF line breaks)
// Each field is left-aligned and padded with blanks; a longer text is cut to its
// width, so no field ever shifts the ones after it.
//
// Which files are lists. A list file is what the writer makes, or the start of it
// (a file cut short, even within a record). The reader judges every byte it reads,
// a remnant too short to give an entry included, by the field it falls in; a byte
// that stands where the writer never puts one makes the file no list, read as no
// entries at all:
//   year          digits, then blanks. The writer writes four digits or none; fewer
//                 digits come only from a list cut short within its last year, whose
//                 remnant of two or three characters was read as an entry and saved.
//   won           "S", "N" or a blank.
//   office, party no control character (codes 0 to 31): these are labels from the
//                 database.
//   name, text    no NUL. Any other byte: what is typed or pasted there is kept as
//                 it is, tabs and line breaks included (a name copied from a
//                 spreadsheet's cell ends in a line break; the text holds CR LF).
// So an empty file is a list with no entries, and a single character after the last
// record must be a digit or a blank.

#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace votes::listfile {

// The six columns of an entry: year, office, won, name, party, text.
inline constexpr int kColumns = 6;
// One entry, column by column (program text, Windows-1252).
using Entry = std::array<std::string, kColumns>;

inline constexpr std::array<int, kColumns> kWidths = {4, 30, 1, 80, 60, 500};
inline constexpr int kRecordLength = 675;
// The reader takes at most this many bytes of a file...
inline constexpr std::size_t kReadLimit = 50000;
// ...which hold this many whole records: the most a list may have.
inline constexpr int kMaxEntries = 74;

// True when all six texts are empty.
bool isEmpty(const Entry& e);

// The list text: the records of the non-empty entries, in order.
std::string encode(const std::vector<Entry>& rows);

// What reading a file gave.
enum class Status {
    List,       // the entries (the first kMaxEntries where `cut`)
    NotAList,   // bytes stand where the writer never puts them: no entries
    NotRegular, // a folder, pipe, device or socket: not read, since reading could wait or never end
    Unreadable, // no such file, or it could not be read: no entries
};

struct Decoded {
    std::vector<Entry> entries;
    bool cut = false; // the text held more than kMaxEntries entries; only the first ones are here
    Status status = Status::List;
};

// True when every byte of the text stands where the writer could have put it (above).
bool isListText(std::string_view text);

// Cuts the text into records; each field is trimmed (codes 0 to 32 at both ends).
// A remnant of one character after the last whole record is ignored; two or more
// make one more entry whose missing fields are empty. A text that is no list gives
// NotAList and no entries.
Decoded decode(std::string_view text);

// Reads up to kReadLimit bytes of the file (a longer file comes back cut, and only
// the bytes read are judged), a regular file only: anything else is opened without
// waiting and left unread.
Decoded read(const QString& path);

// Writes the list to `path` through a temporary file that replaces the old one
// only when everything was written: on failure the old file is left as it was.
// A file or folder marked read-only is never written. True on success.
bool write(const QString& path, const std::vector<Entry>& rows);

} // namespace votes::listfile
