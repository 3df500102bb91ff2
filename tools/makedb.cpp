// makedb DB SCRIPT...: runs the SQL scripts, in order and in one transaction, into a
// new database file. Writes to a temporary name first, so a failed run leaves no
// half-made database.
#include <cstdio>
#include <fstream>
#include <sqlite3.h>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: makedb out.db script.sql...\n");
        return 2;
    }
    std::stringstream sql;
    sql << "PRAGMA foreign_keys = OFF;\nBEGIN TRANSACTION;\n";
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "makedb: cannot read %s\n", argv[i]);
            return 1;
        }
        sql << in.rdbuf() << "\n";
    }
    sql << "COMMIT;\n";
    const std::string out = argv[1];
    const std::string tmp = out + ".part";
    std::remove(tmp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: cannot create %s: %s\n", tmp.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::fprintf(stderr, "makedb: %s\n", err ? err : "error");
        sqlite3_free(err);
        sqlite3_close(db);
        std::remove(tmp.c_str());
        return 1;
    }
    sqlite3_close(db);
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "makedb: cannot rename to %s\n", out.c_str());
        return 1;
    }
    return 0;
}
