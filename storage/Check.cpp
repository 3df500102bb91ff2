#include "storage/Check.h"

#include <set>

#include "storage/Database.h"
#include "storage/ErrorText.h"

namespace storage {

namespace {

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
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
    } catch (const Error& e) {
        return forUser(e);
    }
    return {};
}

} // namespace storage
