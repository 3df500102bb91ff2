#include "storage/ErrorText.h"

#include "storage/Database.h"

namespace storage {

bool isBusy(const std::string& text) {
    // "Could not prepare SQL statement" alone is what a query says when it finds the
    // database busy; a statement says SQLite's own "database is locked".
    return text == "Could not prepare SQL statement" || text.find("database is locked") != std::string::npos ||
           text.find("database table is locked") != std::string::npos;
}

std::string forUser(const std::exception& e) {
    const std::string text = e.what();
    if (isBusy(text))
        return "O banco de dados está em uso por outro programa neste momento. Tente de novo em instantes.\n(" +
               text + ")";
    const auto* storage = dynamic_cast<const Error*>(&e);
    if (!storage) return text;
    const std::string file = storage->file().empty() ? std::string() : " \"" + storage->file() + "\"";
    const bool opening = text.rfind("Failed to open database", 0) == 0;
    return (opening ? "Não foi possível abrir o banco de dados" : "Não foi possível ler ou gravar o banco de dados") +
           file + ".\n(" + text + ")";
}

} // namespace storage
