// The storage layer against the bare SQLite C API on the same work: opening the
// database (with its two settings) and the six queries of a unit pick (Sao Paulo),
// every column of every row read as text. Run on a copy of the shipped database.
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

#include "BenchSupport.h"
#include "tests/support/RawSql.h"

namespace {

// Run one by one by openBare right after each open, each prepared, stepped once and finalized with
// no result checked.
constexpr std::array<const char*, 2> kSettings = {"PRAGMA SYNCHRONOUS=NORMAL;",
                                                  "PRAGMA temp_store = MEMORY;"};

// The six queries of the Sao Paulo pick, run in this order by both readLayer and readBare, so the
// two readers do the same work.
constexpr std::array<const char*, 6> kUnitPick = {
    "select * from ESTADO where codigo_estado=35",
    "select nome,codigo from CIDADE where codigo_estado=35 and importancia='C'",
    "select codigo_partido,nome from POLITICO where codigo_cargo=2 and codigo_estado=35",
    "select sigla,nome from PARTIDO where codigo=10",
    "select codigo_partido,nome from POLITICO where codigo_cargo=3 and codigo_cidade=50308",
    "select sigla,nome from PARTIDO where codigo=55",
};

// A copy of the shipped database, made once. Should the copy have no units yet,
// it gets the rows the unit pick reads.
const std::string& databasePath() {
    // A function-local static, so the copy is made and filled on the first call only; every
    // benchmark after that, layer or bare, reads the same file.
    static const std::string path = [] {
        const std::string s = benchsupport::sharedDatabaseCopy();
        // Each insert is guarded by "where not exists", so on a copy that already has these rows
        // nothing is added, and afterwards each of the six queries finds at least one row.
        testsupport::execSql(
            s,
            "insert into ESTADO select 35,'SP','S\xC3\xA3o Paulo',44411238,248219.485,2719751231000"
            "  where not exists(select 1 from ESTADO where codigo_estado=35);"
            "insert into CIDADE select 3550308,'S\xC3\xA3o Paulo',35,'C'"
            "  where not exists(select 1 from CIDADE where codigo_estado=35 and importancia='C');"
            "insert into PARTIDO select 10,'REPUBLICANOS','Republicanos' where not exists(select 1 from "
            "PARTIDO where codigo=10);"
            "insert into PARTIDO select 55,'PSD','Partido Social Democr\xC3\xA1tico' where not exists(select "
            "1 from PARTIDO where codigo=55);"
            "insert into POLITICO(nome,codigo_partido,codigo_cargo,codigo_estado) select 'Governador',10,2,35"
            "  where not exists(select 1 from POLITICO where codigo_cargo=2 and codigo_estado=35);"
            "insert into POLITICO(nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) select "
            "'Prefeito',55,3,35,50308"
            "  where not exists(select 1 from POLITICO where codigo_cargo=3 and codigo_cidade=50308);");
        return s;
    }();
    return path;
}

// Walks every row of each query through the layer's result cursor and sums the text length of
// every field; the sum is returned so the reads cannot be dropped as unused.
std::size_t readLayer(storage::Database& db) {
    std::size_t bytes = 0;
    for (const char* sql : kUnitPick) {
        storage::Result r = db.query(sql);
        for (; !r.atEnd(); r.next())
            for (int c = 0; c < r.columnCount(); ++c)
                bytes += r.fieldText(c).size();
    }
    return bytes;
}

std::size_t readBare(sqlite3* db) {
    std::size_t bytes = 0;
    for (const char* sql : kUnitPick) {
        sqlite3_stmt* st = nullptr;
        // A query that fails to prepare throws with SQLite's own message and ends the benchmark
        // run.
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c) {
                // The text is fetched before its byte count, so the count is that of the text
                // form, as the layer's fieldText reads it.
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(st, c));
            }
        }
        // Finalized after each query, so every call prepares all six statements afresh.
        sqlite3_finalize(st);
    }
    return bytes;
}

// Opens read-write without creating the file; SQLite can hand back a handle even when the open
// fails, so it is closed before throwing.
sqlite3* openBare(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    benchsupport::defendBare(db);
    for (const char* sql : kSettings) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    return db;
}

// The database is built and destroyed inside the loop, so each iteration times an open and a close
// through the layer.
void BM_StorageOpen_Layer(benchmark::State& state) {
    const std::string& path = databasePath();
    for (auto _ : state) {
        storage::Database db(path);
        benchmark::DoNotOptimize(db.isOpen());
    }
}

// The same open and close without the layer, the settings included.
void BM_StorageOpen_Bare(benchmark::State& state) {
    const std::string& path = databasePath();
    for (auto _ : state) {
        sqlite3* db = openBare(path);
        benchmark::DoNotOptimize(db);
        sqlite3_close(db);
    }
}

// Opened once outside the loop, so only the six queries are timed.
void BM_StorageUnitPick_Layer(benchmark::State& state) {
    storage::Database db(databasePath());
    for (auto _ : state)
        benchmark::DoNotOptimize(readLayer(db));
}

// The bare handle is opened once before the loop and closed after it, outside the timing.
void BM_StorageUnitPick_Bare(benchmark::State& state) {
    sqlite3* db = openBare(databasePath());
    for (auto _ : state)
        benchmark::DoNotOptimize(readBare(db));
    sqlite3_close(db);
}

// Open, pick and close together per iteration, the cost of a pick on a fresh connection.
void BM_StorageOpenAndPick_Layer(benchmark::State& state) {
    const std::string& path = databasePath();
    for (auto _ : state) {
        storage::Database db(path);
        benchmark::DoNotOptimize(readLayer(db));
    }
}

void BM_StorageOpenAndPick_Bare(benchmark::State& state) {
    const std::string& path = databasePath();
    for (auto _ : state) {
        sqlite3* db = openBare(path);
        benchmark::DoNotOptimize(readBare(db));
        sqlite3_close(db);
    }
}

} // namespace

// Registered with the library's defaults: CPU time and nanoseconds.
BENCHMARK(BM_StorageOpen_Layer);
BENCHMARK(BM_StorageOpen_Bare);
BENCHMARK(BM_StorageUnitPick_Layer);
BENCHMARK(BM_StorageUnitPick_Bare);
BENCHMARK(BM_StorageOpenAndPick_Layer);
BENCHMARK(BM_StorageOpenAndPick_Bare);
