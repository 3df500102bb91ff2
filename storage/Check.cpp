#include "storage/Check.h"

#include <set>
#include <sqlite3.h>
#include <string_view>

#include "storage/Database.h"
#include "storage/ErrorText.h"

namespace storage {

namespace {

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

enum class Kind { Number, Text };

struct Column {
    const char* table;
    const char* name;
    Kind kind;
};

// The columns the program reads and writes, with what it reads them as.
constexpr Column kColumns[] = {
    {"ESTADO", "codigo_estado", Kind::Number},
    {"ESTADO", "sigla", Kind::Text},
    {"ESTADO", "nome", Kind::Text},
    {"ESTADO", "populacao", Kind::Number},
    {"ESTADO", "area", Kind::Number},
    {"ESTADO", "pib", Kind::Number},
    {"CIDADE", "codigo", Kind::Number},
    {"CIDADE", "nome", Kind::Text},
    {"CIDADE", "codigo_estado", Kind::Number},
    {"CIDADE", "importancia", Kind::Text},
    {"POLITICO", "codigo", Kind::Number},
    {"POLITICO", "nome", Kind::Text},
    {"POLITICO", "codigo_partido", Kind::Number},
    {"POLITICO", "codigo_cargo", Kind::Number},
    {"POLITICO", "codigo_estado", Kind::Number},
    {"POLITICO", "codigo_cidade", Kind::Number},
    {"PARTIDO", "codigo", Kind::Number},
    {"PARTIDO", "sigla", Kind::Text},
    {"PARTIDO", "nome", Kind::Text},
    {"CARGO", "codigo", Kind::Number},
    {"CARGO", "nome", Kind::Text},
    {"CONSTANTE", "chave", Kind::Text},
    {"CONSTANTE", "valor", Kind::Text},
};

bool fits(Kind kind, const std::string& declared) {
    if (kind == Kind::Text) return declared == "TEXT";
    return declared == "INTEGER" || declared == "REAL" || declared == "NUMERIC" || declared == "FLOAT" ||
           declared == "DOUBLE";
}

// Triggers and views: the connection never runs them, and the program needs none.
std::string somethingThatWouldRun(Database& db) {
    Result r = db.query("select type, name from sqlite_master where type in ('trigger', 'view') or "
                        "(type = 'table' and sql like 'create virtual%') order by name");
    if (r.atEnd()) return {};
    const std::string type = r.fieldText(0);
    const std::string what = type == "trigger" ? "o gatilho"
                             : type == "view"  ? "a visão"
                                               : "a tabela virtual";
    return "o banco de dados traz " + what + " \"" + r.fieldText(1) + "\", que o programa não usa.";
}

// Every column of the program's tables as the program reads it; a generated column is
// worked out on every read, from whatever the file says.
std::string unexpectedColumn(Database& db) {
    for (const char* table : kTables) {
        for (Result r = db.query(std::string("PRAGMA table_xinfo(") + table + ")"); !r.atEnd(); r.next())
            if (r.fieldText("hidden") != "0")
                return "a coluna " + std::string(table) + "." + r.fieldText("name") +
                       " é calculada (coluna gerada), o que o programa não aceita.";
    }
    for (const Column& c : kColumns) {
        const Result r = db.query(std::string("select type from pragma_table_xinfo('") + c.table +
                                      "') where lower(name) = lower(?)",
                                  {std::string(c.name)});
        if (r.atEnd()) return "falta a coluna " + std::string(c.table) + "." + c.name + ".";
        const std::string declared = upper(r.fieldText(0));
        if (!fits(c.kind, declared))
            return "a coluna " + std::string(c.table) + "." + c.name + " tem o tipo \"" + declared +
                   "\", e o programa espera " + (c.kind == Kind::Text ? "TEXT." : "um tipo numérico.");
    }
    return {};
}

// Every value of the program's tables is read once (the cast reads a blob's bytes
// too, where length() alone would not): one longer than the connection allows is
// refused here, at start, rather than when a screen reads it.
std::string valueTooLong(Database& db) {
    for (const char* table : kTables) {
        std::string lengths;
        for (const Column& c : kColumns)
            if (std::string_view(c.table) == table)
                lengths +=
                    (lengths.empty() ? "" : ", ") + std::string("max(length(cast(") + c.name + " as blob)))";
        try {
            db.query("select " + lengths + " from " + table);
        } catch (const Error& e) {
            if (e.code() != SQLITE_TOOBIG) throw;
            return "a tabela " + std::string(table) + " traz um valor maior do que o programa aceita.";
        }
    }
    return {};
}

} // namespace

std::string unusableReason(Database& db) {
    try {
        // A damaged file (cut short, overwritten) is found here, before any screen reads it.
        Result check = db.query("PRAGMA quick_check");
        if (check.atEnd() || check.fieldText(0) != "ok")
            return "o arquivo está danificado (" +
                   (check.atEnd() ? std::string("sem resposta") : check.fieldText(0)) + ").";
        std::set<std::string> present;
        for (Result r = db.query("select name from sqlite_master where type='table'"); !r.atEnd(); r.next())
            present.insert(upper(r.fieldText(0)));
        std::string missing;
        for (const char* t : kTables)
            if (!present.count(t)) missing += (missing.empty() ? "" : ", ") + std::string(t);
        if (!missing.empty()) return "faltam as tabelas " + missing + ".";
        for (const auto check : {somethingThatWouldRun, unexpectedColumn, valueTooLong})
            if (std::string reason = check(db); !reason.empty()) return reason;
    } catch (const Error& e) {
        return forUser(e);
    }
    return {};
}

} // namespace storage
