// What the user reads of an error: a Portuguese sentence first for the storage
// layer's English texts, naming the file where it is known.
#include <gtest/gtest.h>
#include <stdexcept>

#include "storage/Database.h"
#include "storage/ErrorText.h"

namespace {

TEST(ErrorText, StorageErrorsGetAPortugueseSentenceFirst) {
    const struct {
        storage::Error error;
        std::string shown;
    } cases[] = {
        {storage::Error("Failed to open database \"/usr/bin/veluma.db\" : unable to open database file",
                        "/usr/bin/veluma.db"),
         "Não foi possível abrir o banco de dados \"/usr/bin/veluma.db\".\n"
         "(Failed to open database \"/usr/bin/veluma.db\" : unable to open database file)"},
        {storage::Error("Error executing SQL statement \"update ESTADO set area=?\" : attempt to write a readonly "
                        "database",
                        "/home/ana/veluma.db"),
         "Não foi possível ler ou gravar o banco de dados \"/home/ana/veluma.db\".\n"
         "(Error executing SQL statement \"update ESTADO set area=?\" : attempt to write a readonly database)"},
        {storage::Error("Table is at End of File"),
         "Não foi possível ler ou gravar o banco de dados.\n(Table is at End of File)"},
        // A database held by another program says so, whatever the file.
        {storage::Error("Could not prepare SQL statement", "/tmp/veluma.db"),
         "O banco de dados está em uso por outro programa neste momento. Tente de novo em instantes.\n"
         "(Could not prepare SQL statement)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storage::forUser(c.error), c.shown);
}

TEST(ErrorText, TheProgramsOwnErrorsStandAsTheyAre) {
    const std::runtime_error own("O valor \"abc\" da coluna Área de Acre não é um número.");
    EXPECT_EQ(storage::forUser(own), own.what());
}

} // namespace
