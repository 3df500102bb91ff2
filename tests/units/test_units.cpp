// The units' fixed list against the shipped database: each slot's sigla is the
// one of the ESTADO row of its code.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/RawSql.h"
#include "tests/support/TestSupport.h"
#include "units/Units.h"

TEST(Units, EachSlotsSiglaIsTheOneOfItsRowInTheShippedDatabase) {
    const testsupport::RawSql db(testsupport::shippedDb(), testsupport::RawSql::Mode::ReadOnly);
    std::set<std::string> siglas;
    for (int slot = 1; slot <= units::kSlots; ++slot) {
        const units::Fixed& u = units::fixed()[std::size_t(slot)];
        SCOPED_TRACE(slot);
        EXPECT_EQ(u.sigla,
                  db.value("select sigla from ESTADO where codigo_estado=" + std::to_string(u.code)));
        siglas.insert(u.sigla);
    }
    EXPECT_EQ(siglas.size(), std::size_t(units::kSlots));
}
