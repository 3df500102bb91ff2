/*
 * Cuts bytes into records with a state machine that is kept between feed calls, so a quoted field,
 * a record or a CR LF split across two chunks is joined up. Field strings are reused: each
 * finished record goes to the callback and is then cleared. Call feed for each chunk and finish
 * once at the end.
 */
#include "editor/TseCsv.h"

namespace editor::tse {

CsvCutter::CsvCutter(OnRecord onRecord) : m_onRecord(std::move(onRecord)) {
    m_fields.resize(1);
}

void CsvCutter::add(char c) {
    // The count takes each field byte and each opening quote, but not separators or the line break
    // that ends the record.
    if (++m_recordBytes > kMaxRecordBytes) throw CsvProblem{CsvProblem::Kind::RecordTooLong, m_recordLine};
    m_fields[m_count].push_back(c);
}

void CsvCutter::endField() {
    ++m_count;
    if (m_fields.size() <= m_count) m_fields.emplace_back();
    m_fields[m_count].clear();
}

void CsvCutter::endRecord() {
    const std::size_t count = m_count + 1;
    // An empty line gives one empty field and is skipped; a line holding only ";" gives two empty
    // fields and is passed on.
    const bool empty = count == 1 && m_fields[0].empty();
    if (!empty) {
        // Records of one file have as many fields each: the strings keep their room.
        m_fields.resize(count);
        m_onRecord(m_fields, m_recordLine);
    }
    m_count = 0;
    m_fields[0].clear();
    m_recordBytes = 0;
    m_recordLine = m_line;
}

void CsvCutter::feed(std::string_view bytes) {
    for (const char c : bytes) {
        if (m_state == State::AfterCr) {
            m_state = State::FieldStart;
            // An LF just after a CR completes one line break, which was already counted and ended
            // at the CR.
            if (c == '\n') {
                m_recordLine = m_line;
                continue;
            }
        }
        const bool lineEnd = c == '\n' || c == '\r';
        if (lineEnd && m_state != State::Quoted) {
            ++m_line;
            endRecord();
            m_state = c == '\r' ? State::AfterCr : State::FieldStart;
            continue;
        }
        switch (m_state) {
        case State::FieldStart:
            if (c == '"') {
                ++m_recordBytes;
                m_state = State::Quoted;
            } else if (c == ';') {
                endField();
            } else {
                add(c);
                m_state = State::Bare;
            }
            break;
        case State::Bare:
            if (c == ';') {
                endField();
                m_state = State::FieldStart;
            } else {
                add(c);
            }
            break;
        case State::Quoted:
            if (c == '"') {
                m_state = State::QuoteInQuoted;
            } else {
                // A line break within quotes belongs to the field (CR LF counts as one line).
                if (c == '\n') ++m_line;
                add(c);
            }
            break;
        // Trace a;"b""c": the doubled quote adds one quote and returns to Quoted, so the second
        // field becomes b"c; a following CR then ends the record with two fields.
        case State::QuoteInQuoted:
            if (c == '"') {
                add('"');
                m_state = State::Quoted;
            } else if (c == ';') {
                endField();
                m_state = State::FieldStart;
            } else {
                // A closing quote must be followed by ";" or a line break, so "ab"x stops here.
                throw CsvProblem{CsvProblem::Kind::TextAfterQuote, m_recordLine};
            }
            break;
        case State::AfterCr:
            break;
        }
    }
}

void CsvCutter::finish() {
    if (m_state == State::Quoted) throw CsvProblem{CsvProblem::Kind::QuoteNotClosed, m_recordLine};
    // In AfterCr the record already ended at its CR; otherwise a last record without a line break
    // is passed on, or dropped by endRecord when it is empty.
    if (m_state != State::AfterCr) endRecord();
    m_state = State::FieldStart;
}

} // namespace editor::tse
