// The record of the court's file each office was last brought up to date from:
// kept per office in CONSTANTE, read back as written, a file name with a line
// break in it included; none as shipped, and none from a value not so written.
#include <gtest/gtest.h>

#include "storage/Database.h"
#include "storage/HolderSource.h"
#include "tests/support/RawSql.h"
#include "tests/support/TestSupport.h"

namespace {

namespace hs = storage::holdersource;

TEST(HolderSource, EachOfficeKeepsItsOwnFile) {
    testsupport::DbCopy copy;
    storage::Database db(copy.path());
    EXPECT_FALSE(hs::read(db, hs::Office::Governors));
    EXPECT_FALSE(hs::read(db, hs::Office::Mayors));
    const hs::Source general{"2026", "30/10/2026", "consulta_cand_2026.zip"};
    const hs::Source municipal{"2028", "05/11/2028", "consulta\nestranho.csv"};
    hs::record(db, hs::Office::Governors, {"2022", "01/11/2022", "antigo.zip"});
    hs::record(db, hs::Office::Governors, general);
    hs::record(db, hs::Office::Mayors, municipal);
    EXPECT_EQ(hs::read(db, hs::Office::Governors), general);
    EXPECT_EQ(hs::read(db, hs::Office::Mayors), municipal);
    // As stored: one row a key, year, date and file on lines of their own.
    EXPECT_EQ(testsupport::valueSql(copy.path(), "select group_concat(valor, '|') from CONSTANTE where chave "
                                                 "like 'FONTE_%' order by chave"),
              "2026\n30/10/2026\nconsulta_cand_2026.zip|2028\n05/11/2028\nconsulta\nestranho.csv");
}

TEST(HolderSource, AValueNotSoWrittenIsNone) {
    testsupport::DbCopy copy;
    copy.exec("insert into CONSTANTE values ('FONTE_GOVERNADORES', '2026 sem linhas')");
    storage::Database db(copy.path());
    EXPECT_FALSE(hs::read(db, hs::Office::Governors));
}

} // namespace
