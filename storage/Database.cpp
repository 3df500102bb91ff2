// Storage layer over the SQLite 3 C API.
//
// Error texts (storage::Error::what()). "With suffix" means the base text followed
// by ` "<statement>" : <SQLite's message>`; when SQLite reports no error code at that
// moment the base text stands alone.
//
//   Failed to open database "<path>" : <SQLite's message>   open fails, SQLite gave a handle
//   Failed to open database "<path>" : unknown error        open fails, no handle at all
//   Error executing SQL                  (with suffix)     preparing or binding fails;
//                                                          also any call on a closed handle
//   Could not prepare SQL statement      (with suffix)     the text holds no statement
//   Error executing SQL statement        (with suffix)     execute does not end as done
//   Could not prepare SQL statement      (alone)           a query finds the database busy
//   Could not retrieve data              (with suffix)     a query step fails otherwise
//   Field <name> Not found. Empty dataset                  field index on a result without rows
//   Field not found in dataset: <name>                     field index of an unknown column
//                                                          (or <number> for a column number
//                                                          out of range)
//   Table is at End of File                                field text at end
//   Transaction already open                               begin inside a transaction
//
// The file is opened for reading and writing only: a missing file is an open error,
// never a new database. A file that is not a database is found by the first PRAGMA.

#include "storage/Database.h"

#include "storage/Numbers.h"

#include <climits>
#include <sqlite3.h>
#include <utility>

namespace storage {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const noexcept { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

[[noreturn]] void raise(sqlite3* db, const char* base, const std::string& sql) {
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (db && sqlite3_errcode(db) != SQLITE_OK)
        throw Error(std::string(base) + " \"" + sql + "\" : " + sqlite3_errmsg(db), file ? file : "",
                    sqlite3_extended_errcode(db));
    throw Error(base, file ? file : "");
}

void bind(sqlite3* db, sqlite3_stmt* st, const std::string& sql, const Params& params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int at = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        if (const auto* s = std::get_if<std::string>(&params[i]))
            // The parameters outlive the statement, so SQLite need not copy the text.
            rc = sqlite3_bind_text64(st, at, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
        else if (const auto* n = std::get_if<std::int64_t>(&params[i]))
            rc = sqlite3_bind_int64(st, at, *n);
        else
            rc = sqlite3_bind_double(st, at, std::get<double>(params[i]));
        if (rc != SQLITE_OK) raise(db, "Error executing SQL", sql);
    }
}

Statement prepare(sqlite3* db, const std::string& sql, const Params& params) {
    if (!db) raise(nullptr, "Error executing SQL", sql);
    sqlite3_stmt* raw = nullptr;
    // Passing the length with its terminating zero spares SQLite a copy of the text.
    const int length = sql.size() < INT_MAX ? static_cast<int>(sql.size() + 1) : -1;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), length, &raw, nullptr);
    Statement st(raw);
    if (rc != SQLITE_OK) raise(db, "Error executing SQL", sql);
    if (!st) raise(db, "Could not prepare SQL statement", sql);
    bind(db, st.get(), sql, params);
    return st;
}

void run(sqlite3* db, const std::string& sql, const Params& params) {
    Statement st = prepare(db, sql, params);
    if (sqlite3_step(st.get()) != SQLITE_DONE) raise(db, "Error executing SQL statement", sql);
}

Result::Kind declaredKind(const char* declared) {
    const std::string_view t = declared;
    if (t == "INTEGER" || t == "BOOLEAN") return Result::Kind::Integer;
    if (t == "NUMERIC" || t == "FLOAT" || t == "DOUBLE" || t == "REAL") return Result::Kind::Float;
    if (t == "BLOB") return Result::Kind::Blob;
    return Result::Kind::Text;
}

Result::Kind storedKind(int type) {
    switch (type) {
    case SQLITE_INTEGER:
        return Result::Kind::Integer;
    case SQLITE_FLOAT:
        return Result::Kind::Float;
    case SQLITE_BLOB:
        return Result::Kind::Blob;
    default:
        return Result::Kind::Text;
    }
}

std::string upper(const char* name) {
    std::string s = name ? name : "";
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string bytes(const void* p, int n) {
    return p && n > 0 ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

Result::Cell cell(sqlite3_stmt* st, int col, Result::Kind kind) {
    if (sqlite3_column_type(st, col) == SQLITE_NULL) return std::monostate{};
    switch (kind) {
    case Result::Kind::Integer:
        return static_cast<std::int64_t>(sqlite3_column_int64(st, col));
    case Result::Kind::Float:
        return sqlite3_column_double(st, col);
    case Result::Kind::Blob: {
        const void* p = sqlite3_column_blob(st, col);
        return bytes(p, sqlite3_column_bytes(st, col));
    }
    case Result::Kind::Text:
        break;
    }
    const unsigned char* p = sqlite3_column_text(st, col);
    return bytes(p, sqlite3_column_bytes(st, col));
}

bool sameIgnoringCase(std::string_view upperName, std::string_view name) {
    if (upperName.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upperName[i]) return false;
    }
    return true;
}

} // namespace

// --- Result ---

bool Result::next() {
    if (atEnd()) return false;
    ++m_row;
    return true;
}

int Result::fieldIndex(std::string_view name) const {
    if (m_rows.empty()) throw Error("Field " + std::string(name) + " Not found. Empty dataset");
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (sameIgnoringCase(m_names[i], name)) return static_cast<int>(i);
    throw Error("Field not found in dataset: " + std::string(name));
}

std::string Result::fieldText(int col) const {
    if (atEnd()) throw Error("Table is at End of File");
    if (col < 0 || col >= columnCount()) throw Error("Field not found in dataset: " + std::to_string(col));
    const Cell& c = m_rows[m_row][static_cast<std::size_t>(col)];
    if (const auto* n = std::get_if<std::int64_t>(&c)) return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&c)) return storage::numbers::general(*d);
    if (const auto* s = std::get_if<std::string>(&c)) return *s;
    return {};
}

// --- Database ---

namespace {

// Nothing of a received database runs on the program's statements (Database.h).
void defend(sqlite3* db, const std::string& path) {
    const std::pair<int, int> settings[] = {
        {SQLITE_DBCONFIG_DEFENSIVE, 1},      {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0}, {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
        {SQLITE_DBCONFIG_DQS_DML, 0},        {SQLITE_DBCONFIG_DQS_DDL, 0},
    };
    for (const auto& [option, value] : settings) {
        int now = -1;
        if (sqlite3_db_config(db, option, value, &now) != SQLITE_OK || now != value)
            throw Error("Failed to open database \"" + path + "\" : the connection cannot be made safe", path,
                        SQLITE_ERROR);
    }
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
}

} // namespace

Database::Database(const std::string& path) {
    sqlite3* raw = nullptr;
    // Read-write without create: the program only ever opens a database it was given.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) {
        if (db)
            throw Error("Failed to open database \"" + path + "\" : " + sqlite3_errmsg(db.get()), path,
                        sqlite3_extended_errcode(db.get()));
        throw Error("Failed to open database \"" + path + "\" : unknown error", path, rc);
    }
    defend(db.get(), path);
    run(db.get(), "PRAGMA SYNCHRONOUS=NORMAL;", {});
    run(db.get(), "PRAGMA temp_store = MEMORY;", {});
    m_db = db.release();
}

Database::~Database() {
    close();
}

bool Database::readOnly() const {
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

void Database::execute(const std::string& sql, const Params& params) {
    run(m_db, sql, params);
}

Result Database::query(const std::string& sql, const Params& params) {
    Statement st = prepare(m_db, sql, params);
    Result r;
    int columns = 0;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        if (r.m_rows.empty()) {
            columns = sqlite3_column_count(st.get());
            r.m_names.reserve(static_cast<std::size_t>(columns));
            r.m_kinds.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                r.m_names.push_back(upper(sqlite3_column_name(st.get(), c)));
                const char* declared = sqlite3_column_decltype(st.get(), c);
                r.m_kinds.push_back(declared ? declaredKind(declared)
                                             : storedKind(sqlite3_column_type(st.get(), c)));
            }
        }
        std::vector<Result::Cell>& row = r.m_rows.emplace_back();
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(cell(st.get(), c, r.m_kinds[static_cast<std::size_t>(c)]));
    }
    if (rc == SQLITE_BUSY) {
        const char* file = sqlite3_db_filename(m_db, "main");
        throw Error("Could not prepare SQL statement", file ? file : "", sqlite3_extended_errcode(m_db));
    }
    if (rc != SQLITE_DONE) raise(m_db, "Could not retrieve data", sql);
    return r;
}

void Database::beginTransaction() {
    if (m_inTransaction) throw Error("Transaction already open");
    execute("BEGIN TRANSACTION;");
    m_inTransaction = true;
}

void Database::commit() {
    execute("COMMIT;");
    m_inTransaction = false;
}

void Database::rollback() {
    m_inTransaction = false;
    // After a disk-full or I/O error SQLite may already have rolled back by itself;
    // a second ROLLBACK would only say "no transaction is active" and hide the real error.
    if (m_db && sqlite3_get_autocommit(m_db)) return;
    execute("ROLLBACK;");
}

void Database::close() {
    if (!m_db) return;
    // Errors are ignored: closing the connection discards an open transaction anyway.
    if (m_inTransaction && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
    m_inTransaction = false;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

} // namespace storage
