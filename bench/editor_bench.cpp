// The data editor against the bare SQLite C API on the same work: loading the grid
// (7 queries per unit, every column read as text) and saving 27 rows in one
// transaction on a connection of its own (the unit update, for each holder the
// party lookup and the holder update, and the moment of the save in CONSTANTE). Also building the report
// document. Run on a copy of the shipped database.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "BenchSupport.h"
#include "editor/EditorReport.h"
#include "editor/Figures.h"
#include "editor/GridLoad.h"
#include "editor/GridSave.h"
#include "storage/Database.h"
#include "storage/Text.h"

namespace {

// Every benchmark shares the one copy made for the process, so the save benchmarks write to the
// same file that the load benchmarks read.
const std::string& databasePath() {
    return benchsupport::sharedDatabaseCopy();
}

// The grid as the editor shows it, in the Brazilian format.
const editor::Grid& loadedGrid() {
    // Built once. The Brazilian locale is set first, so the grid's figures carry decimal commas,
    // and boundValues turns these back into dots.
    static const editor::Grid grid = [] {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        storage::Database db(databasePath());
        editor::Grid g{editor::headerRow()};
        editor::loadGrid(db, g);
        return g;
    }();
    return grid;
}

// --- the bare API

struct Bare {
    sqlite3* db = nullptr;
    explicit Bare(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
        benchsupport::defendBare(db);
        exec("PRAGMA SYNCHRONOUS=NORMAL;");
        exec("PRAGMA temp_store = MEMORY;");
    }
    ~Bare() { sqlite3_close_v2(db); }
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        // The length passed includes the terminating null, which lets SQLite avoid copying the SQL
        // text.
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size() + 1), &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        return st;
    }
    void exec(const std::string& sql) {
        sqlite3_stmt* st = prepare(sql);
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        // The statement is finalized before the result is checked. Only SQLITE_DONE passes, so a
        // statement that returns a row throws.
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    }
    // The named column of the first row as text ("" when there is no row), every column read.
    std::string first(const std::string& sql, const char* column) {
        sqlite3_stmt* st = prepare(sql);
        std::string out;
        bool firstRow = true;
        // Every row and every column is stepped and read as text, so the bare side does the full
        // work of the load. Only the first row's named column is kept.
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                // Column names are compared without regard to case, and a null value leaves the
                // result empty.
                if (firstRow && sqlite3_stricmp(sqlite3_column_name(st, c), column) == 0 && t)
                    out.assign(t, static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                benchmark::DoNotOptimize(t);
            }
            firstRow = false;
        }
        sqlite3_finalize(st);
        return out;
    }
};

// For each slot from 1 to kRows - 1, reads the unit row, its city with importancia 'C', the holder
// with codigo_cargo 2 and that holder's party, then the city's holder with codigo_cargo 3 and that
// holder's party. Returns the total length of the kept texts, so the reads count as used.
std::size_t loadBare(Bare& b) {
    std::size_t n = 0;
    for (int slot = 1; slot < editor::kRows; ++slot) {
        const std::string c = std::to_string(editor::slotCodes()[slot]);
        n += b.first("select * from ESTADO where codigo_estado=" + c, "pib").size();
        const std::string city = b.first(
            "select nome,codigo from CIDADE where codigo_estado=" + c + " and importancia='C'", "codigo");
        std::string party = b.first(
            "select codigo_partido,nome,codigo from POLITICO where codigo_cargo=2 and codigo_estado=" + c,
            "codigo_partido");
        // When no holder row is found, party is empty and code 0 is queried in its place, so the
        // same number of queries runs.
        n += b.first("select sigla,nome from PARTIDO where codigo=" + (party.empty() ? "0" : party), "sigla")
                 .size();
        party.clear();
        // The city code is read from its third character, for at most five characters: "3550308"
        // gives "50308", which is bound as 50308. A code of two characters or fewer skips that
        // query, and the party lookup then uses 0.
        if (city.size() > 2)
            party = b.first(
                "select codigo_partido,nome,codigo from POLITICO where codigo_cargo=3 and codigo_cidade=" +
                    std::to_string(std::stoi(city.substr(2, 5))),
                "codigo_partido");
        n += b.first("select sigla,nome from PARTIDO where codigo=" + (party.empty() ? "0" : party), "sigla")
                 .size();
    }
    return n;
}

void bindText(sqlite3_stmt* st, int at, const std::string& s) {
    // With SQLITE_STATIC, SQLite keeps a pointer instead of a copy, so the string must outlive the
    // step. Every caller binds from values that are still alive when the statement is finalized.
    sqlite3_bind_text(st, at, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
}

void bindParam(sqlite3_stmt* st, int at, const storage::Param& p) {
    if (const auto* n = std::get_if<std::int64_t>(&p))
        sqlite3_bind_int64(st, at, *n);
    else if (const auto* d = std::get_if<double>(&p))
        sqlite3_bind_double(st, at, *d);
    else
        bindText(st, at, std::get<std::string>(p));
}

// What the save binds, worked out once: the bare side pays for no conversion.
struct Holder {
    std::int64_t key;
    std::string name, sigla;
};
struct RowValues {
    storage::Param pib, population, area;
    std::string sigla;
    Holder governor, mayor;
};

// Converts each data row once, skipping the header row 0. Commas become dots before parsing, and
// pib is multiplied by 1000 and rounded, so "1,5" gives 1.5 and then 1500.
std::vector<RowValues> boundValues(const editor::Grid& g) {
    std::vector<RowValues> out;
    for (std::size_t row = 1; row < g.size(); ++row) {
        const editor::Row& r = g[row];
        const auto dotted = [](std::string s) {
            for (char& c : s)
                if (c == ',') c = '.';
            return s;
        };
        out.push_back(
            {editor::roundedParam(std::stod(dotted(r[editor::kPib])) * 1000),
             *editor::decimalParam(dotted(r[editor::kPopulacao])),
             *editor::decimalParam(dotted(r[editor::kArea])),
             r[editor::kSigla],
             {std::stoll(r[editor::kChaveGovernador]), storage::text::utf8Encode(r[editor::kGovernador]),
              storage::text::utf8Encode(r[editor::kPartidoGovernador])},
             {std::stoll(r[editor::kChavePrefeito]), storage::text::utf8Encode(r[editor::kPrefeito]),
              storage::text::utf8Encode(r[editor::kPartidoPrefeito])}});
    }
    return out;
}

// The same statements as the editor's save.
void saveBare(const std::string& path, const std::vector<RowValues>& rows) {
    // Each call opens its own connection and makes all the writes in one transaction, so the time
    // includes opening the file and one commit.
    Bare b(path);
    b.exec("BEGIN TRANSACTION;");
    for (const RowValues& v : rows) {
        sqlite3_stmt* st = b.prepare("update ESTADO set pib=?, populacao=?, area=? where sigla=?");
        bindParam(st, 1, v.pib);
        bindParam(st, 2, v.population);
        bindParam(st, 3, v.area);
        bindText(st, 4, v.sigla);
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(b.db));
        sqlite3_finalize(st);
        for (const Holder* h : {&v.governor, &v.mayor}) {
            sqlite3_stmt* q = b.prepare("select codigo from PARTIDO where sigla=?");
            bindText(q, 1, h->sigla);
            // A sigla that matches no party row gets party code 0.
            const sqlite3_int64 code = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : 0;
            sqlite3_finalize(q);
            sqlite3_stmt* u = b.prepare("update POLITICO set nome=?, codigo_partido=? where codigo=?");
            bindText(u, 1, h->name);
            sqlite3_bind_int64(u, 2, code);
            sqlite3_bind_int64(u, 3, h->key);
            if (sqlite3_step(u) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(b.db));
            sqlite3_finalize(u);
        }
    }
    // The moment of the save, as the editor records it.
    const std::string key = "ATUALIZADO";
    const std::string when = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    // The old ATUALIZADO entry is deleted before the insert, so repeated saves do not add more
    // rows for the key.
    sqlite3_stmt* d = b.prepare("delete from CONSTANTE where chave=?");
    bindText(d, 1, key);
    if (sqlite3_step(d) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(b.db));
    sqlite3_finalize(d);
    sqlite3_stmt* i = b.prepare("insert into CONSTANTE (chave,valor) values (?,?)");
    bindText(i, 1, key);
    bindText(i, 2, when);
    if (sqlite3_step(i) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(b.db));
    sqlite3_finalize(i);
    b.exec("COMMIT;");
}

void BM_EditorLoad_Layer(benchmark::State& state) {
    // Calling loadedGrid here sets the locale and builds the static grid outside the timed loop.
    loadedGrid();
    storage::Database db(databasePath());
    for (auto _ : state) {
        // Each iteration starts from a grid with only the header, so the loaded rows do not pile
        // up.
        editor::Grid g{editor::headerRow()};
        editor::loadGrid(db, g);
        benchmark::DoNotOptimize(g.data());
    }
}

void BM_EditorLoad_Bare(benchmark::State& state) {
    Bare b(databasePath());
    for (auto _ : state)
        benchmark::DoNotOptimize(loadBare(b));
}

void BM_EditorSave_Layer(benchmark::State& state) {
    const editor::Grid& g = loadedGrid();
    // Every iteration writes the same values back to the shared copy, so the data stays the same
    // from run to run.
    for (auto _ : state)
        editor::saveGrid(databasePath(), g);
}

void BM_EditorSave_Bare(benchmark::State& state) {
    // The values are converted before the loop, so only the SQLite work is timed.
    const std::vector<RowValues> rows = boundValues(loadedGrid());
    for (auto _ : state)
        saveBare(databasePath(), rows);
}

void BM_EditorReportDocument(benchmark::State& state) {
    const editor::Grid& g = loadedGrid();
    for (auto _ : state) {
        // A fixed date string keeps the document the same at every iteration.
        const std::string doc = reports::document(editor::editorReport(g), "14/12/2010");
        benchmark::DoNotOptimize(doc.data());
    }
}

} // namespace

// Each Layer and Bare pair does the same work, one through the program's storage layer and one
// through the bare SQLite API, so their times can be compared.
BENCHMARK(BM_EditorLoad_Layer);
BENCHMARK(BM_EditorLoad_Bare);
BENCHMARK(BM_EditorSave_Layer);
BENCHMARK(BM_EditorSave_Bare);
BENCHMARK(BM_EditorReportDocument);
