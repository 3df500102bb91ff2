/*
 * Keeps the best score of each learn kind in the CONSTANTE table, as a "right/questions" text
 * under a key for that kind. scoreOf gives a score only for a finished round that is not a repeat.
 * beats compares scores by their ratio, and keepBest reads the stored best and replaces it in one
 * transaction when the new score beats it.
 */
#include "map/LearnBest.h"

#include "storage/Database.h"
#include "storage/Transaction.h"

namespace map::learn {

namespace {

// A number of one or two digits, the whole text; -1 otherwise.
int smallNumber(const std::string& text) {
    // Anything longer than two characters is rejected, so "100" fails, while "07" reads as 7.
    if (text.empty() || text.size() > 2) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<Score> parseScore(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const int right = smallNumber(text.substr(0, slash));
    const int questions = smallNumber(text.substr(slash + 1));
    // "3/0" and "11/10" are rejected, as is any question count above kWholeRound.
    if (right < 0 || questions < 1 || questions > kWholeRound || right > questions) return std::nullopt;
    return Score{right, questions};
}

} // namespace

std::string bestKey(Kind kind) {
    switch (kind) {
    case Kind::Where:
        return "APRENDER_ONDE";
    case Kind::CapitalOf:
        return "APRENDER_CAPITAL";
    case Kind::StateOf:
        return "APRENDER_ESTADO";
    case Kind::RegionOf:
        return "APRENDER_REGIAO";
    }
    return {};
}

std::optional<Score> scoreOf(const Round& round) {
    if (round.isRepeat() || round.length() == 0 || !round.finished()) return std::nullopt;
    return Score{round.right(), round.length()};
}

bool beats(const Score& score, const std::optional<Score>& best) {
    if (!best) return true;
    // Cross-multiplying compares right/questions without division; 7/10 against 14/20 gives 140
    // each, so the longer round wins the tie.
    const long mine = long(score.right) * best->questions, theirs = long(best->right) * score.questions;
    return mine != theirs ? mine > theirs : score.questions > best->questions;
}

std::optional<Score> readBest(storage::Database& db, Kind kind) {
    const storage::Result r = db.query("select valor from CONSTANTE where chave=?", {bestKey(kind)});
    // No stored row means no best yet, and beats lets any score replace that.
    if (r.atEnd()) return std::nullopt;
    return parseScore(r.fieldText(0));
}

bool keepBest(storage::Database& db, Kind kind, const Score& score) {
    if (db.readOnly() || score.questions < 1 || score.questions > kWholeRound || score.right < 0 ||
        score.right > score.questions)
        return false;
    // The read and the write in one transaction, so the best kept is never replaced by a worse one.
    storage::Transaction t(db);
    if (!beats(score, readBest(db, kind))) return false;
    // Deleting and then inserting leaves exactly one row for the key, whether or not one was there
    // before.
    db.execute("delete from CONSTANTE where chave=?", {bestKey(kind)});
    db.execute("insert into CONSTANTE (chave,valor) values (?,?)",
               {bestKey(kind), std::to_string(score.right) + '/' + std::to_string(score.questions)});
    t.commit();
    return true;
}

} // namespace map::learn
