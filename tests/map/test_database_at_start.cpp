// What the user is told at start about the database found, without a window:
// which messages, of which kind, in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/DatabaseAtStart.h"

namespace {

using map::startdb::Found;
using Kind = map::startdb::Message::Kind;

// Told reduces one message to its kind and text, so a whole list of them compares with == and
// prints when it fails.
struct Told {
    Kind kind;
    std::string text;
    bool operator==(const Told&) const = default;
};

// gtest finds this overload by argument lookup and uses it to show a mismatched Told as "warning:
// text" rather than as raw bytes.
void PrintTo(const Told& t, std::ostream* os) {
    *os << (t.kind == Kind::Error     ? "error"
            : t.kind == Kind::Warning ? "warning"
                                      : "information")
        << ": " << t.text;
}

const std::string kMissing = "O banco de dados \"Veluma.db\" não foi encontrado na pasta do programa.\n"
                             "O programa vai funcionar parcialmente.";
const std::string kCopyFailed = "Não foi possível copiar o banco de dados para /home/ana/.local/share.";

// Builds the expected error text around the reason exactly as given. The "%1" case checks that the
// reason is placed literally and not substituted.
std::string unusable(const std::string& why) {
    return "O banco de dados \"Veluma.db\" não pode ser usado:\n" + why +
           "\nO programa vai funcionar parcialmente.";
}

TEST(DatabaseAtStart, EachFindingIsToldInItsKindAndOrder) {
    const std::string readOnly =
        "O banco de dados \"Veluma.db\" só pode ser lido: as opções da tela não serão "
        "gravadas ao sair, e os dados editados não poderão ser salvos.";
    // Each case sets the four fields of Found and lists the messages expected, in order.
    const struct {
        const char* what;
        // A non-empty provideError is reported first, as an error, before any message about the
        // file itself.
        std::string provideError;
        bool present;
        std::string problem;
        bool readOnly;
        std::vector<Told> want;
    } cases[] = {
        {"sound and writable", "", true, "", false, {}},
        {"missing", "", false, "", false, {{Kind::Information, kMissing}}},
        {"unusable",
         "",
         true,
         "file is not a database",
         false,
         {{Kind::Error, unusable("file is not a database")}}},
        {"a reason with a %1 in it",
         "",
         true,
         "no such table: %1",
         false,
         {{Kind::Error, unusable("no such table: %1")}}},
        {"read-only", "", true, "", true, {{Kind::Warning, readOnly}}},
        {"the copy failed, then missing",
         kCopyFailed,
         false,
         "",
         false,
         {{Kind::Error, kCopyFailed}, {Kind::Information, kMissing}}},
        {"the copy failed, a file there all the same",
         kCopyFailed,
         true,
         "",
         false,
         {{Kind::Error, kCopyFailed}}},
        {"the copy failed, then read-only",
         kCopyFailed,
         true,
         "",
         true,
         {{Kind::Error, kCopyFailed}, {Kind::Warning, readOnly}}},
    };
    for (const auto& c : cases) {
        // Names the case in any failure inside this iteration.
        SCOPED_TRACE(c.what);
        Found f;
        f.provideError = c.provideError;
        f.present = c.present;
        f.problem = c.problem;
        f.readOnly = c.readOnly;
        std::vector<Told> got;
        // Only kind and text are kept from each message, so other members of Message are not
        // compared here.
        for (const map::startdb::Message& m : map::startdb::messages(f))
            got.push_back({m.kind, m.text});
        // Vectors compare in order, so a swapped pair fails, and a sound, writable file must yield
        // no message at all.
        EXPECT_EQ(got, c.want);
    }
}

} // namespace
