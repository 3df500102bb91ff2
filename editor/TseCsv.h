#pragma once
// The electoral court's CSV cut into records as its bytes arrive, so a file of
// hundreds of megabytes is never held whole: fields separated by ";", each in
// double quotes or bare (a doubled quote within quotes stands for one), records
// ending in CR LF, LF or CR. A quoted field may hold a line break.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace editor::tse {

// The longest record taken: a real one holds some 2 KB; a longer one means the
// bytes are not such a file (a picture, one endless line), and are not held.
inline constexpr std::size_t kMaxRecordBytes = 64 * 1024;

// What stops the cutting, and the line where the record began (from 1).
struct CsvProblem {
    enum class Kind { RecordTooLong, TextAfterQuote, QuoteNotClosed };
    Kind kind;
    std::size_t line;
};

class CsvCutter {
public:
    // Called with each record's fields (bytes as they stand) and its first line.
    // A record that is one empty field (an empty line) is not passed on.
    using OnRecord = std::function<void(const std::vector<std::string>& fields, std::size_t line)>;
    explicit CsvCutter(OnRecord onRecord);

    // The next bytes; throws CsvProblem.
    void feed(std::string_view bytes);
    // The end of the bytes: a last record without a line break is passed on; an
    // open quote throws CsvProblem.
    void finish();

private:
    enum class State { FieldStart, Bare, Quoted, QuoteInQuoted, AfterCr };
    void endField();
    void endRecord();
    void add(char c);

    OnRecord m_onRecord;
    State m_state = State::FieldStart;
    std::vector<std::string> m_fields;
    std::size_t m_count = 0;       // fields of the record so far (m_fields is reused)
    std::size_t m_recordBytes = 0; // bytes of the record so far
    std::size_t m_line = 1;        // the line being read
    std::size_t m_recordLine = 1;  // the line the record began on
};

} // namespace editor::tse
