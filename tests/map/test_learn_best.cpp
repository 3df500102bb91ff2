// The best score of each kind of question, kept in the database: which score beats
// which, kept and read back per kind, left alone on a read-only database, and
// none from a text edited by hand.
#include <gtest/gtest.h>

#include <QFile>

#include "map/LearnBest.h"
#include "storage/Database.h"
#include "tests/support/RawSql.h"
#include "tests/support/ReadOnlyFile.h"
#include "tests/support/TestSupport.h"

namespace {

namespace learn = map::learn;
using learn::Kind;
using learn::Score;

std::string kept(const testsupport::DbCopy& copy, const char* key) {
    return testsupport::valueSql(copy.path(),
                                 std::string("select group_concat(valor,'|') from CONSTANTE where "
                                             "chave='") +
                                     key + "'",
                                 "<none>");
}

// The cases show the rule beats follows: any score beats no best, the higher share of right
// answers wins, and an equal share wins only over fewer questions, so 27/27 beats 10/10 but not
// the reverse. 0/27 beats 0/10 by the same rule. 24/27 (88.9 %) loses to 9/10 (90 %), while 25/27
// (92.6 %) wins.
TEST(LearnBest, WhichScoreBeatsWhich) {
    const struct {
        Score score;
        std::optional<Score> best;
        bool beats;
    } cases[] = {
        {{0, 10}, std::nullopt, true},    {{5, 10}, Score{4, 10}, true},   {{4, 10}, Score{5, 10}, false},
        {{5, 10}, Score{5, 10}, false},   {{27, 27}, Score{10, 10}, true}, // as well, of more questions
        {{10, 10}, Score{27, 27}, false}, {{24, 27}, Score{9, 10}, false}, // 88,9 % against 90 %
        {{25, 27}, Score{9, 10}, true},                                    // 92,6 %
        {{9, 10}, Score{24, 27}, true},   {{0, 27}, Score{0, 10}, true},
    };
    // With no best the message prints "none" in place of a score.
    for (const auto& c : cases)
        EXPECT_EQ(learn::beats(c.score, c.best), c.beats)
            << c.score.right << "/" << c.score.questions << " against "
            << (c.best ? std::to_string(c.best->right) + "/" + std::to_string(c.best->questions) : "none");
}

// The copy starts with no best for any kind; the steps then run in order on one database, so each
// stored value depends on the steps before it.
TEST(LearnBest, EachKindKeepsItsOwnBest) {
    testsupport::DbCopy copy;
    storage::Database db(copy.path());
    for (Kind kind : learn::kKinds)
        EXPECT_FALSE(learn::readBest(db, kind)) << learn::bestKey(kind);
    const struct {
        Kind kind;
        Score score;
        bool written;
        const char* key;
        const char* stored; // what the key holds afterwards
    } steps[] = {
        {Kind::Where, {5, 10}, true, "APRENDER_ONDE", "5/10"},
        {Kind::Where, {4, 10}, false, "APRENDER_ONDE", "5/10"},
        {Kind::Where, {5, 10}, false, "APRENDER_ONDE", "5/10"},
        {Kind::Where, {9, 10}, true, "APRENDER_ONDE", "9/10"},
        {Kind::Where, {24, 27}, false, "APRENDER_ONDE", "9/10"},
        {Kind::Where, {27, 27}, true, "APRENDER_ONDE", "27/27"},
        {Kind::CapitalOf, {0, 10}, true, "APRENDER_CAPITAL", "0/10"},
        {Kind::StateOf, {26, 26}, true, "APRENDER_ESTADO", "26/26"},
        {Kind::RegionOf, {3, 10}, true, "APRENDER_REGIAO", "3/10"},
        {Kind::RegionOf, {0, 0}, false, "APRENDER_REGIAO", "3/10"},
        {Kind::RegionOf, {11, 10}, false, "APRENDER_REGIAO", "3/10"},
        {Kind::RegionOf, {28, 28}, false, "APRENDER_REGIAO", "3/10"},
        {Kind::RegionOf, {-1, 10}, false, "APRENDER_REGIAO", "3/10"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.key) + " " + std::to_string(s.score.right) + "/" +
                     std::to_string(s.score.questions));
        // keepBest returns true only when it wrote the score.
        EXPECT_EQ(learn::keepBest(db, s.kind, s.score), s.written);
        EXPECT_EQ(kept(copy, s.key), s.stored);
    }
    // readBest gives back exactly what keepBest last stored for each kind.
    EXPECT_EQ(learn::readBest(db, Kind::Where), (Score{27, 27}));
    EXPECT_EQ(learn::readBest(db, Kind::CapitalOf), (Score{0, 10}));
    EXPECT_EQ(learn::readBest(db, Kind::StateOf), (Score{26, 26}));
    EXPECT_EQ(learn::readBest(db, Kind::RegionOf), (Score{3, 10}));
    // The options and the rest of CONSTANTE untouched.
    EXPECT_EQ(
        testsupport::valueSql(copy.path(), "select count(*) from CONSTANTE where chave like 'APRENDER%'"),
        "4");
}

// readBest accepts only digits, a slash and digits with nothing around them. It refuses leading
// zeros, decimals, a third part and a number too large to hold, and it also refuses what keepBest
// would not store.
TEST(LearnBest, ATextEditedByHandIsNoBestScore) {
    const struct {
        const char* text;
        std::optional<Score> read;
    } cases[] = {
        {"9/10", Score{9, 10}},
        {"0/27", Score{0, 27}},
        {"", std::nullopt},
        {"nove", std::nullopt},
        {"9", std::nullopt},
        {"9/", std::nullopt},
        {"/10", std::nullopt},
        {"11/10", std::nullopt},
        {"9/0", std::nullopt},
        {"28/28", std::nullopt},
        {"-1/10", std::nullopt},
        {" 9/10", std::nullopt},
        {"9/10 ", std::nullopt},
        {"9.5/10", std::nullopt},
        {"009/10", std::nullopt},
        {"9/10/10", std::nullopt},
        {"99999999999999999999/10", std::nullopt},
    };
    // A fresh copy for each case, so the inserted row is the only one under APRENDER_ONDE.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::DbCopy copy;
        copy.exec(std::string("insert into CONSTANTE (chave,valor) values ('APRENDER_ONDE','") + c.text +
                  "')");
        storage::Database db(copy.path());
        EXPECT_EQ(learn::readBest(db, Kind::Where), c.read);
        // Any score beats none: the text is replaced, one row left.
        const bool replaced = learn::keepBest(db, Kind::Where, {0, 10});
        // A valid stored text is not replaced: 0/10 loses to 9/10 by share, and loses to 0/27 by
        // having fewer questions.
        EXPECT_EQ(replaced, !c.read);
        // A replaced text leaves the single value "0/10", not the old text joined to the new one.
        EXPECT_EQ(kept(copy, "APRENDER_ONDE"), c.read ? std::string(c.text) : "0/10");
    }
    // A NULL value likewise.
    testsupport::DbCopy copy;
    // A NULL value gives no best score, like an unreadable text.
    copy.exec("insert into CONSTANTE (chave,valor) values ('APRENDER_REGIAO',NULL)");
    storage::Database db(copy.path());
    EXPECT_FALSE(learn::readBest(db, Kind::RegionOf));
}

// The file made read-only (tests/support/ReadOnlyFile.h).
TEST(LearnBest, AReadOnlyDatabaseIsLeftAlone) {
    testsupport::DbCopy copy;
    copy.exec("insert into CONSTANTE (chave,valor) values ('APRENDER_CAPITAL','2/10')");
    const testsupport::ReadOnlyFile readOnly(copy.path());
    // Where the file cannot be made read-only, the test is skipped instead of passing untested.
    if (!readOnly.made()) GTEST_SKIP() << "cannot make the database read-only here";
    // The whole file is read as bytes, so any write, even one that leaves the stored values as
    // they were, shows up as a difference; the result is empty if the file cannot be opened.
    const auto bytes = [&] {
        QFile f(QString::fromStdString(copy.path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    {
        storage::Database db(copy.path());
        ASSERT_TRUE(db.readOnly());
        // Neither a better score for a kept key nor a first score for a new key is written, and
        // both calls return false.
        EXPECT_FALSE(learn::keepBest(db, Kind::CapitalOf, {10, 10}));
        EXPECT_FALSE(learn::keepBest(db, Kind::Where, {10, 10}));
        EXPECT_EQ(learn::readBest(db, Kind::CapitalOf), (Score{2, 10}));
        EXPECT_FALSE(learn::readBest(db, Kind::Where));
    }
    EXPECT_EQ(bytes(), before);
}

// Facts are indexed by slot from 1 to units::kSlots; index 0 is left default. The names and
// capitals are made-up labels, and the regions come from the fixed unit table.
learn::Facts facts() {
    learn::Facts f;
    for (int s = 1; s <= units::kSlots; ++s)
        f[std::size_t(s)] = {QStringLiteral("U%1").arg(s), QStringLiteral("C%1").arg(s),
                             units::fixed()[std::size_t(s)].region};
    return f;
}

// Only a whole round, once over, counts for the best.
TEST(LearnBest, TheScoreARoundCounts) {
    learn::Round r = learn::Round::draw(facts(), Kind::Where, 10, 3);
    EXPECT_FALSE(learn::scoreOf(r)) << "not begun";
    // Six right answers, then three wrong ones: slot % kSlots + 1 is the next slot, wrapping from
    // the last slot to 1, so it is never the asked slot.
    for (int i = 0; i < 9; ++i)
        r.answer(i < 6 ? r.question().slot : r.question().slot % units::kSlots + 1);
    EXPECT_FALSE(learn::scoreOf(r)) << "one question left";
    // The tenth question is answered right, giving 6 + 1 = 7 right out of 10.
    r.answer(r.question().slot);
    EXPECT_EQ(learn::scoreOf(r), (Score{7, 10}));

    // The repeated round holds the three missed questions.
    learn::Round again = r.repeatMisses(4);
    ASSERT_EQ(again.length(), 3);
    while (!again.finished())
        again.answer(again.question().slot);
    // All of them are answered right, yet a round of misses never counts.
    EXPECT_FALSE(learn::scoreOf(again)) << "a round of misses";
    EXPECT_FALSE(learn::scoreOf(learn::Round::draw(facts(), Kind::Where, 0, 1))) << "no questions";
}

} // namespace
