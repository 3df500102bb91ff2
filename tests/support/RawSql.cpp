/*
 * Wraps one SQLite connection that the constructor opens and the destructor closes. exec runs
 * statements that return nothing, and rows steps one prepared statement, collecting each column of
 * each row as text. value takes the first cell of what rows returns. Failures throw
 * std::runtime_error carrying the statement and SQLite's message. execSql and valueSql each open a
 * fresh connection for one statement, valueSql read-only, and the connection closes before they
 * return.
 */
#include "tests/support/RawSql.h"

#include <sqlite3.h>
#include <stdexcept>

namespace testsupport {

namespace {
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "no connection"));
}
} // namespace

RawSql::RawSql(const std::string& path, Mode mode) {
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                      : mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                             : SQLITE_OPEN_READWRITE;
    // sqlite3_open_v2 can hand back a handle even when it fails, so the message is read from it,
    // then it is closed and cleared before the throw; a null handle means SQLite could not
    // allocate one.
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        const std::string msg = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error("cannot open " + path + ": " + msg);
    }
    // A timeout of 0 turns the busy handler off, so a file locked by another connection fails at
    // once with SQLITE_BUSY instead of waiting.
    sqlite3_busy_timeout(m_db, 0);
}

RawSql::~RawSql() {
    sqlite3_close(m_db);
}

void RawSql::exec(const std::string& sql) const {
    char* err = nullptr;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &err);
    // The message is copied before sqlite3_free releases the buffer it lives in.
    const std::string msg = err ? err : "";
    sqlite3_free(err);
    if (rc != SQLITE_OK) throw std::runtime_error("\"" + sql + "\": " + msg);
}

std::vector<Row> RawSql::rows(const std::string& sql) const {
    sqlite3_stmt* st = nullptr;
    // Only the first statement in `sql` is compiled; any text after it is not run.
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) fail(m_db, "\"" + sql + "\"");
    std::vector<Row> out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Row r;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            // sqlite3_column_bytes gives the length, so embedded NUL bytes are kept; a NULL column
            // gives a null pointer and becomes "".
            r.emplace_back(t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st, c))) : "");
        }
        out.push_back(std::move(r));
    }
    // The statement is finalized before any throw so it is released whether the loop ended on
    // SQLITE_DONE or on an error.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(m_db, "\"" + sql + "\"");
    return out;
}

std::string RawSql::value(const std::string& sql, const std::string& none) const {
    const std::vector<Row> r = rows(sql);
    // An empty result and a result with no columns both yield `none`.
    return r.empty() || r[0].empty() ? none : r[0][0];
}

void execSql(const std::string& path, const std::string& sql) {
    // A temporary read-write connection, closed at the end of this statement.
    RawSql(path).exec(sql);
}

std::string valueSql(const std::string& path, const std::string& sql, const std::string& none) {
    return RawSql(path, RawSql::Mode::ReadOnly).value(sql, none);
}

} // namespace testsupport
