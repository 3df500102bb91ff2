/*
 * Turns an exception into the text the user reads. Storage errors get a Portuguese sentence chosen
 * by SQLite's primary result code, with the file's name when known, followed by the layer's own
 * text in parentheses. Any other exception passes through unchanged.
 */
#include "storage/ErrorText.h"

#include <sqlite3.h>

#include "storage/Database.h"

namespace storage {

bool isBusy(const Error& e) {
    return e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED;
}

std::string forUser(const std::exception& e) {
    const std::string text = e.what();
    const auto* storage = dynamic_cast<const Error*>(&e);
    if (!storage) return text;
    const std::string detail = "\n(" + text + ")";
    if (isBusy(*storage))
        return "O banco de dados está em uso por outro programa neste momento. Tente de novo em instantes." +
               detail;
    const std::string file = storage->file().empty() ? std::string() : " \"" + storage->file() + "\"";
    // code() keeps only the low byte, so an extended code such as SQLITE_READONLY_DBMOVED lands on
    // its primary case here.
    switch (storage->code()) {
    case SQLITE_CANTOPEN:
        return "Não foi possível abrir o banco de dados" + file + "." + detail;
    case SQLITE_READONLY:
        return "Não foi possível gravar no banco de dados" + file + ": ele só pode ser lido." + detail;
    case SQLITE_FULL:
        return "Não foi possível gravar no banco de dados" + file + ": o disco está cheio." + detail;
    default:
        return "Não foi possível ler ou gravar o banco de dados" + file + "." + detail;
    }
}

} // namespace storage
