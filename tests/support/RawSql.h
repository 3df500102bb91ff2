#pragma once
// A bare SQLite connection for tests and benchmarks: shapes fixtures, reads back what
// the program stored, and plays "another program" holding the file. It bypasses the
// program's storage layer on purpose, so checks do not depend on the code under test.

#include <string>
#include <vector>

struct sqlite3;

namespace testsupport {

using Row = std::vector<std::string>; // a NULL reads as ""

class RawSql {
public:
    enum class Mode { ReadWrite, ReadOnly, Create };
    explicit RawSql(const std::string& path, Mode mode = Mode::ReadWrite);
    ~RawSql();
    RawSql(const RawSql&) = delete;
    RawSql& operator=(const RawSql&) = delete;

    // Each throws std::runtime_error naming the statement and SQLite's message.
    void exec(const std::string& sql) const;
    std::vector<Row> rows(const std::string& sql) const;
    // First column of the first row, or `none` when there is no row.
    std::string value(const std::string& sql, const std::string& none = "<none>") const;

    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// One-off statements on the file at `path`.
void execSql(const std::string& path, const std::string& sql);
std::string valueSql(const std::string& path, const std::string& sql, const std::string& none = "<none>");

} // namespace testsupport
