#pragma once
// Storage layer: a thin RAII layer over the SQLite 3 C API.
//
// Every failure throws storage::Error whose what() is the layer's text (see
// Database.cpp for the list), shown to the user behind a Portuguese sentence
// (ErrorText.h), and which carries SQLite's result code. Queries load
// their whole result before returning, so a Result holds no statement and
// no lock on the file.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace storage {

class Error : public std::runtime_error {
public:
    // `code`: SQLite's extended result code (its low byte is the primary code);
    // 0 for the layer's own errors (a field not found, a transaction already open).
    explicit Error(const std::string& text, std::string file = {}, int code = 0)
        : std::runtime_error(text), m_file(std::move(file)), m_code(code) {}
    // The database file the error concerns; empty where it is not known.
    const std::string& file() const { return m_file; }
    // SQLite's primary result code (SQLITE_BUSY, SQLITE_READONLY, SQLITE_FULL, ...), or 0.
    int code() const { return m_code & 0xFF; }
    // SQLite's extended result code (SQLITE_BUSY_SNAPSHOT, SQLITE_READONLY_DBMOVED, ...), or 0.
    int extendedCode() const { return m_code; }

private:
    std::string m_file;
    int m_code = 0;
};

// A value bound to a '?' parameter. Values are always bound, never spliced into SQL.
// Text is bound byte for byte: pass database text (storage::text::utf8Encode of program text).
using Param = std::variant<std::string, std::int64_t, double>;
using Params = std::vector<Param>;

// One loaded query result. Starts at its first row.
class Result {
public:
    enum class Kind { Integer, Float, Text, Blob };
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>; // monostate = NULL

    bool atEnd() const { return m_row >= m_rows.size(); }
    // Advances to the next row; false when already at the end.
    bool next();
    // Column number of `name`, compared without regard to case.
    // Throws "Field <name> Not found. Empty dataset" on a result without rows,
    // "Field not found in dataset: <name>" for an unknown column.
    int fieldIndex(std::string_view name) const;
    // Text of column `col` in the current row (NULL gives ""). Throws "Table is at End of File" at end.
    std::string fieldText(int col) const;
    // Shorthand for fieldText(fieldIndex(name)).
    std::string fieldText(std::string_view name) const { return fieldText(fieldIndex(name)); }

    std::size_t rowCount() const { return m_rows.size(); }
    int columnCount() const { return static_cast<int>(m_names.size()); }

private:
    friend class Database;
    std::vector<std::string> m_names; // upper case
    std::vector<Kind> m_kinds;
    std::vector<std::vector<Cell>> m_rows;
    std::size_t m_row = 0;
};

// The longest string, blob or row the connection reads or writes, in bytes. A value
// of the program's is a name or a figure; a database someone sent with a longer one
// is refused (SQLITE_TOOBIG), not shown.
inline constexpr int kMaxValueBytes = 64 * 1024;

class Database {
public:
    // Opens the file defensively (below) and runs the two PRAGMAs. Throws Error on failure.
    //
    // A database may come from someone else, so nothing stored in it runs on the
    // program's statements: triggers and views are switched off, functions of the
    // schema are not trusted, the schema cannot be written through the connection,
    // strings in double quotes are not taken for identifiers' fallback, and no
    // value is longer than kMaxValueBytes.
    explicit Database(const std::string& path);
    ~Database(); // closes (rolling back an open transaction); never throws
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void execute(const std::string& sql, const Params& params = {});
    Result query(const std::string& sql, const Params& params = {});
    void beginTransaction(); // throws "Transaction already open" inside a transaction
    void commit();
    // Undoes the open transaction ("ROLLBACK;") and clears the mark.
    void rollback();
    // Rolls back an open transaction, then closes. Further calls are no-ops.
    void close();

    bool inTransaction() const { return m_inTransaction; }
    // True when SQLite could open the file for reading only (a read-only file or file system).
    bool readOnly() const;
    bool isOpen() const { return m_db != nullptr; }

private:
    sqlite3* m_db = nullptr;
    bool m_inTransaction = false;
};

} // namespace storage
